/*
 * Animates dealing with a fixed pool of face-down sprites that fly from a deck pile to either
 * seat. A public deal call sets dealCount_ and the trays, then queues delayed steps on this node
 * and on the cards. Each flight reads dealCount_ at take-off to choose its target, size and spin,
 * so the count must stay right until the last card has left. A five-card deal to the user goes on
 * to swap the backs for act cards, flip them and show a hint. Call reset() to cut a deal short and
 * fantasyReset() to refill the pile.
 */
#include "tutorial/TutorialSendPokerNode.h"

#include <algorithm>

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/FadeOut.h"
#include "engine/Label.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RotateTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "gamescene/PokerNode.h"
#include "gamescene/SendPokerActNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "resources/Constants.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Vec2;

constexpr const char* kDealFlash = "texiao";
constexpr const char* kDealFlashMovement = "play";
constexpr float kFiveActScale = 0.9f;
// Before the opponent's dealt cards move onto his board.
constexpr float kLeftPause = 3.0f;
// Counted from one spacing after the last card takes off, not from its landing.
constexpr float kFlipWait = 0.3f;
constexpr float kFanStep = 120;
constexpr float kFlyStep = 100;
constexpr float kFanToTrayTime = 0.2f;
constexpr float kTrayShowDelay = 0.4f;
const Vec2 kFoldFlight(-500, -10);
constexpr float kFoldFadeTime = 0.5f;
constexpr int kFantasyCards = 14;
constexpr int kFiveCards = 5;
// In the five-plus-fourteen deal, sprites 0 to 4 go to the opponent and 5 to 18 to the user, so no
// sprite is used twice.
constexpr int kFirstFantasyFlight = 5;

engine::Sprite* createBack(engine::Node* owner)
{
    engine::Sprite* sprite =
        ResourceManager::getInstance()->createSprite(owner, TextureConstants::image::en::poker::BACK_01);
    if (sprite != nullptr) {
        sprite->setScale(TutorialSendPokerNode::PILE_SCALE);
    }
    return sprite;
}

float windowWidth()
{
    return Screen::getCurrentScreen()->getScaledDesignedWidth();
}

float windowHeight()
{
    return Screen::getCurrentScreen()->getScaledDesignedHeight();
}

} // namespace

TutorialSendPokerNode::TutorialSendPokerNode() : random_(CurrentTimeMillis::get()) {}

TutorialSendPokerNode* TutorialSendPokerNode::create()
{
    return engine::createWith(new TutorialSendPokerNode(), [](TutorialSendPokerNode& node) { return node.init(); });
}

bool TutorialSendPokerNode::init()
{
    if (!Node::init()) {
        return false;
    }
    initItem();
    // initItem() reports nothing itself: a failed creation leaves a null pointer or a short list.
    // This test must come before layout(), which indexes the pile sprites up to PILE_COUNT.
    if (pileSprites_.size() != PILE_COUNT || hintLabel_ == nullptr || leftTray_ == nullptr || userTray_ == nullptr ||
        effect_ == nullptr || actNodes_.size() != ACT_COUNT || flyingCards_.size() != FLYING_COUNT) {
        return false;
    }
    layout();
    return true;
}

void TutorialSendPokerNode::initItem()
{
    for (int i = 0; i < PILE_COUNT; ++i) {
        if (engine::Sprite* sprite = createBack(this)) {
            pileSprites_.push_back(sprite);
            addChild(sprite);
        }
    }
    hintLabel_ = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 18, engine::Size(0, -1),
                                                   0x000000, 0xFFFFFF, engine::Size(),
                                                   engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER));
    leftTray_ = SendPokerBgNode::create(1);
    userTray_ = SendPokerBgNode::create(0);
    namespace fanpai = TextureConstants::fla::fanpai;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(fanpai::FANPAI, fanpai::FANPAI_P, fanpai::FANPAI_X);
    effect_ = engine::Armature::create(kDealFlash);
    // Returning here leaves actNodes_ and flyingCards_ empty, and init() then fails.
    if (hintLabel_ == nullptr || leftTray_ == nullptr || userTray_ == nullptr || effect_ == nullptr) {
        return;
    }
    hintLabel_->setVisible(false);
    effect_->setVisible(false);
    addChild(hintLabel_);
    addChild(leftTray_);
    addChild(userTray_);
    addChild(effect_);
    for (int i = 0; i < ACT_COUNT; ++i) {
        if (SendPokerActNode* act = SendPokerActNode::create()) {
            actNodes_.push_back(act);
            addChild(act);
        }
    }
    for (int i = 0; i < FLYING_COUNT; ++i) {
        if (engine::Sprite* card = createBack(this)) {
            // The tag is the card's index in the pool, which playMoveAct() later passes on as the
            // slot to fly to.
            card->setTag(i);
            card->setVisible(false);
            flyingCards_.push_back(card);
            addChild(card);
        }
    }
}

void TutorialSendPokerNode::layout()
{
    setContentSize(engine::Size(windowWidth(), windowHeight()));
    for (int i = 0; i < PILE_COUNT; ++i) {
        // Each sprite is offset one unit from the one before, from -20 to -14, which gives the
        // pile its thickness.
        LayoutUtil::layoutParentLeftTop(pileSprites_[i], 355, float(i - 20));
    }
    // Needs the pile sprites in place already, because pileTop() is measured from the last visible
    // one.
    for (engine::Sprite* card : flyingCards_) {
        card->setPosition(pileTop());
    }
    LayoutUtil::layoutParentLeftTop(leftTray_, 275.4f, -139);
    userTray_->setPosition(windowWidth() / 2, 369);
    LayoutUtil::layoutTop(hintLabel_, userTray_, 0, 15);
}

// The index stays valid because resetLeftSendPoker() never lets the visible count fall below one.
Vec2 TutorialSendPokerNode::pileTop() const
{
    return pileSprites_[size_t(visiblePileCount_ - 1)]->getPosition() + Vec2(3, 3);
}

// Queues one take-off per dealt card, card i leaving after i spacings. The caller must have set
// dealCount_ first, and the loop stops at the size of the pool. The delay runs on the card itself,
// so stopping the card's actions cancels its take-off.
void TutorialSendPokerNode::sendPoker(int seat)
{
    for (int i = 0; i < dealCount_ && i < FLYING_COUNT; ++i) {
        engine::Sprite* card = flyingCards_[size_t(i)];
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(float(i) * Constants::SEND_POKER_SPACE_TIME),
            engine::CallFunc::create([this, card, seat] { playMoveAct(card, seat); })));
    }
}

// Launches one card at the moment its delay ends. Target, scale and spin all come from the current
// dealCount_, which is how sendPokerForFantasy() can change the style of flight between two cards.
void TutorialSendPokerNode::playMoveAct(engine::Sprite* card, int seat)
{
    AudioManager::getInstance()->playSound(TextureConstants::sound::SEND_POKER);
    const Vec2 target = getSendPokerMoveToPoint(seat, card->getTag());
    float scale = PokerNode::POKER_SCALE_B;
    if (seat == SEAT_LEFT) {
        scale = PokerNode::POKER_SCALE_S;
    } else if (dealCount_ == kFiveCards) {
        scale = kFiveActScale;
    }
    // Only the fourteen-card deal spins its cards, to a random angle below 360 degrees; zero means
    // no rotation action is run.
    const float rotation = dealCount_ == kFantasyCards ? random_.nextFloat() * 360 : 0;
    // Sprites are reused from deal to deal, so the angle, opacity, scale and place left by the
    // last flight are cleared before the new one starts.
    card->setRotation(0);
    card->setPosition(pileTop());
    card->setVisible(true);
    card->setOpacity(255);
    card->setScale(PILE_SCALE);
    const float move = Constants::SEND_POKER_MOVE_TIME;
    card->runAction(engine::Spawn::create(engine::MoveTo::create(move, target), engine::ScaleTo::create(move, scale)));
    if (rotation != 0) {
        card->runAction(engine::RotateTo::create(move, rotation));
    }
    // The deck shrinks at take-off. This comes after the card was placed, so the card starts from
    // the pile as it stood before losing it.
    --cardsLeft_;
    resetLeftSendPoker();
}

void TutorialSendPokerNode::resetLeftSendPoker()
{
    // Scales the cards left to the seven pile sprites, dropping the fraction and adding one when
    // below seven. With 52 left it shows 7; with 37, 37 * 7 / 52 is 4.98, so 4 becomes 5; with
    // none left it shows 1. The clamp also covers a count that has gone below zero, since nothing
    // stops the countdown at zero.
    int shown = static_cast<int>(double(cardsLeft_) * PILE_COUNT / DECK_SIZE);
    if (shown < PILE_COUNT) {
        ++shown;
    }
    shown = std::clamp(shown, 1, PILE_COUNT);
    for (int i = 0; i < PILE_COUNT; ++i) {
        pileSprites_[size_t(i)]->setVisible(i < shown);
    }
    visiblePileCount_ = shown;
}

Vec2 TutorialSendPokerNode::getSendPokerMoveToPoint(int seat, int index)
{
    if (seat != SEAT_USER && seat != SEAT_LEFT) {
        return {};
    }
    // The index is ignored here: cards land in a loose heap, up to 15 units from the centre on
    // either axis. That also lets sprites 5 to 18 be used, whose tags are not tray slots.
    if (dealCount_ == kFantasyCards) {
        const float r1 = random_.nextFloat();
        const float r2 = random_.nextFloat();
        if (seat == SEAT_USER) {
            return Vec2(windowWidth() / 2 - 15 + 30 * r1, 27 + 326.0f / 3 - 15 + 30 * r2);
        }
        return Vec2(22 + 248.4f / 2 - 15 + 30 * r1, windowHeight() - 326.2f + 219.2f / 3 - 15 + 30 * r2);
    }
    // The user's first five cards spread wider than a tray slot lookup would place them: around
    // slot 2, index 0 lands 200 to the left and index 4 lands 200 to the right.
    // showSendPokerActNode() uses the same formula, so the two must change together.
    if (dealCount_ == kFiveCards && seat == SEAT_USER) {
        return userTray_->getPoint(2) + Vec2(float(index - 2) * kFlyStep, 0);
    }
    if (dealCount_ == kFiveCards || dealCount_ == 3) {
        return (seat == SEAT_USER ? userTray_ : leftTray_)->getPoint(index);
    }
    return {};
}

// Deals to the opponent, waits, then moves the cards on to the given board positions. For a
// three-card deal with two targets, cards 0 and 1 go to the board and card 2 flies off as the
// fold.
void TutorialSendPokerNode::sendPokerToLeft(int count, const std::vector<Vec2>& targets)
{
    userCards_.clear();
    dealCount_ = count;
    userTray_->setVisible(false);
    leftTray_->setVisible(true);
    leftTray_->setPokerNum(count);
    hideSendPoker();
    sendPoker(SEAT_LEFT);
    // All the later steps share this delay, so the cards, the fold and the sound start together.
    // For three cards it is three spacings plus the 3 second pause.
    const float d = float(count) * Constants::SEND_POKER_SPACE_TIME + kLeftPause;
    const size_t moved = std::min(targets.size(), flyingCards_.size());
    for (size_t i = 0; i < moved; ++i) {
        flyingCards_[i]->runAction(engine::Sequence::create(
            engine::DelayTime::create(d),
            engine::EaseExponentialInOut::create(engine::MoveTo::create(Constants::MOVE_POKER_TO_POS_TIME, targets[i]))));
    }
    // The first card without a target is the fold. A five-card deal has none, and the size test
    // keeps the index inside the pool.
    if (count != kFiveCards && moved < flyingCards_.size()) {
        flyingCards_[moved]->runAction(engine::Sequence::create(
            engine::DelayTime::create(d), engine::MoveBy::create(Constants::MOVE_POKER_TO_POS_TIME, kFoldFlight),
            engine::FadeOut::create(kFoldFadeTime)));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(d),
                                       engine::CallFunc::create([this] { playSoundLeftMovePokerToPos(); }),
                                       engine::DelayTime::create(Constants::MOVE_POKER_TO_POS_TIME),
                                       engine::CallFunc::create([this] { hideSendPoker(); })));
}

void TutorialSendPokerNode::sendPokerToCenter(const std::vector<Poker>& cards)
{
    userCards_ = cards;
    dealCount_ = int(cards.size());
    leftTray_->setVisible(false);
    userTray_->setVisible(true);
    userTray_->setPokerNum(dealCount_);
    hideSendPoker();
    // The tray stays hidden until showSendPokerBg(). Act card i is due one flight time after
    // flying card i leaves, which is when that card lands.
    if (dealCount_ == kFiveCards) {
        userTray_->setVisible(false);
        for (int i = 0; i < ACT_COUNT; ++i) {
            actNodes_[size_t(i)]->runAction(engine::Sequence::create(
                engine::DelayTime::create(float(i) * Constants::SEND_POKER_SPACE_TIME + Constants::SEND_POKER_MOVE_TIME),
                engine::CallFunc::create([this, i] { showSendPokerActNode(i); })));
        }
    }
    sendPoker(SEAT_USER);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(float(dealCount_) * Constants::SEND_POKER_SPACE_TIME + kFlipWait),
        engine::CallFunc::create([this] { playSendFlipAct(); })));
}

void TutorialSendPokerNode::showSendPokerActNode(int index)
{
    SendPokerActNode* act = actNodes_[size_t(index)];
    act->show();
    act->setPosition(userTray_->getPoint(2) + Vec2(float(index - 2) * kFlyStep, 0));
    // The act card takes over at the spot where the flying back has landed, so hiding the back
    // makes the exchange unseen.
    flyingCards_[size_t(index)]->setVisible(false);
}

void TutorialSendPokerNode::playSendFlipAct()
{
    // Other deals have no flip: the hint appears and the backs vanish at once. The size test also
    // guards the reads of userCards_ below.
    if (dealCount_ != kFiveCards || userCards_.size() < size_t(ACT_COUNT)) {
        showHint(R::string::place_two_fold_one);
        hideSendPoker();
        return;
    }
    const Vec2 centre = userTray_->getPoint(2);
    for (int i = 0; i < ACT_COUNT; ++i) {
        SendPokerActNode* act = actNodes_[size_t(i)];
        act->playAct(userCards_[size_t(i)]);
        // The cards first fan out by 120 a step, so the outer two stand 240 from the centre, and
        // then close in on their tray slots.
        act->runAction(engine::Sequence::create(
            engine::MoveTo::create(Constants::FIVE_POKER_UP_TIME, centre + Vec2(float(i - 2) * kFanStep, 0)),
            engine::MoveTo::create(kFanToTrayTime, userTray_->getPoint(i))));
    }
    // These three timers all start now and run independently, so their order rests on the
    // constants alone, not on one step finishing before the next.
    runAction(engine::Sequence::create(engine::DelayTime::create(kTrayShowDelay),
                                       engine::CallFunc::create([this] { showSendPokerBg(); })));
    runAction(engine::Sequence::create(engine::DelayTime::create(Constants::FIVE_POKER_FLA_DELAY_TIME),
                                       engine::CallFunc::create([this] { playSendPokerAct(); })));
    runAction(engine::Sequence::create(engine::DelayTime::create(Constants::FIVE_POKER_ACT_TIME),
                                       engine::CallFunc::create([this] { playSendPokerActFinish(); })));
}

void TutorialSendPokerNode::showSendPokerBg()
{
    userTray_->setVisible(true);
}

void TutorialSendPokerNode::playSendPokerAct()
{
    effect_->setPosition(userTray_->getPoint(2));
    effect_->setVisible(true);
    effect_->getAnimation()->play(kDealFlashMovement);
}

void TutorialSendPokerNode::playSendPokerActFinish()
{
    for (SendPokerActNode* act : actNodes_) {
        act->setVisible(false);
    }
    showHint(R::string::place_five_cards);
}

void TutorialSendPokerNode::showHint(int textId)
{
    hintLabel_->setString(RUtils::getInstance()->getString(static_cast<R::string::name>(textId)));
    // Placed again after each change of text, since the label's size follows its string.
    LayoutUtil::layoutTop(hintLabel_, userTray_, 0, 15);
    hintLabel_->setVisible(true);
}

// Gives one tray slot for each card of the latest deal. Because it reads dealCount_, call it after
// sendPokerToCenter() and before another deal changes the count.
std::vector<Vec2> TutorialSendPokerNode::getForMePokerPos() const
{
    std::vector<Vec2> points;
    for (int i = 0; i < dealCount_; ++i) {
        points.push_back(userTray_->getPoint(i));
    }
    return points;
}

void TutorialSendPokerNode::sendPokerForFantasy()
{
    userTray_->setVisible(false);
    leftTray_->setVisible(true);
    // The count is five while the opponent's cards leave, so they take tray slots;
    // setPokerNumFantasy() raises it to fourteen before the user's first card goes.
    dealCount_ = kFiveCards;
    leftTray_->setPokerNum(kFiveCards);
    hideSendPoker();
    sendPoker(SEAT_LEFT);
    // Scheduled before the fourteen flights, so that in the frame where both fall due it runs first.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(float(kFirstFantasyFlight) * Constants::SEND_POKER_SPACE_TIME),
        engine::CallFunc::create([this] { setPokerNumFantasy(); })));
    for (int i = kFirstFantasyFlight; i < kFirstFantasyFlight + kFantasyCards; ++i) {
        engine::Sprite* card = flyingCards_[size_t(i)];
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(float(i) * Constants::SEND_POKER_SPACE_TIME),
            engine::CallFunc::create([this, card] { playMoveAct(card, SEAT_USER); })));
    }
}

void TutorialSendPokerNode::setPokerNumFantasy()
{
    dealCount_ = kFantasyCards;
}

void TutorialSendPokerNode::sendFantasyPoker()
{
    dealCount_ = kFantasyCards;
    float t = 0;
    // Seats alternate: even sprites go to the opponent and odd ones to the user, fourteen each.
    // Sprite i leaves after i short spacings. FLYING_COUNT must stay even, or the last i + 1 would
    // run past the pool.
    for (int i = 0; i < FLYING_COUNT; i += 2) {
        for (int seat : {SEAT_LEFT, SEAT_USER}) {
            engine::Sprite* card = flyingCards_[size_t(i + (seat == SEAT_LEFT ? 0 : 1))];
            card->runAction(engine::Sequence::create(
                engine::DelayTime::create(t), engine::CallFunc::create([this, card, seat] { playMoveAct(card, seat); })));
            t += Constants::SEND_POKER_FANTASY_SPACE_TIME;
        }
    }
}

void TutorialSendPokerNode::playSoundLeftMovePokerToPos()
{
    AudioManager::getInstance()->playSound(TextureConstants::sound::SEND_POKER);
    hideSendBg();
}

void TutorialSendPokerNode::hideSendBg()
{
    leftTray_->setVisible(false);
    userTray_->setVisible(false);
    hintLabel_->setVisible(false);
}

void TutorialSendPokerNode::hideSendPoker()
{
    for (engine::Sprite* card : flyingCards_) {
        card->setVisible(false);
    }
}

void TutorialSendPokerNode::reset()
{
    // Stops the delayed steps queued on this node; the cards and act nodes run their own actions
    // and are stopped one by one below.
    stopAllActions();
    for (engine::Sprite* card : flyingCards_) {
        card->stopAllActions();
        card->setVisible(false);
    }
    // A five-card deal cut short must not bring its act cards back later.
    for (SendPokerActNode* act : actNodes_) {
        act->stopAllActions();
    }
    // Hides the act cards but also shows the five-card hint, so hideSendBg() has to come after it
    // to hide the hint again. The deck count is left alone; fantasyReset() restores that.
    playSendPokerActFinish();
    hideSendBg();
    effect_->setVisible(false);
}

void TutorialSendPokerNode::fantasyReset()
{
    cardsLeft_ = DECK_SIZE;
    resetLeftSendPoker();
}
