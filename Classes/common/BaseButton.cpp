/*
 * Builds clickable image buttons from picture paths, ready-made nodes or a bare size. The shorter
 * path factories fill in defaults and forward to fuller ones until a call reaches build, which
 * hands a new button and one init to the engine's creation helper. A path-based init runs
 * initItem, which creates the pictures, icon and label, and then layoutItem, which sizes the
 * button and places them; the order matters because layout reads the pointers stored by the first
 * step. Buttons over nodes or a bare size have no layout step. The flags kept from building later
 * decide how setEnabled dims the icon and label.
 */
#include "common/BaseButton.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

// Opacity runs from 0 to 255, so 153 is 60 percent.
constexpr uint8_t kDimmedOpacity = 153;

// Both sides must be above 0: 200 by 80 counts, while 200 by 0 and the default empty size do not.
// layoutItem relies on this to tell a given size from one left out.
bool usable(const engine::Size& size) {
    return size.width > 0 && size.height > 0;
}

// The init passed in is a lambda that captures the factory's parameters by reference and moves the
// callback out of them. It must therefore run before the factory returns, and only once, since a
// second run would find the callback already moved away.
template <typename Init>
BaseButton* build(BaseButton* button, Init&& init) {
    return engine::createWith(button, std::forward<Init>(init));
}

} // namespace

// A new button starts with the system click sound; setSoundPath replaces it for this one button.
BaseButton::BaseButton() : soundPath_(TextureConstants::sound::SYSTEM_BTN) {}

// The picture, icon and label pointers are not deleted here. The icon and label were added as
// children, so the node tree holds them, and the fields only refer to them.
BaseButton::~BaseButton() = default;

// ---- plain buttons ----

BaseButton* BaseButton::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               Callback callback, const std::string& icon, const LabelData* style, float iconX,
                               float labelX, float iconY, float labelY, const engine::Size& size) {
    // Every path-based button without cap insets ends up here, whichever overload it started from,
    // so a change to this call reaches all of them.
    return build(new BaseButton(), [&](BaseButton& b) {
        return b.init(normal, selected, disabled, std::move(callback), icon, style, iconX, labelX, iconY, labelY,
                      size);
    });
}

BaseButton* BaseButton::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               Callback callback, const std::string& icon, float iconY, const engine::Size& size) {
    // The null style means no label is made, so the second iconY fills the label's slot without
    // effect. Both x offsets are 0, which leaves the icon centred across the button.
    return create(normal, selected, disabled, std::move(callback), icon, nullptr, 0, 0, iconY, iconY, size);
}

BaseButton* BaseButton::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               Callback callback, const LabelData* style, float labelY, const engine::Size& size) {
    // The empty icon path means no icon is made, so only the last labelY has an effect here; the
    // one before it merely fills the icon's slot.
    return create(normal, selected, disabled, std::move(callback), "", style, 0, 0, labelY, labelY, size);
}

BaseButton* BaseButton::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               Callback callback, const engine::Size& size) {
    // The explicit std::string picks the icon overload rather than the one taking a LabelData
    // pointer. Being empty, it yields no icon, and that overload passes a null style, so the
    // result has pictures only.
    return create(normal, selected, disabled, std::move(callback), std::string(), 0.0f, size);
}

BaseButton* BaseButton::create(const std::string& normal, const std::string& selected, Callback callback,
                               const std::string& icon, const LabelData* style, float iconX, float labelX,
                               float iconY, float labelY, const engine::Size& size) {
    // The empty disabled path leaves hasDisabled_ false, so setEnabled(false) keeps the icon and
    // label at full opacity on buttons made this way.
    return create(normal, selected, "", std::move(callback), icon, style, iconX, labelX, iconY, labelY, size);
}

BaseButton* BaseButton::create(const std::string& normal, const std::string& selected, Callback callback,
                               const std::string& icon, float iconY, const engine::Size& size) {
    return create(normal, selected, "", std::move(callback), icon, iconY, size);
}

BaseButton* BaseButton::create(const std::string& normal, const std::string& selected, Callback callback,
                               const LabelData* style, float labelY, const engine::Size& size) {
    return create(normal, selected, "", std::move(callback), style, labelY, size);
}

BaseButton* BaseButton::create(const std::string& normal, const std::string& selected, Callback callback,
                               const engine::Size& size) {
    return create(normal, selected, "", std::move(callback), size);
}

BaseButton* BaseButton::createAddTouchRectBtn(const std::string& normal, const std::string& selected,
                                              const std::string& disabled, Callback callback,
                                              const engine::Size& size) {
    // Makes a button with pictures only and passes the size through to layoutItem, where it
    // becomes the content size if both sides are above 0. Otherwise the normal picture's preferred
    // size is used.
    return create(normal, selected, disabled, std::move(callback), "", nullptr, 0, 0, 0, 0, size);
}

BaseButton* BaseButton::createAddTouchRectBtn(const std::string& normal, const std::string& selected,
                                              Callback callback, const engine::Size& size) {
    return createAddTouchRectBtn(normal, selected, "", std::move(callback), size);
}

// ---- nine-slice buttons ----

BaseButton* BaseButton::create9SpriteBtn(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback callback, const std::string& icon,
                                         const LabelData* style, float width, float height,
                                         const engine::Rect& capInsets, float iconX, float labelX, float iconY,
                                         float labelY) {
    // Here width, height and cap insets go to the pictures themselves, while the plain factory's
    // size only sets the button's content size. The nine-slice overloads all end in this call.
    return build(new BaseButton(), [&](BaseButton& b) {
        return b.init(normal, selected, disabled, std::move(callback), icon, style, width, height, capInsets, iconX,
                      labelX, iconY, labelY);
    });
}

BaseButton* BaseButton::create9SpriteBtn(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback callback, const LabelData* style,
                                         float width, float height, const engine::Rect& capInsets, float labelY) {
    // One labelY is passed for both y slots; with no icon path, only the label's slot is used.
    return create9SpriteBtn(normal, selected, disabled, std::move(callback), "", style, width, height, capInsets, 0,
                            0, labelY, labelY);
}

BaseButton* BaseButton::create9SpriteBtn(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback callback, float width, float height,
                                         const engine::Rect& capInsets) {
    // The null style selects the label overload but makes no label, so the closing 0 for labelY
    // has no effect.
    return create9SpriteBtn(normal, selected, disabled, std::move(callback), nullptr, width, height, capInsets, 0);
}

BaseButton* BaseButton::create9SpriteBtn(const std::string& normal, const std::string& selected, Callback callback,
                                         const std::string& icon, const LabelData* style, float width, float height,
                                         const engine::Rect& capInsets, float iconX, float labelX, float iconY,
                                         float labelY) {
    return create9SpriteBtn(normal, selected, "", std::move(callback), icon, style, width, height, capInsets, iconX,
                            labelX, iconY, labelY);
}

BaseButton* BaseButton::create9SpriteBtn(const std::string& normal, const std::string& selected, Callback callback,
                                         const LabelData* style, float width, float height,
                                         const engine::Rect& capInsets, float labelY) {
    return create9SpriteBtn(normal, selected, std::move(callback), "", style, width, height, capInsets, 0, 0, labelY,
                            labelY);
}

BaseButton* BaseButton::create9SpriteBtn(const std::string& normal, const std::string& selected, Callback callback,
                                         float width, float height, const engine::Rect& capInsets) {
    // Null stands for the style, as in the overload with a disabled path, and the chain goes on to
    // supply empty icon and disabled paths.
    return create9SpriteBtn(normal, selected, std::move(callback), nullptr, width, height, capInsets, 0);
}

// ---- buttons over nodes ----

BaseButton* BaseButton::create(engine::Node* normal, engine::Node* selected, Callback callback) {
    // The nodes are captured as plain pointers and handed to the item in initItem; normal_ and
    // selected_ stay null because they refer only to pictures built from paths.
    return build(new BaseButton(), [&](BaseButton& b) { return b.init(normal, selected, std::move(callback)); });
}

BaseButton* BaseButton::create(Callback callback, const engine::Size& size) {
    return build(new BaseButton(), [&](BaseButton& b) { return b.init(std::move(callback), size); });
}

// ---- building ----

bool BaseButton::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                      Callback callback, const std::string& icon, const LabelData* style, float iconX, float labelX,
                      float iconY, float labelY, const engine::Size& size) {
    // Only the node part of the base is set up at this point. The item's images and callback
    // follow in initItem through initWithImages, once the pictures exist.
    if (!Node::init()) {
        return false;
    }
    // The pictures get zero width and height and an empty cap rectangle, as the caller's size is
    // not meant for them. It goes to layoutItem alone, so a larger size widens the button without
    // being passed to the picture maker.
    initItem(normal, selected, disabled, std::move(callback), icon, style, 0, 0, engine::Rect());
    layoutItem(iconX, labelX, iconY, labelY, size);
    return true;
}

bool BaseButton::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                      Callback callback, const std::string& icon, const LabelData* style, float width, float height,
                      const engine::Rect& capInsets, float iconX, float labelX, float iconY, float labelY) {
    if (!Node::init()) {
        return false;
    }
    initItem(normal, selected, disabled, std::move(callback), icon, style, width, height, capInsets);
    // The empty size fails the usable check on purpose, so the button takes its content size from
    // the normal picture, which was already made with the requested width and height.
    layoutItem(iconX, labelX, iconY, labelY, engine::Size());
    return true;
}

bool BaseButton::init(engine::Node* normal, engine::Node* selected, Callback callback) {
    if (!Node::init()) {
        return false;
    }
    initItem(normal, selected, std::move(callback));
    return true;
}

bool BaseButton::init(Callback callback, const engine::Size& size) {
    if (!Node::init()) {
        return false;
    }
    initItem(std::move(callback), size);
    return true;
}

// Creates the parts of a path-based button and records which optional ones exist. An empty
// disabled or icon path and a null style each leave their pointer null, and layoutItem and
// setEnabled test for that. Positions are not set here, so layoutItem has to follow.
void BaseButton::initItem(const std::string& normal, const std::string& selected, const std::string& disabled,
                          Callback callback, const std::string& icon, const LabelData* style, float width,
                          float height, const engine::Rect& capInsets) {
    normal_ = VespraUtil::createScale9Sprite(normal, width, height, capInsets);
    selected_ = VespraUtil::createScale9Sprite(selected, width, height, capInsets);
    hasDisabled_ = !disabled.empty();
    // The flag is set along with the pointer, and a null disabled picture is passed to
    // initWithImages when there is no path.
    disabled_ = hasDisabled_ ? VespraUtil::createScale9Sprite(disabled, width, height, capInsets) : nullptr;
    initWithImages(normal_, selected_, disabled_, std::move(callback));
    hasIcon_ = !icon.empty();
    if (hasIcon_) {
        icon_ = ResourceManager::getInstance()->createSprite(this, icon, false);
        addChild(icon_);
    }
    hasLabel_ = style != nullptr;
    if (hasLabel_) {
        // The label is made from a copy of the style, so the caller's object is only read during
        // this call and its pointer is not kept.
        label_ = VespraUtil::createLabel(LabelData(*style));
        addChild(label_);
    }
}

void BaseButton::initItem(engine::Node* normal, engine::Node* selected, Callback callback) {
    // The flags must be cleared explicitly because hasDisabled_ starts out true in the class. With
    // it false, setEnabled picks 255 in both states.
    hasIcon_ = hasLabel_ = hasDisabled_ = false;
    initWithImages(normal, selected, nullptr, std::move(callback));
}

void BaseButton::initItem(Callback callback, const engine::Size& size) {
    hasIcon_ = hasLabel_ = hasDisabled_ = false;
    engine::Node* empty = engine::Node::create();
    // The size is used as given, without the check made in layoutItem, and no picture exists to
    // fall back on. Callers therefore have to pass the area they want.
    empty->setContentSize(size);
    // The one node stands for both states: the item shows its normal image while pressed when it
    // has no pressed image of its own.
    initWithImages(empty, nullptr, nullptr, std::move(callback));
}

// Sets the content size first and then places the parts within it. A usable size wins; otherwise
// the normal picture's preferred size is taken. For example, a 100 by 40 picture with size 140 by
// 80 gives a 140 by 80 button, but with size 140 by 0 it gives 100 by 40.
void BaseButton::layoutItem(float iconX, float labelX, float iconY, float labelY, const engine::Size& size) {
    if (usable(size)) {
        setContentSize(size);
    } else if (normal_ != nullptr) {
        setContentSize(normal_->getPreferredSize());
    }
    for (engine::Node* image : {static_cast<engine::Node*>(normal_), static_cast<engine::Node*>(selected_),
                                static_cast<engine::Node*>(disabled_)}) {
        // disabled_ is null when no disabled path was given, so the loop has to skip empty
        // entries.
        if (image != nullptr) {
            LayoutUtil::layoutParentCenter(image);
        }
    }
    // With both parts present they go to opposite sides; a part on its own is centred instead. The
    // sign of labelX differs between the cases: 20 is passed on as -20 here, but as 20 when the
    // label stands alone.
    if (icon_ != nullptr && label_ != nullptr) {
        LayoutUtil::layoutParentLeft(icon_, iconX, iconY);
        LayoutUtil::layoutParentRight(label_, -labelX, labelY);
    } else if (icon_ != nullptr) {
        LayoutUtil::layoutParentCenter(icon_, iconX, iconY);
    } else if (label_ != nullptr) {
        LayoutUtil::layoutParentCenter(label_, labelX, labelY);
    }
}

// ---- behaviour ----

void BaseButton::activate() {
    // The path is read only after the base call returns, so a sound set by the callback already
    // applies to this click. A null path is replaced by an empty string, and playSound is not
    // handed a null pointer.
    MenuItemSprite::activate();
    AudioManager::getInstance()->playSound(soundPath_ != nullptr ? soundPath_ : "", false);
}

void BaseButton::selected() {
    // The pressed look is left to the base item; the icon and label are not touched here.
    MenuItemSprite::selected();
}

void BaseButton::unselected() {
    MenuItemSprite::unselected();
}

void BaseButton::setEnabled(bool enabled) {
    MenuItemSprite::setEnabled(enabled);
    // The condition groups as (enabled or no disabled picture), so 255 is chosen in three of the
    // four cases. Only enabled false with hasDisabled_ true gives 153. Enabling again restores
    // 255, overwriting any opacity set on the parts from outside.
    const uint8_t opacity = enabled || !hasDisabled_ ? 255 : kDimmedOpacity;
    if (icon_ != nullptr) {
        icon_->setOpacity(opacity);
    }
    if (label_ != nullptr) {
        label_->setOpacity(opacity);
    }
}

const char* BaseButton::getSoundPath() const {
    return soundPath_;
}

void BaseButton::setSoundPath(const char* path) {
    // Only the pointer is stored, so a buffer that is changed or freed later would change or break
    // the next click sound.
    soundPath_ = path;
}
