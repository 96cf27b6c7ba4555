/*
 * Builds a toggle from two image buttons in one menu, only one of them visible at a time. A tap
 * runs setSelected first and then the callback for that direction, if there is one. The selected
 * button's visibility is itself the stored state, which isSelected reads back.
 */
#include "common/SelectImgButton.h"

#include "common/BaseButton.h"
#include "engine/Menu.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

SelectImgButton* SelectImgButton::create(const std::string& unselectedNormal, const std::string& unselectedPressed,
                                         const std::string& selectedNormal, const std::string& selectedPressed,
                                         Callback onSelect, Callback onUnselect) {
    return engine::createWith(new SelectImgButton(), [&](SelectImgButton& button) {
        return button.init(unselectedNormal, unselectedPressed, selectedNormal, selectedPressed, std::move(onSelect),
                           std::move(onUnselect));
    });
}

bool SelectImgButton::init(const std::string& unselectedNormal, const std::string& unselectedPressed,
                           const std::string& selectedNormal, const std::string& selectedPressed, Callback onSelect,
                           Callback onUnselect) {
    if (!Node::init()) {
        return false;
    }
    onSelect_ = std::move(onSelect);
    onUnselect_ = std::move(onUnselect);
    // Made without a size; layout gives it the node's size once the buttons exist.
    menu_ = VespraUtil::createMenu();
    unselectedButton_ = BaseButton::create(unselectedNormal, unselectedPressed, [this](engine::Ref*) {
        // Switching first lets the callback see isSelected return true.
        setSelected(true);
        if (onSelect_) {
            onSelect_();
        }
    }, engine::Size(0, 0));
    selectedButton_ = BaseButton::create(selectedNormal, selectedPressed, [this](engine::Ref*) {
        setSelected(false);
        if (onUnselect_) {
            onUnselect_();
        }
    }, engine::Size(0, 0));
    menu_->addChild(unselectedButton_);
    menu_->addChild(selectedButton_);
    addChild(menu_);
    setSelected(false);
    layout();
    return true;
}

// The order matters: the node takes the unselected picture's size, the menu copies it, and only
// then are the children centred in their parents. A selected picture of another size does not
// change the node's size.
void SelectImgButton::layout() {
    setContentSize(unselectedButton_->getContentSize());
    menu_->setContentSize(getContentSize());
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentCenter(unselectedButton_);
    LayoutUtil::layoutParentCenter(selectedButton_);
}

// Sets both flags outright, so repeating a call with the same value changes nothing. Both buttons
// must have been created.
void SelectImgButton::setSelected(bool selected) {
    selectedButton_->setVisible(selected);
    unselectedButton_->setVisible(!selected);
}

bool SelectImgButton::isSelected() const {
    return selectedButton_->isVisible();
}
