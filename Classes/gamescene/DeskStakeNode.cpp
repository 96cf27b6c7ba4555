/*
 * Builds a one-line badge from three children placed left to right: a fixed title, a shrunken
 * picture and an amount. create runs init, which makes the children and measures the row once with
 * an empty amount. setStake then only changes the picture's frame and the amount's text, and lays
 * the row out again because the new text has another width.
 */
#include "gamescene/DeskStakeNode.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "model/ConfigModel.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kFontSize = 24;
constexpr int kPictureCount = 6;

LabelData badgeStyle(const std::string& text) {
    return LabelData(text, TextureConstants::fonts::SWISSB, kFontSize, engine::Size(0, -1), 0x000000, -1);
}

} // namespace

DeskStakeNode* DeskStakeNode::create() {
    return engine::createWith(new DeskStakeNode(), [](DeskStakeNode& node) { return node.init(); });
}

bool DeskStakeNode::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    title_ = VespraUtil::createLabel(badgeStyle(RUtils::getInstance()->getString(R::string::stake)));
    stakeSprite_ =
        ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::hallscene::stake::STAKE_01);
    amount_ = VespraUtil::createLabel(badgeStyle(""));
    // Tested before anything is attached, so layout and setStake can use the three pointers
    // without checks of their own.
    if (title_ == nullptr || stakeSprite_ == nullptr || amount_ == nullptr) {
        return false;
    }
    stakeSprite_->setScale(STAKE_PICTURE_SCALE);
    addChild(title_);
    addChild(stakeSprite_);
    addChild(amount_);
    layout();
    return true;
}

void DeskStakeNode::setStake(int stake) {
    const std::vector<int> stakes = ConfigModel::getInstance()->getStakes();
    const auto found = std::find(stakes.begin(), stakes.end(), stake);
    // The rank counts from 1, and a stake missing from the list takes rank 1. With stakes 100, 200
    // and 500, a stake of 500 is found at offset 2 and shows stake_03.png. From rank 7 on, the
    // picture stays as it was.
    const long n = found == stakes.end() ? 1 : 1 + (found - stakes.begin());
    if (n >= 1 && n <= kPictureCount) {
        const std::string path = "image/en/hallscene/stake/stake_0" + std::to_string(n) + ".png";
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) {
            stakeSprite_->setSpriteFrame(frame);
        }
    }
    amount_->setString(VespraUtil::getCoinStrWithKMB(stake));
    layout();
}

void DeskStakeNode::layout() {
    // Content sizes ignore scale, so the picture's width is scaled here by hand. The 5 is the sum
    // of the gaps 4 and 1 used below.
    const float width = title_->getContentSize().width +
                        stakeSprite_->getContentSize().width * STAKE_PICTURE_SCALE + amount_->getContentSize().width + 5;
    setContentSize(engine::Size(width, title_->getContentSize().height));
    // Each child is placed from the one before it, so this order matters.
    LayoutUtil::layoutParentLeft(title_);
    LayoutUtil::layoutRight(stakeSprite_, title_, 4, -3);
    LayoutUtil::layoutRight(amount_, stakeSprite_, 1, 3);
}
