/*
 * Plays the lessons on the table as chains of delayed steps: deal a turn, reveal the opponent's
 * cards, hand the user cards to drag, then score. A turn runs playTurn, showLeftPokers,
 * dealToUser, showHandCards and startMoving, and from there update and the touch handlers take
 * over. They share isWaiting_, isDragArmed_ and isDragging_, which let one card move at a time:
 * update arms it, onTouchBegan grabs it, onTouchEnded sends it to its cell, and moveEndCallback
 * asks for the next one or enables the OK button. setUp must come first, since the steps use its
 * pointers unchecked.
 */
#include "tutorial/TutorialSteps.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseExponentialOut.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/MoveTo.h"
#include "engine/Place.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "gamedialog/ResultDetailDialog.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "model/ResultRecord.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "tutorial/ArrowNode.h"
#include "tutorial/TutorialFantasyLayer.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialSendPokerNode.h"
#include "tutorial/TutorialSettlement.h"
#include "tutorial/TutorialTable.h"
#include "tutorial/TutorialTipNode.h"
#include "tutorial/TutorialType.h"
#include "utils/AudioManager.h"

namespace {

namespace sound = TextureConstants::sound;
using engine::Vec2;

constexpr int kRowTop = 0;
constexpr int kRowMiddle = 1;
constexpr int kRowBottom = 2;
// Out of 255, so the folded card darkens by about a quarter.
constexpr uint8_t kFoldShadeOpacity = 63;
constexpr float kFoldScale = 0.64f;
constexpr float kTurnTime = 20;
// Added on top of the flight time of the dealt cards before the opponent's cards are shown.
constexpr float kLeftShowWait = 3.0f;
constexpr float kStepGap = 0.5f;
constexpr float kPlaceWait = 0.5f;
constexpr float kLabelDelay = 1.0f;
constexpr float kCenterLabelDelay = 1.8f;
constexpr float kResultLabelDelay = 0.6f;
constexpr float kResultCoinDelay = 1.1f;
constexpr float kDetailArrowDelay = 1.0f;
constexpr float kArrowGap = 20;
constexpr const char* kPlay = "play";

// Keeps a node's visual placement while turning it: the offset from its bounding box to its position.
Vec2 boxOffset(engine::Node* node, float x, float y)
{
    // Adding the result to a wanted point gives the position that puts that spot of the box there.
    // A node at (50, 50) with a 20 by 40 box from (40, 30) has its bottom centre at (50, 30), so
    // the offset for (0.5, 0) is (0, 20).
    const engine::Rect box = node->getBoundingBox();
    return node->getPosition() - Vec2(box.getMinX() + box.size.width * x, box.getMinY() + box.size.height * y);
}

// The point at a fraction of the node's box, in its parent's space: (0.5, 1) is the middle of the
// top edge and (1, 0.5) the middle of the right edge.
Vec2 boxPoint(engine::Node* node, float x, float y)
{
    const engine::Rect box = node->getBoundingBox();
    return Vec2(box.getMinX() + box.size.width * x, box.getMinY() + box.size.height * y);
}

} // namespace

void TutorialSteps::setUp(BaseDialog* dialog, TutorialTable* table, TutorialSettlement* settlement,
                          Callbacks callbacks)
{
    dialog_ = dialog;
    table_ = table;
    settlement_ = settlement;
    callbacks_ = std::move(callbacks);
}

// Leaving isWaiting_ true keeps update idle until startMoving or moveEndCallback clears it. Steps
// already queued on the dialog are not cancelled here.
void TutorialSteps::reset()
{
    isWaiting_ = true;
    curCard_ = nullptr;
    needPlaceNum_ = 0;
    placedNum_ = 0;
    isDragArmed_ = false;
    isDragging_ = false;
}

// The queued step runs on the dialog and usually captures this object, so the dialog's actions
// must be stopped before this object goes away.
void TutorialSteps::after(float delay, std::function<void()> step)
{
    dialog_->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

// ---- the board lessons (steps 2 to 4) ----

void TutorialSteps::showDemoBoard()
{
    for (Poker card : TutorialScript::demoBoard()) {
        table_->boards[TutorialTable::USER_BOARD]->showPoker(card, true, false, false);
    }
    // A label's blink takes 0.3 + 0.2 + 0.3 = 0.8 seconds, so these delays run them one after
    // another from the bottom: bottom at 0, middle at 0.8, top at 1.6.
    const float delays[PokerSlotsNode::ROW_COUNT] = {1.6f, 0.8f, 0};
    for (int row = 0; row < PokerSlotsNode::ROW_COUNT; ++row) {
        engine::Sprite* label = table_->rowLabels[size_t(row)];
        // A blink left from an earlier showing would fight over the opacity with the new one.
        label->stopAllActions();
        label->setOpacity(0);
        label->setVisible(true);
        label->runAction(engine::Sequence::create(engine::DelayTime::create(delays[row]), engine::FadeIn::create(0.3f),
                                                  engine::FadeOut::create(0.2f), engine::FadeIn::create(0.3f)));
    }
}

// Shows how moving the ace from cell 7 in the middle row to cell 2 in the top row fouls the board.
// The demo card plays the ace on its way while the guiding hand follows the same path.
void TutorialSteps::showSwapDemo()
{
    for (engine::Sprite* label : table_->rowLabels) {
        label->stopAllActions();
        label->setVisible(false);
    }
    const Vec2 from = table_->getPokerButtomNodePosition(TutorialTable::USER_BOARD, 7);
    const Vec2 to = table_->getPokerButtomNodePosition(TutorialTable::USER_BOARD, 2);
    table_->demoCard->setPokerInfo(Poker(1, 14, 7));
    table_->demoCard->setPosition(from);
    table_->demoCard->setVisible(true);
    table_->guidanceHand->setPosition(from);
    table_->guidanceHand->setVisible(true);
    // The demo card now stands in for this ace, so the board's own copy is hidden to avoid showing
    // it twice.
    table_->boards[TutorialTable::USER_BOARD]->hidePoker(7);
    if (PokerNode* queen = table_->boards[TutorialTable::USER_BOARD]->getPokerNode(2)) {
        queen->setOperable(true);
    }
    table_->guidanceHand->runAction(
        engine::Sequence::create(engine::DelayTime::create(1), engine::MoveTo::create(1, to)));
    // After 1 second of rest and 1 second of travel, the board takes over with the two cards
    // exchanged, and the foul shows half a second later. The sequence runs on the demo card, not
    // the dialog, so clearDemo has to stop that node to cancel it.
    table_->demoCard->runAction(engine::Sequence::create(
        engine::DelayTime::create(1), engine::MoveTo::create(1, to), engine::CallFunc::create([this] {
            table_->demoCard->setVisible(false);
            table_->guidanceHand->setVisible(false);
            Poker queen(3, 12, 7);
            Poker ace(1, 14, 2);
            table_->boards[TutorialTable::USER_BOARD]->showPoker(queen, true, false, false);
            table_->boards[TutorialTable::USER_BOARD]->showPoker(ace, true, false, false);
        }),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] { table_->boards[TutorialTable::USER_BOARD]->showFoul(); })));
}

void TutorialSteps::clearDemo()
{
    PokerSlotsNode* board = table_->boards[TutorialTable::USER_BOARD];
    board->stopAllActions();
    board->hideAllPoker();
    board->hideFoul();
    table_->demoCard->stopAllActions();
    table_->demoCard->setVisible(false);
    table_->guidanceHand->stopAllActions();
    table_->guidanceHand->setVisible(false);
}

// ---- the Pineapple hand (steps 7 to 12) ----

void TutorialSteps::playTurn(int turn)
{
    const TutorialScript::Turn& script = TutorialScript::turns()[size_t(turn)];
    // The card left over from a three-card turn is folded when the next turn begins. Turn 0 leaves
    // none over, so the first fold, for turn 1, comes at turn 2; showCenterAnimation folds the
    // last one.
    if (turn >= 2) {
        playAbondonPokerAct();
    }
    table_->seats[TutorialTable::OPPONENT_SEAT]->startCountDown(kTurnTime, kTurnTime);
    if (turn == 0) {
        table_->okBtn->setVisible(true);
    }
    // Stays disabled until moveEndCallback has seen the turn's last card placed.
    table_->okBtn->setEnabled(false);
    table_->tipNode->setVisible(false);
    curPokers_ = script.opponent;
    std::vector<Vec2> targets;
    for (const Poker& card : curPokers_) {
        targets.push_back(table_->getPokerButtomNodePosition(TutorialTable::LEFT_BOARD, card.getPos()));
    }
    const int dealt = turn == 0 ? TutorialTable::HAND_CARD_COUNT : 3;
    table_->sendNode->sendPokerToLeft(dealt, targets);
    // Running time from the start of the turn, to which the later steps add. With an effect, the
    // user's deal comes 1 second after the opponent's cards are shown, otherwise half a second
    // after.
    float at = float(dealt) * Constants::SEND_POKER_SPACE_TIME + Constants::MOVE_POKER_TO_POS_TIME + kLeftShowWait;
    // Copied into the step, which runs long after this method has returned.
    const std::vector<Poker> opponent = script.opponent;
    after(at, [this, opponent] { showLeftPokers(opponent); });
    if (script.hasEffect) {
        at += kStepGap;
        const TutorialScript::OpponentEffect effect = script.effect;
        after(at, [this, effect] {
            table_->boards[TutorialTable::LEFT_BOARD]->playPokerTypeAct(effect.row, effect.level);
            table_->boards[TutorialTable::LEFT_BOARD]->playPokerTypeNode(effect.row, effect.category, effect.points,
                                                                         kLabelDelay);
        });
    }
    at += kStepGap;
    const std::vector<Poker> user = script.user;
    after(at, [this, user, turn] { dealToUser(user, turn == 0); });
}

void TutorialSteps::showLeftPokers(const std::vector<Poker>& cards)
{
    std::vector<Poker> shown = cards;
    table_->boards[TutorialTable::LEFT_BOARD]->showPoker(shown, true, true, false);
    table_->seats[TutorialTable::OPPONENT_SEAT]->stopCountDown();
}

void TutorialSteps::dealToUser(const std::vector<Poker>& cards, bool firstTurn)
{
    table_->seats[TutorialTable::USER_SEAT]->startCountDown(kTurnTime, kTurnTime);
    curPokers_ = cards;
    table_->sendNode->sendPokerToCenter(cards);
    const std::vector<Vec2> places = table_->sendNode->getForMePokerPos();
    // Reuses the same card nodes for each deal, so whatever the last turn left on them, such as
    // running actions, scale and z order, is set back here. Visibility is left to showHandCards,
    // once the dealing animation is over.
    for (size_t i = 0; i < cards.size() && i < table_->handCards.size(); ++i) {
        PokerNode* card = table_->handCards[i];
        card->stopAllActions();
        card->setPokerInfo(cards[i]);
        card->setPokerScale(PokerNode::POKER_SCALE_B);
        card->setOperable(false);
        card->showPokerBack();
        card->setLocalZOrder(1);
        if (i < places.size()) {
            card->setPosition(places[i]);
        }
    }
    // Matches the length of the dealing animation started above; the first turn adds the time of
    // its extra hand animation.
    const float wait = firstTurn ? TutorialTable::HAND_CARD_COUNT * Constants::SEND_POKER_SPACE_TIME + 0.3f +
                                       Constants::FIVE_POKER_ACT_TIME
                                 : 3 * Constants::SEND_POKER_SPACE_TIME + 0.3f;
    after(wait, [this, firstTurn] { showHandCards(firstTurn); });
}

void TutorialSteps::showHandCards(bool firstTurn)
{
    // curPokers_ holds the user's cards here, since dealToUser replaced the opponent's before
    // queuing this step.
    const size_t count = std::min(curPokers_.size(), table_->handCards.size());
    for (size_t i = 0; i < count; ++i) {
        PokerNode* card = table_->handCards[i];
        card->setOperable(true);
        card->setVisible(true);
        if (firstTurn) {
            card->showPokerHand();
        } else {
            card->showPokerBack();
            card->showFlipAnimation();
        }
    }
    // After the first turn the user places two of three cards, and the third stays in the hand to
    // be folded.
    needPlaceNum_ = firstTurn ? TutorialTable::HAND_CARD_COUNT : 2;
    placedNum_ = 0;
    after(kPlaceWait, [this] { startMoving(); });
}

void TutorialSteps::startMoving()
{
    // This is the request that makes the next update pick the first card and arm the drag.
    isWaiting_ = false;
    table_->tipNode->setVisible(true);
}

// Picks the next hand card and points the hand and the blinking frame at its scripted cell.
// placedNum_ rises here, before the drag, so it includes the card in progress. With two to place,
// the calls take cards 0 and 1 and leave it at 1 and then 2.
void TutorialSteps::setMovingNodePoint()
{
    if (placedNum_ >= needPlaceNum_) {
        return;
    }
    curCard_ = table_->handCards[size_t(placedNum_)];
    // Lifts the card over the other hand cards, which lie at 1, while it is dragged.
    curCard_->setLocalZOrder(2);
    const Vec2 target =
        table_->getPokerButtomNodePosition(TutorialTable::USER_BOARD, curCard_->getPokerData().getPos());
    ++placedNum_;
    table_->guidanceHand->stopAllActions();
    // One loop lasts 1.5 seconds. Show is part of it because onTouchBegan hides the hand when the
    // user grabs a card.
    table_->guidanceHand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Place::create(curCard_->getPosition()), engine::Show::create(), engine::DelayTime::create(0.3f),
        engine::MoveTo::create(1.0f, target), engine::DelayTime::create(0.2f))));
    table_->targetFrame->stopAllActions();
    table_->targetFrame->setPosition(target);
    table_->targetFrame->setVisible(true);
    table_->targetFrame->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(0.3f), engine::FadeOut::create(0.3f))));
}

// Swaps the dropped hand card for the same card on the user's board. It then either lets update
// choose the next card or, when the turn is complete, opens the OK button.
void TutorialSteps::moveEndCallback()
{
    Poker card = curCard_->getPokerData();
    table_->boards[TutorialTable::USER_BOARD]->showPoker(card, true, false, true);
    curCard_->setLocalZOrder(1);
    curCard_->setVisible(false);
    table_->targetFrame->stopAllActions();
    table_->targetFrame->setVisible(false);
    isWaiting_ = false;
    // The cleared isWaiting_ above makes the next update arm another card.
    if (placedNum_ < needPlaceNum_) {
        return;
    }
    table_->okBtn->setEnabled(true);
    // No card is left for this turn, so update must stay idle until the next deal.
    isWaiting_ = true;
    // The rotation has to be set before boxOffset, because turning the arrow changes its bounding
    // box.
    table_->arrow->setRotation(0);
    const Vec2 okTop = boxPoint(table_->okBtn, 0.5f, 1);
    table_->arrow->setPosition(okTop + Vec2(0, kArrowGap) + boxOffset(table_->arrow, 0.5f, 0));
    table_->arrow->show();
}

// Sends the leftover hand card to the fold pile, darkening and shrinking it on the way. It must
// finish before the next dealToUser, which stops the card's actions and would drop the callback
// that fills the pile.
void TutorialSteps::playAbondonPokerAct()
{
    PokerNode* card = table_->handCards[TutorialTable::FOLDED_HAND_CARD];
    // Read before the animation, so the pile gets this card whatever the node is set to later.
    const Poker folded = card->getPokerData();
    card->setOperable(false);
    table_->foldShade->stopAllActions();
    // The shade is a child of the card, so its position is in the card's own space and it travels
    // and shrinks with it.
    table_->foldShade->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
    table_->foldShade->setOpacity(0);
    table_->foldShade->runAction(
        engine::Sequence::create(engine::EaseExponentialOut::create(
                                     engine::FadeTo::create(Constants::ABONDON_POKER_MOVE_TIME, kFoldShadeOpacity)),
                                 engine::CallFunc::create([this] { table_->foldShade->setOpacity(0); })));
    card->stopAllActions();
    card->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::Spawn::create(
            engine::MoveTo::create(Constants::ABONDON_POKER_MOVE_TIME, table_->foldPile->getNextPoint()),
            engine::ScaleTo::create(Constants::ABONDON_POKER_MOVE_TIME, kFoldScale))),
        engine::CallFunc::create([this, card, folded] {
            card->setVisible(false);
            // Undoes the shrinking, as the same node is dealt again next turn.
            card->setPokerScale(PokerNode::POKER_SCALE_B);
            table_->foldPile->showAbondonPoker(folded);
        })));
}

// Folds the last leftover card, then labels the top row with 7 points and, 1.8 seconds later, the
// middle row with 8.
void TutorialSteps::showCenterAnimation()
{
    playAbondonPokerAct();
    PokerSlotsNode* board = table_->boards[TutorialTable::USER_BOARD];
    board->playPokerTypeAct(kRowTop, 1);
    board->playPokerTypeNode(kRowTop, 1, 7, kCenterLabelDelay);
    after(kCenterLabelDelay, [board] {
        board->playPokerTypeAct(kRowMiddle, 1);
        board->playPokerTypeNode(kRowMiddle, 5, 8, kCenterLabelDelay);
    });
    table_->tipNode->setVisible(false);
    // 0.5 + 2 x 1.8 = 4.1 seconds, which leaves the middle row's label its full delay before the
    // comparison starts.
    after(POKER_TYPE_INFO_TIME + 2 * kCenterLabelDelay, [this] { settlement_->startCompare(); });
}

void TutorialSteps::showFantasyAnnouncement()
{
    settlement_->hideCompareCoin();
    table_->tipNode->setVisible(false);
    table_->fantasyArmature->setVisible(true);
    table_->fantasyArmature->getAnimation()->play(kPlay);
    AudioManager::getInstance()->playSound(sound::FANTASY);
    // The board's frame and the tip wait for the end of the announcement. The frame stays on until
    // playFantasyCompareCoin or the table's reset turns it off.
    after(Constants::FANTASY_ACT_TIME, [this] {
        table_->boards[TutorialTable::USER_BOARD]->setFrame(true);
        table_->tipNode->setVisible(true);
    });
}

// ---- the Fantasyland announcement and the result detail (steps 16 to 18) ----

void TutorialSteps::showDetailDialog()
{
    // The record is freed when this method returns, so the pointer passed on is valid only during
    // the call.
    const std::unique_ptr<ResultRecord> record = TutorialScript::pineappleRecord();
    table_->resultDetailDialog->setTutorialResult(record.get(), callbacks_.next);
    table_->detailBtn->setEnabled(true);
    // Turned first, then placed with the middle of its left edge 20 to the right of the detail
    // button.
    table_->arrow->setRotation(90);
    const Vec2 detailRight = boxPoint(table_->detailBtn, 1, 0.5f);
    table_->arrow->setPosition(detailRight + Vec2(kArrowGap, 0) + boxOffset(table_->arrow, 0, 0.5f));
    table_->arrow->show();
}

void TutorialSteps::detailBtnCallback()
{
    // Blocks a second press while the dialog is open.
    table_->detailBtn->setEnabled(false);
    table_->tipNode->setVisible(false);
    table_->resultDetailDialog->show();
    // The arrow moves from the detail button to the dialog's top right corner, its box ending 70
    // short of the right edge. It is hidden at once and shown after a second.
    table_->arrow->setRotation(-90);
    const Vec2 corner(dialog_->getAnimationNode()->getContentSize().width - 70,
                      dialog_->getAnimationNode()->getContentSize().height);
    table_->arrow->setPosition(corner + boxOffset(table_->arrow, 1, 1));
    table_->arrow->hide();
    after(kDetailArrowDelay, [this] { table_->arrow->show(); });
}

void TutorialSteps::closeResultDetailDialog()
{
    table_->resultDetailDialog->hide();
    table_->arrow->hide();
    table_->okBtn->setVisible(true);
    table_->okBtn->setEnabled(false);
}

// ---- the Fantasyland hands (steps 18 to 21, 32 to 35) ----

void TutorialSteps::clearForFantasy()
{
    // Ends the result detail part before the boards, the fold pile and the dealt cards are emptied
    // for the next hand.
    closeResultDetailDialog();
    table_->tipNode->setVisible(true);
    table_->boards[TutorialTable::LEFT_BOARD]->hideALl();
    table_->boards[TutorialTable::USER_BOARD]->hideALl();
    table_->foldPile->restart();
    table_->sendNode->fantasyReset();
}

void TutorialSteps::dealFantasyHand()
{
    table_->tipNode->setVisible(false);
    table_->sendNode->sendPokerForFantasy();
    // Waits for 20 cards' worth of dealing time before the layer takes over from the flying cards.
    after(20 * Constants::SEND_POKER_SPACE_TIME, [this] {
        callbacks_.hideGameBackDialog();
        table_->fantasyLayer->initFantasyTutorial(TUTORIAL_TYPE_PINEAPPLE, callbacks_.ok);
        table_->fantasyLayer->setVisible(true);
        table_->tipNode->setVisible(true);
    });
}

void TutorialSteps::dealFantasyLesson()
{
    table_->tipNode->setVisible(false);
    table_->sendNode->sendFantasyPoker();
    const auto confirm = callbacks_.ok;
    table_->fantasyLayer->initFantasyTutorial(TUTORIAL_TYPE_FANTASY, confirm);
    // The confirm callback is held by value, so the delayed step has its own copy.
    after(27 * Constants::SEND_POKER_FANTASY_SPACE_TIME + 0.3f, [this, confirm] {
        callbacks_.hideGameBackDialog();
        table_->fantasyLayer->initFantasyTutorial(TUTORIAL_TYPE_FANTASY, confirm);
        table_->fantasyLayer->setVisible(true);
        table_->tipNode->setVisible(true);
    });
}

// Shows both finished boards, then the labels or the foul after 0.6 seconds and the settlement
// after 1.1.
void TutorialSteps::showFantasyResult()
{
    table_->tipNode->setVisible(true);
    table_->fantasyLayer->setVisible(false);
    std::vector<Poker> user = TutorialScript::pineappleFantasyUser();
    std::vector<Poker> opponent = TutorialScript::pineappleFantasyOpponent();
    table_->boards[TutorialTable::USER_BOARD]->showPoker(user, true, true, false);
    table_->boards[TutorialTable::LEFT_BOARD]->showPoker(opponent, true, false, false);
    table_->foldPile->showAbondonPoker(Poker(3, 3, -1));
    PokerSlotsNode* left = table_->boards[TutorialTable::LEFT_BOARD];
    after(kResultLabelDelay, [left] { left->showFoul(); });
    PokerSlotsNode* mine = table_->boards[TutorialTable::USER_BOARD];
    // The bonuses are 4 + 4 + 2 = 10, and the fouled opponent gets none. Three rows won and the
    // scoop add 6, which makes the 16 settled in playFantasyCompareCoin.
    mine->playPokerTypeNode(kRowBottom, 5, 4, kResultLabelDelay);
    mine->playPokerTypeNode(kRowMiddle, 4, 4, kResultLabelDelay);
    mine->playPokerTypeNode(kRowTop, 1, 2, kResultLabelDelay);
    after(kResultCoinDelay, [this] { playFantasyCompareCoin(); });
}

void TutorialSteps::playFantasyCompareCoin()
{
    // Takes off the frame that showFantasyAnnouncement put on.
    table_->boards[TutorialTable::USER_BOARD]->setFrame(false);
    settlement_->playScoopSettlement(16);
}

void TutorialSteps::fantasyShowResult()
{
    table_->tipNode->setVisible(true);
    table_->fantasyLayer->setVisible(false);
    std::vector<Poker> user = TutorialScript::fantasyLessonUser();
    std::vector<Poker> opponent = TutorialScript::fantasyLessonOpponent();
    table_->boards[TutorialTable::USER_BOARD]->showPoker(user, true, true, false);
    table_->boards[TutorialTable::LEFT_BOARD]->showPoker(opponent, true, false, false);
    PokerSlotsNode* left = table_->boards[TutorialTable::LEFT_BOARD];
    left->playPokerTypeNode(kRowTop, 1, 8, kResultLabelDelay);
    left->playPokerTypeNode(kRowMiddle, 5, 8, kResultLabelDelay);
    left->playPokerTypeNode(kRowBottom, 6, 6, kResultLabelDelay);
    PokerSlotsNode* mine = table_->boards[TutorialTable::USER_BOARD];
    // The user's bonuses are 6 + 12 + 9 = 27 against the opponent's 8 + 8 + 6 = 22. The difference
    // of 5 plus 6 for the scoop gives the 11 settled in fantasyCompareCoin, so changing a label
    // means changing that number too.
    mine->playPokerTypeNode(kRowBottom, 6, 6, kResultLabelDelay);
    mine->playPokerTypeNode(kRowMiddle, 6, 12, kResultLabelDelay);
    mine->playPokerTypeNode(kRowTop, 1, 9, kResultLabelDelay);
    after(kResultCoinDelay, [this] { fantasyCompareCoin(); });
}

void TutorialSteps::fantasyCompareCoin()
{
    settlement_->playScoopSettlement(11);
}

// ---- the guided drag ----

void TutorialSteps::update()
{
    // Works once per request: whoever clears isWaiting_ gets one card armed, and setting it again
    // keeps later frames from skipping ahead to the next card.
    if (!isWaiting_) {
        isDragArmed_ = true;
        setMovingNodePoint();
        isWaiting_ = true;
    }
}

void TutorialSteps::onTouchBegan(const Vec2& local)
{
    isDragging_ = false;
    // The touch is in the space of the card's parent, as is the bounding box. A touch that misses
    // leaves the drag armed and the hand still pointing.
    if (isDragArmed_ && curCard_ != nullptr && curCard_->getBoundingBox().containsPoint(local)) {
        curCard_->setScale(1.0f);
        AudioManager::getInstance()->playSound(sound::POKER_SELECTED);
        table_->arrow->hide();
        table_->guidanceHand->stopAllActions();
        table_->guidanceHand->setVisible(false);
        // Disarmed at once, so the card cannot be grabbed again while it is held or settling into
        // its cell.
        isDragArmed_ = false;
        isDragging_ = true;
    }
}

void TutorialSteps::onTouchMoved(const Vec2& delta)
{
    if (!isDragging_ || curCard_ == nullptr) {
        return;
    }
    curCard_->setPosition(curCard_->getPosition() + delta);
}

// Wherever the card is let go, it glides to the target frame, so the user cannot misplace it.
void TutorialSteps::onTouchEnded()
{
    if (!isDragging_ || curCard_ == nullptr) {
        return;
    }
    // Cleared before the glide, so further moves or a second end of touch have no effect on the
    // card.
    isDragging_ = false;
    AudioManager::getInstance()->playSound(sound::POKER_TO_FRAME);
    // isWaiting_ is still true during this tenth of a second, so curCard_ stays the same until
    // moveEndCallback has used it.
    curCard_->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(0.1f, table_->targetFrame->getPosition()),
                                                       engine::ScaleTo::create(0.1f, PokerNode::POKER_SCALE_B)),
                                 engine::CallFunc::create([this] { moveEndCallback(); })));
}
