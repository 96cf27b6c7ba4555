/*
 * Shows a tray picture sized for three or five cards and works out where each card on it lies. The
 * small form keeps one size for both counts, while the big form changes width in setPokerNum.
 * setTraySize keeps the picture, the node's content size and the centring in step, and getPoint
 * takes its spacing from the last count set.
 */
#include "gamescene/SendPokerBgNode.h"

#include "engine/Scale9Sprite.h"
#include "resources/ResourceManager.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

const engine::Size kSmallSize(156, 78);
const engine::Size kBigThreeSize(256, 126);
const engine::Size kBigFiveSize(418, 126);
const engine::Rect kSmallInsets(7, 20, 6, 38);
const engine::Rect kBigInsets(15, 20, 8, 86);

} // namespace

SendPokerBgNode* SendPokerBgNode::create(int small) {
    return engine::createWith(new SendPokerBgNode(), [&](SendPokerBgNode& node) { return node.init(small); });
}

std::string SendPokerBgNode::getBgStr(int small, int style) {
    const char* base = small != 0 ? "image/en/gamescene/send_poker_bg/small_" : "image/en/gamescene/send_poker_bg/big_";
    return base + VespraUtil::getNumStrInConstants(style) + ".png";
}

bool SendPokerBgNode::init(int small) {
    if (!Node::init()) {
        return false;
    }
    small_ = small;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& size = small_ != 0 ? kSmallSize : kBigThreeSize;
    tray_ = VespraUtil::createScale9Sprite(getBgStr(small_, 1), size.width, size.height,
                                           small_ != 0 ? kSmallInsets : kBigInsets);
    if (tray_ == nullptr) {
        return false;
    }
    addChild(tray_);
    setTraySize(size);
    return true;
}

void SendPokerBgNode::setTraySize(const engine::Size& size) {
    tray_->setPreferredSize(size);
    setContentSize(size);
    LayoutUtil::layoutParentCenter(tray_);
}

// The new picture is loaded before the old tray is removed, so a failed load leaves the old one in
// place. The size comes from the old tray because it may already be the five-card one.
void SendPokerBgNode::setBgStype(int style) {
    const std::string path = ResourceManager::getInstance()->getFileNameByLanguage(getBgStr(small_, style));
    engine::Scale9Sprite* tray = engine::Scale9Sprite::create(path);
    if (tray == nullptr) {
        return;
    }
    const engine::Size size = tray_->getPreferredSize();
    tray_->removeFromParent();
    tray_ = tray;
    addChild(tray_);
    setTraySize(size);
}

void SendPokerBgNode::setPokerNum(int count) {
    pokerNum_ = count;
    if (small_ != 0) {
        return;
    }
    if (count == 3) {
        setTraySize(kBigThreeSize);
    } else if (count == 5) {
        setTraySize(kBigFiveSize);
    }
}

engine::Vec2 SendPokerBgNode::getPoint(int i) const {
    int dx = 0;
    // Offsets count from the middle card. On the big tray three cards lie at -81, 0 and 81, and
    // five run from -162 to 162; on the small tray five run from -50 to 50. A count other than 3
    // is spaced as five.
    if (small_ != 0) {
        dx = pokerNum_ == 3 ? (i - 1) * 50 : (i - 2) * 25;
    } else {
        dx = pokerNum_ == 3 ? (i - 1) * 81 : (i - 2) * 81;
    }
    return getPosition() + engine::Vec2(float(dx), 0);
}
