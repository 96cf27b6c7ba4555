/*
 * Animates one card with a shadow, from face down to face up. The node starts hidden and playAct
 * does not make it visible, so show has to come first. playAct then starts the card's flip and
 * runs three actions side by side: the shadow's squeeze, the node's scaling and the delayed hiding
 * of the shadow.
 */
#include "gamescene/SendPokerActNode.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "gamescene/PokerNode.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr float kShownScale = 0.9f;
constexpr float kRaisedScale = 1.2f;

} // namespace

SendPokerActNode* SendPokerActNode::create() {
    return engine::createWith(new SendPokerActNode(), [](SendPokerActNode& node) { return node.init(); });
}

bool SendPokerActNode::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    shadow_ = ResourceManager::getInstance()->createSprite(this, TextureConstants::image::en::gamescene::SHADOW_POKER);
    poker_ = PokerNode::create();
    if (shadow_ == nullptr || poker_ == nullptr) {
        return false;
    }
    // The same constant times the shadow's squeeze in playAct, which keeps the two in step.
    poker_->setFlipTime(Constants::FIVE_POKER_FLIP_TIME);
    addChild(shadow_);
    addChild(poker_);
    setContentSize(poker_->getContentSize());
    LayoutUtil::layoutParentCenter(poker_);
    LayoutUtil::layoutParentCenter(shadow_, 20, -10);
    setVisible(false);
    return true;
}

void SendPokerActNode::setPokerBack(int style) {
    poker_->setBack(style);
}

void SendPokerActNode::show() {
    // Restores what an earlier playAct changed: the node's scale, the face shown and the hidden
    // shadow.
    setScale(kShownScale);
    poker_->showPokerBack();
    shadow_->setVisible(true);
    setVisible(true);
}

void SendPokerActNode::playAct(Poker poker) {
    poker_->setPokerInfo(poker);
    poker_->showPokerBack();
    poker_->showFlipAnimation();
    const float half = Constants::FIVE_POKER_FLIP_TIME / 2;
    // Narrows the shadow to nothing and widens it again in two equal halves, so that together they
    // last as long as the card's flip.
    shadow_->runAction(engine::Sequence::create(engine::ScaleTo::create(half, 0, 1), engine::ScaleTo::create(half, 1, 1)));
    // Scales the whole node, card and shadow alike: up to 1.2, down to the resting size, then
    // through 0.9 and back to the resting size.
    runAction(engine::Sequence::create(
        engine::ScaleTo::create(Constants::FIVE_POKER_UP_TIME, kRaisedScale),
        engine::ScaleTo::create(Constants::FIVE_POKER_DOWN_TIME, PokerNode::POKER_SCALE_B),
        engine::ScaleTo::create(Constants::FIVE_POKER_SMALL_UP_DOWN_TIME, kShownScale),
        engine::ScaleTo::create(Constants::FIVE_POKER_SMALL_UP_DOWN_TIME, PokerNode::POKER_SCALE_B)));
    // The delay equals the first two scaling steps, so the shadow goes when the card has come
    // down, before the two small closing steps.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(Constants::FIVE_POKER_UP_TIME + Constants::FIVE_POKER_DOWN_TIME),
        engine::CallFunc::create([this] { hideShadow(); })));
}

void SendPokerActNode::hideShadow() {
    shadow_->setVisible(false);
}
