/*
 * Declares a menu item whose factories cover three kinds of button: plain pictures, nine-slice
 * pictures with a set size, and buttons over nodes or an empty area. Callers use the static
 * factories, since the constructor and the init methods are protected. Each init calls the
 * initItem overload of its kind, and the path-based ones then call layoutItem. The pointers and
 * flags stored there serve the getters and setEnabled for the rest of the button's life.
 */
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/MenuItemSprite.h"

namespace engine {
// Forward declarations are enough because this header uses these types only through pointers.
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class LabelData;

// The system's one image button: nine-slice normal, pressed and optional disabled pictures, an
// optional icon and label, a touch area fixed by an optional size, and a click sound played after
// the callback. Paths: an empty icon or disabled path means none; a null style means no label. The
// four offsets are icon x, label x, icon y, label y. A size counts only when both sides are above 0.
class BaseButton : public engine::MenuItemSprite {
public:
    using Callback = engine::MenuItem::Callback;

    // The full plain form, to which the other path-based create overloads forward. The callback is
    // taken by value and moved down the chain. The size becomes the content size and is not passed
    // to the picture maker.
    static BaseButton* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                              Callback callback, const std::string& icon, const LabelData* style, float iconX,
                              float labelX, float iconY, float labelY, const engine::Size& size);
    // Icon without label, centred across the button and shifted by iconY.
    static BaseButton* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                              Callback callback, const std::string& icon, float iconY, const engine::Size& size);
    // Label without icon. A null style is allowed and gives a button with pictures only.
    static BaseButton* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                              Callback callback, const LabelData* style, float labelY, const engine::Size& size);
    static BaseButton* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                              Callback callback, const engine::Size& size);
    // The overloads without a disabled path pass an empty one, so hasDisabled() is false and the
    // icon and label stay at full opacity when the button is disabled.
    static BaseButton* create(const std::string& normal, const std::string& selected, Callback callback,
                              const std::string& icon, const LabelData* style, float iconX, float labelX, float iconY,
                              float labelY, const engine::Size& size);
    static BaseButton* create(const std::string& normal, const std::string& selected, Callback callback,
                              const std::string& icon, float iconY, const engine::Size& size);
    static BaseButton* create(const std::string& normal, const std::string& selected, Callback callback,
                              const LabelData* style, float labelY, const engine::Size& size);
    static BaseButton* create(const std::string& normal, const std::string& selected, Callback callback,
                              const engine::Size& size);
    // Takes no icon or label; the size enlarges or shrinks the button's area around centred
    // pictures. An unusable size falls back to the normal picture's preferred size.
    static BaseButton* createAddTouchRectBtn(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, Callback callback,
                                             const engine::Size& size);
    static BaseButton* createAddTouchRectBtn(const std::string& normal, const std::string& selected,
                                             Callback callback, const engine::Size& size);

    // The full nine-slice form. Width, height and cap insets apply to all the pictures alike, and
    // the button then takes the normal picture's preferred size, so there is no separate area
    // size.
    static BaseButton* create9SpriteBtn(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Callback callback, const std::string& icon,
                                        const LabelData* style, float width, float height,
                                        const engine::Rect& capInsets, float iconX, float labelX, float iconY,
                                        float labelY);
    static BaseButton* create9SpriteBtn(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Callback callback, const LabelData* style,
                                        float width, float height, const engine::Rect& capInsets, float labelY);
    static BaseButton* create9SpriteBtn(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Callback callback, float width, float height,
                                        const engine::Rect& capInsets);
    // Without a disabled path the callback is the third argument; apart from the empty path passed
    // for it, the result matches the form above.
    static BaseButton* create9SpriteBtn(const std::string& normal, const std::string& selected, Callback callback,
                                        const std::string& icon, const LabelData* style, float width, float height,
                                        const engine::Rect& capInsets, float iconX, float labelX, float iconY,
                                        float labelY);
    static BaseButton* create9SpriteBtn(const std::string& normal, const std::string& selected, Callback callback,
                                        const LabelData* style, float width, float height,
                                        const engine::Rect& capInsets, float labelY);
    static BaseButton* create9SpriteBtn(const std::string& normal, const std::string& selected, Callback callback,
                                        float width, float height, const engine::Rect& capInsets);

    // Over two ready-made nodes: no icon, label or disabled picture, no layout.
    static BaseButton* create(engine::Node* normal, engine::Node* selected, Callback callback);
    // Invisible: an empty node of the size is the button's image.
    static BaseButton* create(Callback callback, const engine::Size& size);

    ~BaseButton() override;

    // Runs the callback, then plays the click sound.
    void activate() override;
    void selected() override;
    void unselected() override;
    // The icon and label dim to 153 only on a disabled button that has a disabled picture.
    void setEnabled(bool enabled) override;

    // Not copied: the path must outlive the button (a path constant).
    virtual const char* getSoundPath() const;
    // Null is accepted: activate then passes an empty path to the sound player.
    virtual void setSoundPath(const char* path);

    // Null when the button was built without an icon, and for every button made over nodes or a
    // bare size; the same holds for the label. The button keeps using the part, so callers must
    // not delete it.
    engine::Sprite* getIcon() const { return icon_; }
    engine::Label* getLabel() const { return label_; }
    bool hasIcon() const { return hasIcon_; }
    bool hasLabel() const { return hasLabel_; }
    bool hasDisabled() const { return hasDisabled_; }

protected:
    // Protected so that buttons come from the factories, which pair construction with an init.
    BaseButton();

    using engine::MenuItemSprite::init;

    // Each init returns false only if the base node fails to initialise, and in that case none of
    // the parts have been created.
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback,
              const std::string& icon, const LabelData* style, float iconX, float labelX, float iconY, float labelY,
              const engine::Size& size);
    // Told apart from the overload above by its argument list: width, height and cap insets come
    // before the four offsets.
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback,
              const std::string& icon, const LabelData* style, float width, float height,
              const engine::Rect& capInsets, float iconX, float labelX, float iconY, float labelY);
    bool init(engine::Node* normal, engine::Node* selected, Callback callback);
    bool init(Callback callback, const engine::Size& size);

    // Must run once per button, as a second call would add another icon and label beside the
    // first.
    void initItem(const std::string& normal, const std::string& selected, const std::string& disabled,
                  Callback callback, const std::string& icon, const LabelData* style, float width, float height,
                  const engine::Rect& capInsets);
    void initItem(engine::Node* normal, engine::Node* selected, Callback callback);
    void initItem(Callback callback, const engine::Size& size);
    // Relies on initItem having stored the parts, and accepts any of them being null.
    void layoutItem(float iconX, float labelX, float iconY, float labelY, const engine::Size& size);

private:
    // Borrowed pointer, set to the system button sound by the constructor.
    const char* soundPath_;
    // Set only on path-based buttons; null when the button is made over nodes or a bare size.
    engine::Scale9Sprite* normal_ = nullptr;   // images of the item
    engine::Scale9Sprite* selected_ = nullptr;
    engine::Scale9Sprite* disabled_ = nullptr;
    // Null exactly when hasIcon_ is false after a build from an empty path; layoutItem tests the
    // pointer, not the flag.
    engine::Sprite* icon_ = nullptr;            // child
    engine::Label* label_ = nullptr;            // child
    bool hasIcon_ = false;
    bool hasLabel_ = false;
    // Starts true, but each initItem overload overwrites it, so the value after building reflects
    // the arguments.
    bool hasDisabled_ = true;
};
