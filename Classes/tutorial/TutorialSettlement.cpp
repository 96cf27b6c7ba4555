/*
 * Plays the scoring of a hand that the user wins outright. It runs in two ways: row by row, from
 * startCompare() through compareRow() and markRow() to showScoop(), or all at once through
 * playScoopSettlement(). Both end in playCoinAnimation(), which takes the loser's coins at the
 * start and credits the winner when the coins land. hideCoinAfterGive_ decides whether the display
 * then clears itself. setViews() must come first, since every step works on those views.
 */
#include "tutorial/TutorialSettlement.h"

#include <utility>

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Repeat.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "gamescene/GiveCoinNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialTipNode.h"
#include "utils/AudioManager.h"
#include "utils/PokerRules.h"

namespace {

namespace sound = TextureConstants::sound;
using engine::Vec2;

constexpr int kWin = 1;
constexpr int kLose = -1;
constexpr int kUserSide = 0;
constexpr int kOpponentSide = 1;
constexpr int kScoop = 3;
constexpr int kRowTop = ROW_TOP;
constexpr int kRowBottom = ROW_BOTTOM;
constexpr float kCompareMarkDelay = 3.0f;
constexpr float kCoinRise = 30;
constexpr float kCoinSoundDelay = 1.0f;

} // namespace

void TutorialSettlement::setViews(Views views)
{
    views_ = std::move(views);
}

// Steps queued by after() run on the owner node and are not cancelled here.
void TutorialSettlement::clear()
{
    hideCompareCoin();
    hideCoinAfterGive_ = false;
}

void TutorialSettlement::after(float delay, std::function<void()> step)
{
    views_.owner->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

void TutorialSettlement::showShade()
{
    // An earlier fade is stopped first, so that it cannot go on changing the opacity alongside the
    // new one.
    views_.shade->stopAllActions();
    views_.shade->setOpacity(0);
    views_.shade->setVisible(true);
    views_.shade->runAction(engine::FadeTo::create(Constants::BLACK_MASK_SHOW_TIME, SHADE_OPACITY));
}

void TutorialSettlement::startCompare()
{
    showShade();
    // Comparison starts from the bottom row; the other rows need their own compareRow() calls.
    compareRow(kRowBottom);
}

void TutorialSettlement::compareRow(int row)
{
    views_.tip->setVisible(true);
    const TutorialScript::CompareFrame& frame = TutorialScript::compareFrame(row);
    const std::pair<engine::Scale9Sprite*, bool> frames[] = {{views_.userFrame, true}, {views_.opponentFrame, false}};
    for (const auto& [sprite, user] : frames) {
        sprite->stopAllActions();
        const float width = user ? frame.centerWidth : frame.rightWidth;
        sprite->setPreferredSize(engine::Size(width, sprite->getPreferredSize().height));
        sprite->setPosition(views_.cellPosition(user, frame.cell));
        sprite->setOpacity(0);
        sprite->setVisible(true);
        // Three blinks of 0.5 + 0.5 seconds last 3 seconds, the same as kCompareMarkDelay, so the
        // win and lose marks come as the blinking ends. Change the two together.
        sprite->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f)), 3));
    }
    views_.opponentBoard->showRowWin(row, kLose, kCompareMarkDelay, kOpponentSide);
    views_.userBoard->showRowWin(row, kWin, kCompareMarkDelay, kUserSide);
}

// Marks a row at once, without the blinking frames or the delay of compareRow().
void TutorialSettlement::markRow(int row)
{
    views_.userBoard->showRowWin(row, kWin, 0, kUserSide);
    views_.opponentBoard->showRowWin(row, kLose, 0, kOpponentSide);
}

void TutorialSettlement::showScoop()
{
    markRow(kRowTop);
    for (engine::Scale9Sprite* frame : {views_.userFrame, views_.opponentFrame}) {
        frame->stopAllActions();
        frame->setVisible(false);
    }
    views_.opponentBoard->showScoop(-kScoop, 0);
    views_.userBoard->showScoop(kScoop, 0);
    // The scores, coins and shade stay up after this payment until clear() is called.
    hideCoinAfterGive_ = false;
    // The 19 matches the total in TutorialScript::pineappleRecord().
    after(Constants::SCOOP_SHOW_TIME, [this] { playCoinAnimation(19); });
}

void TutorialSettlement::playCoinAnimation(int points)
{
    // Widened to 64 bits before multiplying, so a large stake cannot overflow an int.
    const int64_t amount = int64_t(points) * STAKE;
    PlayerNode* winner = views_.userSeat;
    PlayerNode* loser = views_.opponentSeat;
    winner->showLight();
    winner->showScore(points);
    loser->showScore(-points);
    loser->changeCoinNum(-amount, false);
    engine::Node* content = views_.content;
    // The coin points are converted into the content node's space because the flying coin node is
    // positioned there.
    const Vec2 from = content->convertToNodeSpace(loser->getCoinPoint());
    const Vec2 to = content->convertToNodeSpace(winner->getCoinPoint());
    // Stopping an earlier flight also drops its closing coinGivenFinish() call, so that payment is
    // not credited twice or late.
    views_.giveCoin->stopAllActions();
    views_.giveCoin->setCoin(amount);
    views_.giveCoin->setPosition(from);
    views_.giveCoin->setVisible(true);
    views_.giveCoin->runAction(engine::Sequence::create(
        engine::MoveBy::create(Constants::GIVE_COIN_NODE_MOVE_UP_TIME, Vec2(0, kCoinRise)),
        engine::DelayTime::create(Constants::GIVE_COIN_NODE_MOVE_UP_DELAY_TIME),
        engine::EaseExponentialInOut::create(engine::MoveTo::create(Constants::GIVE_COIN_NODE_MOVE_TIME, to)),
        engine::CallFunc::create([this, amount] { coinGivenFinish(amount); })));
    after(kCoinSoundDelay, [this] { playGiveCoinSound(); });
}

void TutorialSettlement::playGiveCoinSound()
{
    AudioManager::getInstance()->playSound(sound::COIN_MOVE);
}

void TutorialSettlement::coinGivenFinish(int64_t amount)
{
    views_.giveCoin->setVisible(false);
    views_.userSeat->changeCoinNum(amount, true);
    // Hiding waits until the winner's coins have changed.
    if (hideCoinAfterGive_) {
        hideCompareCoin();
    }
}

void TutorialSettlement::hideCompareCoin()
{
    for (PlayerNode* seat : {views_.opponentSeat, views_.userSeat}) {
        seat->hideAccount();
    }
    views_.giveCoin->stopAllActions();
    views_.giveCoin->setVisible(false);
    views_.shade->stopAllActions();
    views_.shade->setVisible(false);
}

// Marks all three rows, then shows the scoop, then pays. The delays are all measured from this
// call, not chained, so a change to one does not shift the others.
void TutorialSettlement::playScoopSettlement(int points)
{
    showShade();
    const float marks = Constants::ROW_WIN_SPACE_TIME;
    const float scoop =
        3 * Constants::ROW_WIN_SPACE_TIME + Constants::ROW_WIN_SHOW_TIME + Constants::BLACK_MASK_SHOW_TIME;
    views_.userBoard->showRowWin(kWin, kWin, kWin, marks, kUserSide);
    views_.userBoard->showScoop(kScoop, scoop);
    views_.opponentBoard->showRowWin(kLose, kLose, kLose, marks, kOpponentSide);
    views_.opponentBoard->showScoop(-kScoop, scoop);
    // Set before the payment is queued, so that coinGivenFinish() clears the scores and the shade
    // when the coins land.
    hideCoinAfterGive_ = true;
    const float coins = 3 * Constants::ROW_WIN_SPACE_TIME + Constants::SCOOP_SHOW_TIME + 0.3f + 0.1f;
    after(coins, [this, points] { playCoinAnimation(points); });
}
