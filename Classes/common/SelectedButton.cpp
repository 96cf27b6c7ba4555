/*
 * Builds a two-way selector from one background picture, four labels and two buttons that each
 * cover half of it. A tap calls setSelectLeft, which updates the stored choice, the visible
 * button, the labels and the mirroring together, and then runs that side's callback if there is
 * one. init creates the parts, adds them, lays them out and finally selects the left side, so
 * later calls find every part in place.
 */
#include "common/SelectedButton.h"

#include <algorithm>

#include "common/BaseButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

// Shifts all four labels by the same amount from the centre of their button.
constexpr float kLabelOffsetY = 2;

} // namespace

SelectedButton* SelectedButton::create(const std::string& background, const LabelData& leftNormal,
                                       const LabelData& leftSelected, const LabelData& rightNormal,
                                       const LabelData& rightSelected, Callback onLeft, Callback onRight,
                                       float dimOpacity) {
    return engine::createWith(new SelectedButton(), [&](SelectedButton& button) {
        return button.init(background, leftNormal, leftSelected, rightNormal, rightSelected, std::move(onLeft),
                           std::move(onRight), dimOpacity);
    });
}

bool SelectedButton::init(const std::string& background, const LabelData& leftNormal, const LabelData& leftSelected,
                          const LabelData& rightNormal, const LabelData& rightSelected, Callback onLeft,
                          Callback onRight, float dimOpacity) {
    if (!Node::init()) {
        return false;
    }
    onLeft_ = std::move(onLeft);
    onRight_ = std::move(onRight);
    background_ = ResourceManager::getInstance()->createSprite(this, background);
    // An empty sprite replaces a picture that cannot be made, because the size, the layout and the
    // mirroring all use background_.
    if (background_ == nullptr) {
        background_ = engine::Sprite::create();
    }
    const engine::Size size = background_->getContentSize();
    leftNormalLabel_ = VespraUtil::createLabel(leftNormal, 0);
    leftSelectedLabel_ = VespraUtil::createLabel(leftSelected, 0);
    rightNormalLabel_ = VespraUtil::createLabel(rightNormal, 0);
    rightSelectedLabel_ = VespraUtil::createLabel(rightSelected, 0);
    // One missing label fails the whole init, before any child is added.
    if (!leftNormalLabel_ || !leftSelectedLabel_ || !rightNormalLabel_ || !rightSelectedLabel_) {
        return false;
    }
    // The clamp keeps the product within a byte before the cast drops the fraction: 0.5 gives
    // 127.5 and so 127, while 1.5 is held at 255. Only the normal labels are dimmed.
    const float dimmed = std::clamp(dimOpacity * 255.0f, 0.0f, 255.0f);
    leftNormalLabel_->setOpacity(static_cast<uint8_t>(dimmed));
    rightNormalLabel_->setOpacity(static_cast<uint8_t>(dimmed));
    menu_ = VespraUtil::createMenu(size);
    // A picture 300 wide gives two buttons 150 wide, each at full height.
    const engine::Size half(size.width / 2, size.height);
    leftButton_ = BaseButton::create([this](engine::Ref*) {
        // The choice is stored before the callback runs, so isSelectLeft is already true there.
        setSelectLeft(true);
        if (onLeft_) {
            onLeft_();
        }
    }, half);
    rightButton_ = BaseButton::create([this](engine::Ref*) {
        setSelectLeft(false);
        if (onRight_) {
            onRight_();
        }
    }, half);
    menu_->addChild(leftButton_);
    menu_->addChild(rightButton_);
    addChild(background_);
    addChild(menu_);
    addChild(leftNormalLabel_);
    addChild(leftSelectedLabel_);
    addChild(rightNormalLabel_);
    addChild(rightSelectedLabel_);
    layout();
    setSelectLeft(true);
    return true;
}

// Goes from the outside in: the node's size comes first because the background and menu are
// centred in it, then the buttons go to the menu's edges, and the labels come last because they
// are placed by the buttons.
void SelectedButton::layout() {
    setContentSize(background_->getContentSize());
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(menu_);
    LayoutUtil::layoutParentLeft(leftButton_, 0, 0);
    LayoutUtil::layoutParentRight(rightButton_, 0, 0);
    // The buttons live in the menu, which covers the node exactly, so their positions hold here too.
    LayoutUtil::layoutCenter(leftNormalLabel_, leftButton_, 0, kLabelOffsetY);
    LayoutUtil::layoutCenter(leftSelectedLabel_, leftButton_, 0, kLabelOffsetY);
    LayoutUtil::layoutCenter(rightNormalLabel_, rightButton_, 0, kLabelOffsetY);
    LayoutUtil::layoutCenter(rightSelectedLabel_, rightButton_, 0, kLabelOffsetY);
}

void SelectedButton::setSelectLeft(bool left) {
    selectLeft_ = left;
    leftButton_->setVisible(!left);
    rightButton_->setVisible(left);
    // A scale of -1 flips the picture, so one image serves both choices; the labels are its
    // siblings, not its children, and are not flipped with it.
    background_->setScaleX(left ? 1 : -1);
    leftSelectedLabel_->setVisible(left);
    rightNormalLabel_->setVisible(left);
    leftNormalLabel_->setVisible(!left);
    rightSelectedLabel_->setVisible(!left);
}

// Switches the buttons and their menu together. The choice and the labels stay as they are, and
// setSelectLeft still works while disabled.
void SelectedButton::setEnable(bool enabled) {
    leftButton_->setEnabled(enabled);
    rightButton_->setEnabled(enabled);
    menu_->setEnabled(enabled);
}
