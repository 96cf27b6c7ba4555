/*
 * Declares a node that swaps two image buttons on a tap and keeps its state in their visibility,
 * not in a field.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Menu;
}

class BaseButton;

// A toggle of an unselected and a selected image button, with a callback for each direction.
class SelectImgButton : public engine::Node {
public:
    using Callback = std::function<void()>;

    // Starts unselected; either callback may be empty.
    static SelectImgButton* create(const std::string& unselectedNormal, const std::string& unselectedPressed,
                                   const std::string& selectedNormal, const std::string& selectedPressed,
                                   Callback onSelect, Callback onUnselect);

    // No callback.
    void setSelected(bool selected);
    // Follows the selected button's visibility, so it is right after taps and after setSelected
    // alike.
    bool isSelected() const;

protected:
    SelectImgButton() = default;
    bool init(const std::string& unselectedNormal, const std::string& unselectedPressed,
              const std::string& selectedNormal, const std::string& selectedPressed, Callback onSelect,
              Callback onUnselect);
    using engine::Node::init;
    // Needs both buttons and the menu; the unselected button gives the size.
    void layout();

private:
    // Run on a tap, after the buttons have been swapped.
    Callback onSelect_;
    Callback onUnselect_;
    engine::Menu* menu_ = nullptr;            // child
    BaseButton* unselectedButton_ = nullptr;  // in menu_
    BaseButton* selectedButton_ = nullptr;
};
