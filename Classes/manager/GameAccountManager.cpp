/*
 * Plays the chip settlement of the last hand by queuing its steps up front as delayed actions,
 * each at an offset summed from the durations before it. showResult builds that queue on the black
 * mask node; compare then hangs the chip transfer on a seat node, and giveCoin runs the flight on
 * the badge node. The board, seat, mask, badge and animation pointers are shared state:
 * initAccountBoards and initAccountPlayerNodes must fill them before a full run, and quit drops
 * them. stopAccount cuts a run short by stopping the actions on those nodes.
 */
#include "manager/GameAccountManager.h"

#include <cstdlib>
#include <utility>

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/FadeTo.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "manager/PokerTypeActManager.h"
#include "manager/TableControl.h"
#include "model/GameDeskModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/ResultRecord.h"
#include "model/ResultRecordModel.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "utils/AudioManager.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

constexpr int kSeats = 3;
// Client seats run from 0 to 2 with the user at 2, so a loop up to kUserSeat covers just the two
// opponents.
constexpr int kUserSeat = 2;
constexpr int kMaskOpacity = 153;
// Among nodes with one parent, a compared pair raised to 7 stands out above the mask at 6 and the
// badge at 8 flies over both, while the third seat, at 0, stays dimmed beneath. The Fantasyland
// animation at 4 is under the mask too, so showResult queues allDownToSeat, which fades the mask
// out, ahead of it.
constexpr int kMaskZOrder = 6;
constexpr int kCompareZOrder = 7;
constexpr int kBadgeZOrder = 8;
constexpr int kFantasyZOrder = 4;
constexpr float kFantasyOffsetY = 70;
constexpr float kBadgeRise = 30;
constexpr int kGameTypeFourteen = 2;
constexpr const char* kFantasyArmature = "daochu/fantasy_play";
constexpr const char* kFantasyMovement = "play";

const PlayerResultData* entry(int seat) { return ResultRecordModel::getInstance()->getLastHandPlayerResult(seat); }

// The wait lives on the given node, so stopAllActions on that node cancels the step. Pick a node
// that stopAccount stops, or the step will still fire after a stop.
void delayed(engine::Node* node, float delay, std::function<void()> step) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

// Built on first use and kept apart from the manager, so a builder can be set before the manager
// exists.
GameAccountManager::BadgeBuilder& badgeBuilder()
{
    static GameAccountManager::BadgeBuilder builder;
    return builder;
}

CoinBadge* makeBadge()
{
    if (!badgeBuilder()) {
        engine::Log::print("GameAccountManager: no chip badge builder is set; chips move without a badge");
        return nullptr;
    }
    return badgeBuilder()();
}

} // namespace

GameAccountManager* GameAccountManager::getInstance()
{
    static GameAccountManager instance;
    return &instance;
}

GameAccountManager::~GameAccountManager() { quit(); }

void GameAccountManager::setBadgeBuilder(BadgeBuilder builder)
{
    badgeBuilder() = std::move(builder);
}

// The mask, badge and animation may each come out null, and the later steps test for that; those
// that exist start hidden. Without the mask showResult skips the whole run, because the mask
// carries its queue.
void GameAccountManager::initAccountBoards(engine::Node* screen, std::vector<SeatBoard*> boards)
{
    slotsNodes_ = std::move(boards);
    // With no current screen the plain design size is used, which also makes the scale of the
    // animation below exactly 1.
    const Screen* shown = Screen::getCurrentScreen();
    const float width = shown != nullptr ? shown->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
    const float height = shown != nullptr ? shown->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;

    blackMask_ = VespraUtil::createScale9Sprite(TextureConstants::image::en::loginscene::BLACK, width, height,
                                                engine::Rect(1, 1, 1, 1));
    if (blackMask_ != nullptr) {
        blackMask_->setVisible(false);
        blackMask_->setOpacity(kMaskOpacity);
        screen->addChild(blackMask_, kMaskZOrder);
        LayoutUtil::layoutParentCenter(blackMask_, 0, 0);
    }

    giveCoinNode_ = makeBadge();
    if (giveCoinNode_ != nullptr) {
        screen->addChild(giveCoinNode_, kBadgeZOrder);
        giveCoinNode_->setVisible(false);
    }

    namespace fantasy = TextureConstants::fla::fantasy;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(fantasy::FANTASY, fantasy::FANTASY_P,
                                                                     fantasy::FANTASY_X);
    fantasyAct_ = engine::Armature::create(kFantasyArmature);
    if (fantasyAct_ != nullptr) {
        fantasyAct_->setScale(width / Screen::DESIGN_WIDTH);
        fantasyAct_->setVisible(false);
        screen->addChild(fantasyAct_, kFantasyZOrder);
        LayoutUtil::layoutParentCenter(fantasyAct_, 0, kFantasyOffsetY);
    }
}

// Needs the mask, which showResult has checked before its first call.
void GameAccountManager::at(float t, void (GameAccountManager::*step)())
{
    delayed(blackMask_, t, [this, step] { (this->*step)(); });
}

// t is the running start time. With a foul and two transfers, the foul marks show at the value of
// getActLeftTime, the first pair FOUL_SHOW_TIME later and the second pair one getCompareTime after
// that. Nothing waits for a step to report its end, so these sums alone keep the steps apart.
void GameAccountManager::showResult()
{
    accounting_ = true;
    const ResultRecord* record = ResultRecordModel::getInstance()->getLastHandResultRecord();
    if (blackMask_ == nullptr || record == nullptr) {
        // Nothing to play on: the waiting seat changes must not wait for ever.
        accountFinish();
        return;
    }
    float t = PokerTypeActManager::getInstance()->getActLeftTime();
    at(t, &GameAccountManager::setOtherPlayerFantasyMark);
    at(t, &GameAccountManager::hideUserFantasyMark);
    if (hasFoul(record)) {
        at(t, &GameAccountManager::showFoul);
        // One pause is enough for several fouls, because showFoul marks them all in the same step.
        t += Constants::FOUL_SHOW_TIME;
    }
    for (const AccountData& account : record->getAccountOrder()) {
        const int from = account.getFromSeat();
        const int to = account.getToSeat();
        delayed(blackMask_, t, [this, from, to] { compareData(from, to); });
        t += getCompareTime(from, to);
    }
    at(t, &GameAccountManager::allDownToSeat);
    if (userIsFantasy()) {
        // playFantasyAct falls back to the mask in the same way, so a missing animation still gets
        // its step and its time slot.
        engine::Node* runner = fantasyAct_ != nullptr ? static_cast<engine::Node*>(fantasyAct_) : blackMask_;
        delayed(runner, t, [this] { playFantasyAct(); });
        t += Constants::FANTASY_ACT_TIME;
    }
    at(t, &GameAccountManager::accountFinish);
}

// Must add up to what compare really plays: its delay d, then the rise, pause and flight of the
// badge when chips move, then AFTER_COMPARE_ACT_TIME as a gap before the next pair. Change one
// without the other and pairs overlap or stall. A missing result gives 0, matching compare, which
// then returns without showing anything.
float GameAccountManager::getCompareTime(int from, int to) const
{
    // A pair whose player left before the result has nothing stored to show.
    const PlayerResultData* fromEntry = entry(from);
    if (fromEntry == nullptr || entry(to) == nullptr) {
        return 0;
    }
    const SingleCompareResuleData a = fromEntry->getCompareScore(to);
    float time = Constants::ROW_WIN_SPACE_TIME + Constants::ROW_WIN_SPACE_TIME + Constants::ROW_WIN_SHOW_TIME +
                 Constants::BEFORE_COMPARE_ACT_TIME + Constants::AFTER_COMPARE_ACT_TIME;
    if (a.getScore() != 0) {
        time += Constants::GIVE_COIN_NODE_MOVE_TIME + Constants::GIVE_COIN_NODE_MOVE_UP_TIME +
                Constants::GIVE_COIN_NODE_MOVE_UP_DELAY_TIME;
    }
    if (a.getAllWinScore() != 0) {
        time += Constants::SCOOP_SHOW_TIME;
    }
    return time;
}

// The two seats of a pair get opposite values: 0 against 1 gives 1 and 0, 0 against 2 gives 1 and
// 0, and 1 against 2 gives 0 and 1. Seat 2 is the one whose value depends on its opponent.
int GameAccountManager::getRowWinSides(int seat, int other)
{
    if (seat == 0) {
        return 1;
    }
    if (seat == 1) {
        return 0;
    }
    return other == 1 ? 1 : 0;
}

bool GameAccountManager::hasFoul(const ResultRecord* record)
{
    if (record == nullptr) {
        return false;
    }
    for (const PlayerResultData* result : record->getPlayerResults()) {
        if (result->getGameResult().getIsFoul()) {
            return true;
        }
    }
    return false;
}

// The Fantasyland flag is ignored when the game type is 2, and a seat with no stored result counts
// as not in Fantasyland.
bool GameAccountManager::isFantasy(int seat) const
{
    const PlayerResultData* result = entry(seat);
    return result != nullptr && result->getGameResult().getIsFantasy() &&
           GameDeskModel::getInstance()->getGameType() != kGameTypeFourteen;
}

// Stricter than isFantasy for seat 2: the user must also have played the last hand, so one who sat
// it out does not get the animation for a result stored at that seat.
bool GameAccountManager::userIsFantasy() const
{
    const Player* user = PlayerModel::getInstance()->getUser();
    return entry(kUserSeat) != nullptr && user != nullptr && user->getHasPlayLastHand() && isFantasy(kUserSeat);
}

void GameAccountManager::setOtherPlayerFantasyMark()
{
    for (int seat = 0; seat < kUserSeat; ++seat) {
        showFantasyMark(seat, isFantasy(seat));
    }
    const Player* user = PlayerModel::getInstance()->getUser();
    if (user != nullptr && !user->getHasPlayLastHand()) {
        showFantasyMark(kUserSeat, isFantasy(kUserSeat));
    }
}

void GameAccountManager::hideUserFantasyMark()
{
    if (!userIsFantasy()) {
        showFantasyMark(kUserSeat, false);
    }
}

void GameAccountManager::showFantasyMark(int seat, bool on)
{
    if (SeatBoard* slots = board(seat)) {
        slots->setFrame(on);
    }
}

void GameAccountManager::showFoul()
{
    // This step runs some time after showResult, so the record is fetched and tested again instead
    // of being carried over.
    const ResultRecord* record = ResultRecordModel::getInstance()->getLastHandResultRecord();
    if (record == nullptr) {
        return;
    }
    for (const PlayerResultData* result : record->getPlayerResults()) {
        SeatBoard* slots = board(result->getSeat());
        if (result->getGameResult().getIsFoul() && slots != nullptr) {
            slots->showFoul();
        }
    }
}

void GameAccountManager::compareData(int from, int to) { compare(from, to); }

// The order matters: upToCompare clears row scores and scoops, so it has to come before showRowWin
// and showScoop, or the new ones would be wiped. The result is read from both sides, a as the from
// seat has it and b as the to seat has it.
void GameAccountManager::compare(int from, int to)
{
    const PlayerResultData* fromEntry = entry(from);
    const PlayerResultData* toEntry = entry(to);
    if (fromEntry == nullptr || toEntry == nullptr) {
        engine::Log::print("GameAccountManager: no stored result for seat %d, the pair %d-%d is not shown",
                           fromEntry == nullptr ? from : to, from, to);
        return;
    }
    showBlackMask();
    // The seat numbers add up to 3, so this is the seat left over: for 0 and 2 it is 3 - 0 - 2 =
    // 1. The previous pair may have raised it, so it is lowered again.
    downToSeat(3 - from - to);
    upToCompare(from);
    upToCompare(to);
    const SingleCompareResuleData a = fromEntry->getCompareScore(to);
    const SingleCompareResuleData b = toEntry->getCompareScore(from);
    SeatBoard* fromBoard = board(from);
    SeatBoard* toBoard = board(to);
    if (fromBoard != nullptr) {
        fromBoard->showRowWin(a.getTopScore(), a.getMiddleScore(), a.getBottomScore(),
                              Constants::BEFORE_COMPARE_ACT_TIME, getRowWinSides(from, to));
    }
    if (toBoard != nullptr) {
        toBoard->showRowWin(b.getTopScore(), b.getMiddleScore(), b.getBottomScore(),
                            Constants::BEFORE_COMPARE_ACT_TIME, getRowWinSides(to, from));
    }
    // d is counted from the start of this pair and marks when the rows are done: the lead-in, two
    // gaps between three rows, and the display time. A scoop shows at that moment and pushes the
    // chips back by SCOOP_SHOW_TIME.
    float d = Constants::BEFORE_COMPARE_ACT_TIME + Constants::ROW_WIN_SPACE_TIME + Constants::ROW_WIN_SPACE_TIME +
              Constants::ROW_WIN_SHOW_TIME;
    if (a.getAllWinScore() != 0) {
        if (fromBoard != nullptr) {
            fromBoard->showScoop(a.getAllWinScore(), d);
        }
        if (toBoard != nullptr) {
            toBoard->showScoop(b.getAllWinScore(), d);
        }
        d += Constants::SCOOP_SHOW_TIME;
    }
    SeatPlayer* fromSeat = seatNode(from);
    // A level pair moves no chips. The from seat merely carries the delay, whichever side loses,
    // and stopAccount can cancel it there.
    if (a.getScore() == 0 || fromSeat == nullptr) {
        return;
    }
    // The score is the from seat's and zero was ruled out above, so below 1 means negative. With
    // from 0 and to 2, a score of -6 makes 0 the loser, 2 the winner and 6 the amount; +6 swaps
    // the two seats.
    const int loser = a.getScore() < 1 ? from : to;
    const int winner = loser == from ? to : from;
    const int amount = std::abs(a.getScore());
    const int64_t loserCoin = std::llabs(a.getCoinNum());
    const int64_t winnerCoin = std::llabs(b.getCoinNum());
    delayed(fromSeat, d, [this, loser, winner, amount, loserCoin, winnerCoin] {
        giveCoinData(loser, winner, amount, loserCoin, winnerCoin);
    });
}

// Also clears what an earlier pair left on the seat, since one player can take part in two
// comparisons in a row.
void GameAccountManager::upToCompare(int seat)
{
    if (SeatBoard* slots = board(seat)) {
        setZOrder(slots, kCompareZOrder);
        slots->hideRowWin();
        slots->hideScoop();
    }
    if (SeatPlayer* node = seatNode(seat)) {
        setZOrder(node, kCompareZOrder);
        node->hideAccount();
    }
}

void GameAccountManager::downToSeat(int seat)
{
    if (SeatPlayer* node = seatNode(seat)) {
        setZOrder(node, 0);
        node->hideAccount();
    }
    if (SeatBoard* slots = board(seat)) {
        setZOrder(slots, 0);
        slots->hideRowWin();
        slots->hideScoop();
    }
}

void GameAccountManager::allDownToSeat()
{
    hideBlackMask();
    for (int seat = 0; seat < kSeats; ++seat) {
        downToSeat(seat);
    }
}

void GameAccountManager::showBlackMask()
{
    // A mask that is already up is left alone, so a second pair does not restart the fade from
    // clear.
    if (blackMask_ == nullptr || blackMask_->isVisible()) {
        return;
    }
    blackMask_->setOpacity(0);
    blackMask_->setVisible(true);
    blackMask_->runAction(engine::FadeTo::create(Constants::BLACK_MASK_SHOW_TIME, kMaskOpacity));
}

// The mask has to stay visible while it fades, so hiding it is left to a callback at the end.
void GameAccountManager::hideBlackMask()
{
    if (blackMask_ == nullptr || !blackMask_->isVisible()) {
        return;
    }
    blackMask_->runAction(engine::Sequence::create(engine::FadeTo::create(Constants::BLACK_MASK_SHOW_TIME, 0),
                                                   engine::CallFunc::create([this] { hideBlackMaskFinish(); })));
}

void GameAccountManager::hideBlackMaskFinish()
{
    if (blackMask_ != nullptr) {
        blackMask_->setVisible(false);
    }
}

void GameAccountManager::giveCoinData(int loser, int winner, int amount, int64_t loserCoin, int64_t winnerCoin)
{
    giveCoin(loser, winner, amount, loserCoin, winnerCoin);
}

// The values arrive as magnitudes, and the loser's minus is applied here. The loser's count falls
// as the badge sets off; the winner's changes in giveCoinFinish, when the badge lands. If either
// seat node is missing the transfer is not shown at all.
void GameAccountManager::giveCoin(int loser, int winner, int amount, int64_t loserCoin, int64_t winnerCoin)
{
    SeatPlayer* loserNode = seatNode(loser);
    SeatPlayer* winnerNode = seatNode(winner);
    if (loserNode == nullptr || winnerNode == nullptr) {
        return;
    }
    winnerNode->showLight();
    winnerNode->showScore(amount);
    loserNode->showScore(-amount);
    loserNode->changeCoinNum(-loserCoin, false);
    if (giveCoinNode_ == nullptr) {
        return;
    }
    giveCoinNode_->setCoin(winnerCoin);
    giveCoinNode_->setVisible(true);
    // MoveBy is relative, so the badge must be placed at the loser before the sequence starts. One
    // badge serves each transfer in turn, and getCompareTime leaves room for a flight to land
    // before the next pair begins.
    giveCoinNode_->setPosition(loserNode->getCoinPoint());
    giveCoinNode_->runAction(engine::Sequence::create(
        engine::MoveBy::create(Constants::GIVE_COIN_NODE_MOVE_UP_TIME, engine::Vec2(0, kBadgeRise)),
        engine::DelayTime::create(Constants::GIVE_COIN_NODE_MOVE_UP_DELAY_TIME),
        engine::EaseExponentialInOut::create(
            engine::MoveTo::create(Constants::GIVE_COIN_NODE_MOVE_TIME, winnerNode->getCoinPoint())),
        engine::CallFunc::create([this, winner, winnerCoin] { giveCoinFinish(winner, winnerCoin); })));
    // Runs beside the sequence and ends with its pause, so the sound starts as the badge leaves
    // for the winner.
    delayed(giveCoinNode_, Constants::GIVE_COIN_NODE_MOVE_UP_TIME + Constants::GIVE_COIN_NODE_MOVE_UP_DELAY_TIME,
            [this] { playGiveCoinSound(); });
}

void GameAccountManager::playGiveCoinSound()
{
    AudioManager::getInstance()->playSound(TextureConstants::sound::COIN_MOVE, false);
}

void GameAccountManager::giveCoinFinish(int winner, int64_t winnerCoin)
{
    if (giveCoinNode_ != nullptr) {
        giveCoinNode_->setVisible(false);
    }
    if (SeatPlayer* node = seatNode(winner)) {
        node->changeCoinNum(winnerCoin, true);
    }
}

void GameAccountManager::playFantasyAct()
{
    AudioManager::getInstance()->playSound(TextureConstants::sound::FANTASY, false);
    engine::Node* runner = blackMask_;
    if (fantasyAct_ != nullptr) {
        fantasyAct_->setVisible(true);
        fantasyAct_->getAnimation()->play(kFantasyMovement);
        runner = fantasyAct_;
    }
    // The wait equals the slot showResult reserves for the animation; at its end the animation is
    // hidden and the user's frame is turned on.
    delayed(runner, Constants::FANTASY_ACT_TIME, [this] { playFantasyFinish(); });
}

void GameAccountManager::playFantasyFinish()
{
    if (fantasyAct_ != nullptr) {
        fantasyAct_->setVisible(false);
    }
    showFantasyMark(kUserSeat, true);
}

void GameAccountManager::accountFinish()
{
    // Cleared before the controller is called, so that code run from there and asking
    // getAccounting gets false.
    accounting_ = false;
    TableControl::get()->accountFinish();
}

// Does nothing unless a run is on, since stopAllActions would also end seat and board actions that
// this class did not start. The controller's accountFinish is not called, because its queued step
// ends with the mask's actions.
void GameAccountManager::stopAccount()
{
    if (!accounting_) {
        return;
    }
    for (engine::Node* node : {static_cast<engine::Node*>(blackMask_), static_cast<engine::Node*>(giveCoinNode_),
                               static_cast<engine::Node*>(fantasyAct_)}) {
        if (node != nullptr) {
            node->stopAllActions();
            // With the mask hidden here, the hideBlackMask inside allDownToSeat returns at once
            // and no new fade starts after the stop.
            node->setVisible(false);
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (SeatPlayer* node = seatNode(seat)) {
            node->stopAllActions();
        }
        if (SeatBoard* slots = board(seat)) {
            slots->stopAllActions();
        }
    }
    allDownToSeat();
    accounting_ = false;
}

// Forgets the nodes without stopping or deleting them. To cut a run short, call stopAccount first:
// afterwards the flag is false and the pointers are gone, so it would do nothing.
void GameAccountManager::quit()
{
    accounting_ = false;
    blackMask_ = nullptr;
    giveCoinNode_ = nullptr;
    fantasyAct_ = nullptr;
    playerNodes_.clear();
    slotsNodes_.clear();
}

// Gives null for a seat out of range, which covers each seat before the boards are set and after
// quit, when the vector is empty.
SeatBoard* GameAccountManager::board(int seat) const
{
    return seat >= 0 && static_cast<size_t>(seat) < slotsNodes_.size() ? slotsNodes_[seat] : nullptr;
}

SeatPlayer* GameAccountManager::seatNode(int seat) const
{
    return seat >= 0 && static_cast<size_t>(seat) < playerNodes_.size() ? playerNodes_[seat] : nullptr;
}

void GameAccountManager::setZOrder(engine::Node* node, int z)
{
    // A node with a parent is reordered through it, so its place among its siblings follows;
    // without one there is just its own value to set.
    if (node->getParent() != nullptr) {
        node->getParent()->reorderChild(node, z);
    } else {
        node->setLocalZOrder(z);
    }
}
