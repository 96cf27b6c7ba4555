#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

constexpr float kTextPadding = 5;
const Color3B kPlaceholderGrey(128, 128, 128);

bool isFontFile(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".ttf") == 0;
}

} // namespace

EditBox*& EditBox::focused() {
    static EditBox* box = nullptr;
    return box;
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    return createWith(new EditBox(), [&](EditBox& e) { return e.initWithSize(size, background); });
}

EditBox::~EditBox() {
    if (focused() == this) {
        focused() = nullptr;
    }
}

bool EditBox::initWithSize(const Size& size, Scale9Sprite* background) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    if (background) {
        background_ = background;
        background_->setPreferredSize(size);
        background_->setAnchorPoint(Vec2(0, 0));
        background_->setPosition(0, 0);
        addChild(background_, -1);
    }
    replaceLabel(textLabel_, makeLabel(fontName_, fontSize_));
    replaceLabel(placeholderLabel_, makeLabel(placeholderFontName_, placeholderFontSize_));
    placeholderLabel_->setColor(kPlaceholderGrey);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t) { return touchInside(t); };
    listener->onTouchEnded = [this](Touch* t) {
        if (touchInside(t)) openKeyboard();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    refresh();
    return true;
}

Label* EditBox::makeLabel(const std::string& fontName, float fontSize) const {
    Label* label = isFontFile(fontName) ? Label::createWithTTF("", fontName, fontSize)
                                        : Label::createWithSystemFont("", fontName, fontSize);
    if (label) {
        label->setAnchorPoint(Vec2(0, 0.5f));
    }
    return label;
}

void EditBox::replaceLabel(Label*& slot, Label* made) {
    if (!made) {
        return;
    }
    if (slot) {
        made->setColor(slot->getColor());
        made->setString(slot->getString());
        slot->removeFromParent();
    }
    slot = made;
    addChild(slot);
}

bool EditBox::touchInside(Touch* touch) const {
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

void EditBox::refresh() {
    const float middle = getContentSize().height / 2;
    textLabel_->setString(text_);
    textLabel_->setPosition(kTextPadding, middle);
    placeholderLabel_->setString(placeholder_);
    placeholderLabel_->setPosition(kTextPadding, middle);
    textLabel_->setVisible(!text_.empty());
    placeholderLabel_->setVisible(text_.empty());
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refresh();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    fontName_ = fontName;
    fontSize_ = fontSize;
    replaceLabel(textLabel_, makeLabel(fontName, fontSize));
    refresh();
}

void EditBox::setFontColor(const Color3B& color) { textLabel_->setColor(color); }

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    placeholderFontName_ = fontName;
    placeholderFontSize_ = fontSize;
    replaceLabel(placeholderLabel_, makeLabel(fontName, fontSize));
    refresh();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) { placeholderLabel_->setColor(color); }

void EditBox::openKeyboard() {
    if (focused() == this) {
        return;
    }
    if (focused()) {
        focused()->closeKeyboard();
    }
    focused() = this;
    if (delegate_) {
        delegate_->editBoxEditingDidBegin(this);
    }
}

void EditBox::closeKeyboard() {
    if (focused() != this) {
        return;
    }
    focused() = nullptr;
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(this);
    }
}

void EditBox::insertText(const std::string& text) {
    if (!isEditing()) {
        return;
    }
    const size_t lineBreak = text.find_first_of("\r\n");
    std::string added = text.substr(0, lineBreak);
    if (maxLength_ > 0) {
        const size_t room = size_t(maxLength_) > Utf8::length(text_) ? size_t(maxLength_) - Utf8::length(text_) : 0;
        added = Utf8::prefix(added, room);
    }
    if (!added.empty()) {
        text_ += added;
        refresh();
        if (delegate_) {
            delegate_->editBoxTextChanged(this, text_);
        }
    }
    if (lineBreak != std::string::npos) {
        pressReturn();
    }
}

void EditBox::deleteBackward() {
    if (!isEditing() || text_.empty()) {
        return;
    }
    text_ = Utf8::prefix(text_, Utf8::length(text_) - 1);
    refresh();
    if (delegate_) {
        delegate_->editBoxTextChanged(this, text_);
    }
}

void EditBox::pressReturn() {
    if (!isEditing()) {
        return;
    }
    closeKeyboard();
    if (delegate_) {
        delegate_->editBoxReturn(this);
    }
}

void EditBox::onExit() {
    closeKeyboard();
    Node::onExit();
}

void EditBox::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!isVisible()) {
        return;
    }
    // The text never spills out of the box.
    const AffineTransform world = parentToWorld.concat(getNodeToParentTransform());
    const Size& size = getContentSize();
    renderer.pushClipRect(world.applyToRect(Rect(0, 0, size.width, size.height)));
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClipRect();
}

} // namespace engine
