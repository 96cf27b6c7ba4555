/*
 * Shows a chip amount beside a coin icon on a background that stretches with the text. create()
 * builds both children with an empty amount, and setCoin() writes the shortened amount and then
 * lays the badge out again to fit it.
 */
#include "gamescene/GiveCoinNode.h"

#include "common/CoinNode.h"
#include "engine/Scale9Sprite.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

constexpr float kHeight = 28;
constexpr float kPadding = 20;

} // namespace

GiveCoinNode* GiveCoinNode::create() {
    return engine::createWith(new GiveCoinNode(), [](GiveCoinNode& node) { return node.init(); });
}

bool GiveCoinNode::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bg_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::gamescene::account::COIN_BG, 104, kHeight,
                                         engine::Rect(20, 10, 64, 8));
    coin_ = CoinNode::create(TextureConstants::image::en::gamescene::playerinfo::COIN_ICON,
                             LabelData("", TextureConstants::fonts::SWISSB, 16, engine::Size(0, -1), 0x000000, -1), 2,
                             1, 0.9f);
    if (bg_ == nullptr || coin_ == nullptr) {
        return false;
    }
    addChild(bg_);
    addChild(coin_);
    layout();
    return true;
}

void GiveCoinNode::setCoin(int64_t chips) {
    coin_->setString(VespraUtil::getCoinStrWithKMB(chips));
    layout();
}

// The width of the coin node decides the rest: at 60 wide the background becomes 80 by 28. This
// node takes that size before the children are centred in it.
void GiveCoinNode::layout() {
    bg_->setPreferredSize(engine::Size(coin_->getContentSize().width + kPadding, kHeight));
    setContentSize(bg_->getContentSize());
    LayoutUtil::layoutParentCenter(bg_);
    LayoutUtil::layoutParentCenter(coin_);
}
