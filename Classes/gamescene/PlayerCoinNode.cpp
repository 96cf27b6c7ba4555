/*
 * Builds the chip box and refits it to its text. init picks one of two fixed size sets, creates
 * the parts and ends with setCoin(0), which gives the box its first real layout. Each later
 * setCoin changes the text and then runs the layout again, because the width follows the label.
 */
#include "gamescene/PlayerCoinNode.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

struct BoxSize {
    engine::Rect insets;
    engine::Size size;
    float iconScale;
    float fontSize;
};

const BoxSize kBig{engine::Rect(10, 7, 70, 8), engine::Size(90, 22), 0.9f, 18};
const BoxSize kSmall{engine::Rect(10, 7, 54, 6), engine::Size(74, 20), 0.82f, 16};

} // namespace

PlayerCoinNode* PlayerCoinNode::create(int big) {
    return engine::createWith(new PlayerCoinNode(), [&](PlayerCoinNode& node) { return node.init(big); });
}

bool PlayerCoinNode::init(int big) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    big_ = big;
    const BoxSize& box = isBig() ? kBig : kSmall;
    bg_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::gamescene::player::COIN_BG_BIG, box.size.width,
                                         box.size.height, box.insets);
    icon_ = ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::gamescene::playerinfo::COIN_ICON);
    label_ = VespraUtil::createLabel(
        LabelData("", TextureConstants::fonts::SWISSB, box.fontSize, engine::Size(0, -1), 0x000000, -1));
    // Checked before anything is scaled or added, so a missing part makes init fail.
    if (bg_ == nullptr || icon_ == nullptr || label_ == nullptr) {
        return false;
    }
    icon_->setScale(box.iconScale);
    addChild(bg_);
    addChild(icon_);
    addChild(label_);
    setCoin(0);
    return true;
}

void PlayerCoinNode::setCoin(int64_t chips) {
    label_->setString(VespraUtil::getCoinStrWithKMB(chips));
    layout();
}

void PlayerCoinNode::layout() {
    const float iconScale = isBig() ? kBig.iconScale : kSmall.iconScale;
    const float iconWidth = icon_->getContentSize().width * iconScale;
    const float iconHeight = icon_->getContentSize().height * iconScale;
    // With a scaled icon 20 wide and a label 30 wide, the node is 57 wide and the background 47.
    // Aligned right, the background starts at 10, the icon's middle. The node's height is the
    // icon's, not the background's.
    const float width = iconWidth + label_->getContentSize().width + 7;
    bg_->setPreferredSize(engine::Size(width - iconWidth / 2, isBig() ? kBig.size.height : kSmall.size.height));
    setContentSize(engine::Size(width, iconHeight));
    LayoutUtil::layoutParentLeft(icon_);
    LayoutUtil::layoutParentRight(bg_);
    LayoutUtil::layoutRight(label_, icon_, 2, 1);
}
