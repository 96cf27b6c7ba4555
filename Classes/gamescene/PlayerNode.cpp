/*
 * Draws one seat: who sits there, the chips, the turn timer and the settlement marks. Chip amounts
 * do not go straight to the box: setPlayerCoin gives them to a counter, which reports the values
 * to show back through setCoinNum. The timer runs in update between startCountDown and
 * stopCountDown, fading between three stacked rings. show and hide both clear the timer and the
 * marks before changing visibility. Creation builds all parts first and lays them out afterwards.
 */
#include "gamescene/PlayerNode.h"

#include <algorithm>

#include "common/BaseButton.h"
#include "common/HeadIconNode.h"
#include "common/NumberChangableNode.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ProgressTimer.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sprite.h"
#include "gamescene/PlayerCoinNode.h"
#include "gamescene/ScoreNode.h"
#include "manager/GameDialogManager.h"
#include "model/BlacklistModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace player = TextureConstants::image::en::gamescene::player;

namespace {

constexpr float kHaloTurnTime = 6;
constexpr float kMinFill = 1.6f;

// The order is that of the turn: setCountDownPercent fades from the first picture to the second
// and then to the third. The large set must keep the same order.
const char* const kCompactRings[PlayerNode::RING_COUNT] = {player::COUNTDOWN_S_1, player::COUNTDOWN_S_2,
                                                           player::COUNTDOWN_S_3};
const char* const kLargeRings[PlayerNode::RING_COUNT] = {player::COUNTDOWN_1, player::COUNTDOWN_2,
                                                         player::COUNTDOWN_3};

// Past the total (a caller's left time above it) the formulas leave 0..255: hold them inside.
uint8_t opacityOf(double value) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
}

} // namespace

PlayerNode* PlayerNode::create(int compact) {
    return engine::createWith(new PlayerNode(), [&](PlayerNode& node) { return node.init(compact); });
}

bool PlayerNode::init(int compact) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    compact_ = compact;
    if (!initItems()) {
        return false;
    }
    layout();
    return true;
}

bool PlayerNode::initItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    halo_ = resources->createSprite(this, player::HEAD_LIGHT);
    highlight_ = resources->createSprite(this, player::HEAD_HIGH_LIGHT);
    headIcon_ = HeadIconNode::create(isCompact() ? 44 : 76);
    nameLabel_ = VespraUtil::createLabel(
        LabelData("", Constants::DEFAULT_FONT, isCompact() ? 16 : 18, engine::Size(0, -1), 0x000000, -1));
    coinNode_ = PlayerCoinNode::create(isCompact() ? 0 : 1);
    coinCounter_ = NumberChangableNode::create();
    scoreNode_ = ScoreNode::create();
    if (!halo_ || !highlight_ || !headIcon_ || !nameLabel_ || !coinNode_ || !coinCounter_ || !scoreNode_) {
        return false;
    }
    // The seat takes the head icon's size. This has to happen before the button and the menu are
    // created from getContentSize, and the centring in layout depends on it too.
    setContentSize(headIcon_->getContentSize());
    const char* const* rings = isCompact() ? kCompactRings : kLargeRings;
    for (int i = 0; i < RING_COUNT; ++i) {
        engine::Sprite* picture = resources->createSprite(this, rings[i]);
        engine::ProgressTimer* ring = picture != nullptr ? engine::ProgressTimer::create(picture) : nullptr;
        if (ring == nullptr) {
            return false;
        }
        ring->setType(engine::ProgressTimer::Type::RADIAL);
        ring->setReverseDirection(true);
        ring->setVisible(false);
        rings_.push_back(ring);
    }
    detailBtn_ = BaseButton::create([this](engine::Ref*) { onDetail(); }, getContentSize());
    menu_ = VespraUtil::createMenu(getContentSize());
    if (detailBtn_ == nullptr || menu_ == nullptr) {
        return false;
    }
    menu_->addChild(detailBtn_);
    // The head cannot be tapped until setDetailEnable(true).
    detailBtn_->setEnabled(false);
    const float markScale = isCompact() ? 0.58f : 1.0f;
    for (engine::Sprite* mark : {halo_, highlight_}) {
        mark->setScale(markScale);
        mark->setVisible(false);
    }
    scoreNode_->setVisible(false);
    // Connects the counter to the chip box: the values it reports arrive in setCoinNum(void*).
    coinCounter_->setUpdateLabelCallback(this, &PlayerNode::setCoinNum);

    // Children added later draw on top, so the halo and highlight lie behind the head icon and the
    // timer rings in front of it.
    addChild(halo_);
    addChild(highlight_);
    addChild(headIcon_);
    addChild(nameLabel_);
    addChild(coinNode_);
    for (engine::ProgressTimer* ring : rings_) {
        addChild(ring);
    }
    addChild(coinCounter_);
    addChild(scoreNode_);
    addChild(menu_);
    return true;
}

void PlayerNode::layout() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{halo_, highlight_, headIcon_, menu_}) {
        LayoutUtil::layoutParentCenter(node);
    }
    for (engine::ProgressTimer* ring : rings_) {
        LayoutUtil::layoutParentCenter(ring);
    }
    LayoutUtil::layoutParentCenter(detailBtn_);
    LayoutUtil::layoutTop(nameLabel_, headIcon_, 0, 2);
    LayoutUtil::layoutParentBottom(scoreNode_);
    layoutCoinNode();
}

void PlayerNode::layoutCoinNode() {
    LayoutUtil::layoutBottom(coinNode_, headIcon_, 0, isCompact() ? 1 : 0);
}

// ---- who sits here ----

void PlayerNode::setPlayerInfo(int playerId) {
    // An unknown player hides the seat and leaves playerId_ and the old contents as they were. A
    // known player does not make a hidden seat visible again; that takes show().
    const Player* found = PlayerModel::getInstance()->getPlayer(playerId);
    if (found == nullptr) {
        setVisible(false);
        return;
    }
    playerId_ = playerId;
    setName(found->getPlayerName());
    setPlayerCoin(found->getCoinNum(), false);
    if (BlacklistModel::getInstance()->isPlayerReported(playerId)) {
        setPlayerHeadIcon(Constants::DEFAULT_ICON, "");
    } else {
        setPlayerHeadIcon(found->getIcon(), found->getFacebookID());
    }
}

void PlayerNode::setPlayerInfo(const std::string& name, int64_t chips, const std::string& icon,
                               const std::string& facebookId) {
    setName(name);
    setPlayerCoin(chips, false);
    setPlayerHeadIcon(icon, facebookId);
}

void PlayerNode::setPlayerHeadIcon(const std::string& icon, const std::string& facebookId) {
    VespraUtil::showHeadIcon(headIcon_->getHeadIconPoint(), icon, facebookId, 0);
}

void PlayerNode::setName(const std::string& name) {
    VespraUtil::limitName(nameLabel_, name, NAME_WIDTH);
    // The name's width has changed, so it is centred above the head again.
    LayoutUtil::layoutTop(nameLabel_, headIcon_, 0, 2);
}

// ---- chips ----

void PlayerNode::setPlayerCoin(int64_t chips, bool animated) {
    coin_ = chips;
    // Stored before setValue, because setCoinNum reads it whenever the counter reports a value.
    animated_ = animated;
    coinCounter_->setValue(chips, animated);
    if (!animated) {
        layoutCoinNode();
    }
}

void PlayerNode::changeCoinNum(int64_t delta, bool animated) {
    // Adds to the final amount, not to the number on screen. If the box is still counting towards
    // 1000 and 200 more arrive, the new goal is 1200.
    coin_ += delta;
    setPlayerCoin(coin_, animated);
}

void PlayerNode::setCoinNum(void* shown) {
    // The counter passes its value as an untyped pointer, which must point to an int64_t.
    setCoinNum(*static_cast<int64_t*>(shown));
}

void PlayerNode::setCoinNum(int64_t shown) {
    coinNode_->setCoin(shown);
    // While a count runs the box keeps its left edge and grows to the right.
    if (!animated_) {
        layoutCoinNode();
    }
}

engine::Vec2 PlayerNode::getCoinPoint() const {
    const engine::Size& size = coinNode_->getContentSize();
    // The chip box is anchored at (0, 0), so half its size is added to reach its centre. The
    // result is in world coordinates.
    return convertToWorldSpace(coinNode_->getPosition() + engine::Vec2(size.width / 2, size.height / 2));
}

// ---- turn timer ----

void PlayerNode::startCountDown(float total, float left) {
    // A total of zero or less must not get through, since update divides by it. Such a call
    // changes nothing, so a countdown already running goes on.
    if (total <= 0 || left <= 0) {
        return;
    }
    totalTime_ = total;
    leftTime_ = left;
    for (engine::ProgressTimer* ring : rings_) {
        ring->setVisible(true);
    }
    scheduleUpdate();
}

void PlayerNode::stopCountDown() {
    for (engine::ProgressTimer* ring : rings_) {
        ring->setVisible(false);
    }
    unscheduleUpdate();
}

void PlayerNode::update(float dt) {
    leftTime_ -= dt;
    if (leftTime_ <= 0) {
        // The rings are hidden here, so the last setCountDownPercent below, with a fraction of
        // zero or less, is not seen.
        stopCountDown();
    }
    setCountDownPercent(leftTime_ / totalTime_);
}

// Cross-fades the rings by the share of time left. From 1 to 0.6 the first gives way to the
// second, from 0.6 to 0.3 the second to the third, and below that only the third shows. At 0.8 the
// first two are both at about 127; at 0.45 the last two are. The formulas meet at 0.6 and at 0.3,
// so there is no jump in brightness.
void PlayerNode::setCountDownPercent(float fraction) {
    const double f = fraction;
    double first = 0;
    double second = 0;
    double third = 255;
    if (f > 0.6) {
        first = (f - 0.6) / 0.4 * 255;
        second = (1 - f) / 0.4 * 255;
        third = 0;
    } else if (f > 0.3) {
        second = (f - 0.3) / 0.3 * 255;
        third = (0.6 - f) / 0.3 * 255;
    }
    rings_[0]->setOpacity(opacityOf(first));
    rings_[1]->setOpacity(opacityOf(second));
    rings_[2]->setOpacity(opacityOf(third));
    // Keeps a sliver of ring visible to the end: a fraction of 0.01 would fill 1 percent and is
    // raised to 1.6. All three rings share the fill so that they overlap exactly.
    const float fill = std::max(fraction * 100, kMinFill);
    for (engine::ProgressTimer* ring : rings_) {
        ring->setPercentage(fill);
    }
}

// ---- settlement marks and visibility ----

void PlayerNode::showLight() {
    highlight_->setVisible(true);
    halo_->setVisible(true);
    // A second call must not add a second turn.
    halo_->stopAllActions();
    halo_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kHaloTurnTime, 360)));
}

void PlayerNode::hideLight() {
    highlight_->setVisible(false);
    halo_->setVisible(false);
    halo_->stopAllActions();
}

void PlayerNode::showScore(int score) {
    scoreNode_->setScore(score);
    scoreNode_->setVisible(true);
    // Placed again after setScore, in case the new score changes the node's size.
    LayoutUtil::layoutParentBottom(scoreNode_);
}

void PlayerNode::hideScore() {
    scoreNode_->setVisible(false);
}

void PlayerNode::hideAccount() {
    hideLight();
    hideScore();
}

void PlayerNode::show() {
    // Clears what the last turn or settlement left, so a seat shown again starts without rings,
    // halo or score.
    stopCountDown();
    hideAccount();
    setVisible(true);
}

void PlayerNode::hide() {
    stopCountDown();
    hideAccount();
    setVisible(false);
}

void PlayerNode::setDetailEnable(bool enabled) {
    detailBtn_->setEnabled(enabled);
}

void PlayerNode::onDetail() {
    // Uses the id last stored by setPlayerInfo(int); the overload that takes a name does not
    // change it.
    GameDialogManager::getInstance()->showPlayerDialog(playerId_);
}
