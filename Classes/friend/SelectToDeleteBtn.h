#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Ref;
class Sprite;
} // namespace engine

class BaseButton;
class TabelViewMenu;

// The tick box of a list row in delete mode. A touch flips it and tells the owner; setting it from
// code tells nobody. It takes touches only inside the rectangle its page hands down, so a row
// scrolled out of the list's view cannot be ticked.
class SelectToDeleteBtn : public engine::Node {
public:
    using Callback = std::function<void()>;

    // An empty callback only flips the pictures.
    static SelectToDeleteBtn* create(Callback callback);
    virtual bool init(Callback callback);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setTouchRect(const engine::Rect& rect);
    void btnCallback(engine::Ref* sender);

    BaseButton* getTouchButton() const { return button_; }
    TabelViewMenu* getMenu() const { return menu_; }
    engine::Sprite* getUnselectedSprite() const { return unselected_; }
    engine::Sprite* getSelectedSprite() const { return selectedSprite_; }

protected:
    SelectToDeleteBtn() = default;
    ~SelectToDeleteBtn() override;
    using engine::Node::init;

private:
    void showState();

    bool selected_ = false;
    Callback callback_;
    engine::Sprite* unselected_ = nullptr;     // child
    engine::Sprite* selectedSprite_ = nullptr; // child
    BaseButton* button_ = nullptr;             // in menu_
    TabelViewMenu* menu_ = nullptr;            // child, above the pictures
};
