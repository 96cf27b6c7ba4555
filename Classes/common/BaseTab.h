#pragma once

#include <string>

#include "common/BaseButton.h"
#include "engine/Node.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine

class LabelData;

// One tab of a tab bar: a button while not selected, a selected-state picture (with its own label)
// while selected, which cannot be pressed.
class BaseTab : public engine::Node {
public:
    static BaseTab* create(const std::string& normal, const std::string& selected, const std::string& selectedState,
                           BaseButton::Callback callback, const LabelData& normalStyle,
                           const LabelData& selectedStyle);

    virtual bool init(const std::string& normal, const std::string& selected, const std::string& selectedState,
                      BaseButton::Callback callback, const LabelData& normalStyle, const LabelData& selectedStyle);

    // true: the button shows; false: the selected-state picture shows.
    void setTabState(bool normal);
    // Owners compare a callback's sender with it.
    BaseButton* getMenuItem() const { return button_; }
    engine::Sprite* getSelectedSprite() const { return selectedSprite_; }

protected:
    BaseTab() = default;
    using engine::Node::init;
    void initItems(const std::string& normal, const std::string& selected, const std::string& selectedState,
                   BaseButton::Callback callback, const LabelData& normalStyle, const LabelData& selectedStyle);

private:
    BaseButton* button_ = nullptr;        // in menu_
    engine::Menu* menu_ = nullptr;        // child
    engine::Sprite* selectedSprite_ = nullptr; // child, holds the selected label
};
