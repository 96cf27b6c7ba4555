/*
 * Plays hands by touch, at most one tap or drag per call of step, and takes pictures on the way. A
 * new five-card deal or a ready Fantasyland layer starts a hand and notes the number of result
 * records; once that number grows, finish pictures the result and scoring and counts the hand. The
 * clock spaces the touches, so each call looks at the table afresh and picks the next move from
 * what it finds.
 */
#include "HandPlayer.h"

#include "PlayClock.h"
#include "PlayPictures.h"
#include "PlayScreens.h"
#include "PlayTouch.h"
#include "common/BaseButton.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "model/ResultRecordModel.h"
#include "utils/PokerUtil.h"

#include <vector>

namespace {

constexpr float kResultShotAfter = 2.5f;
constexpr float kScoringShotEvery = 1.5f;
// An upper limit: scoring that ends sooner gives fewer pictures.
constexpr int kScoringShots = 4;
constexpr int kUserClientSeat = 2; // the user's board, at the bottom of the table
// A simple plan a newcomer might follow: the bottom row first, then the middle, then the top.
const int kFillOrder[] = {8, 9, 10, 11, 12, 3, 4, 5, 6, 7, 0, 1, 2};
const int kFantasyRows[] = {ROW_BOTTOM, ROW_MIDDLE, ROW_TOP};

size_t resultCount() {
    return ResultRecordModel::getInstance()->getResultRecords().size();
}

} // namespace

HandPlayer::HandPlayer(int hands, PlayClock& clock, PlayPictures& pictures)
    : hands_(hands), clock_(clock), pictures_(pictures) {}

// A finished hand is handled before anything else, so no cards are touched until finish has closed
// it. With hands_ at 2, the first close gives Playing and the second AllPlayed, which is returned
// only by the call that closes the hand.
HandPlayer::Progress HandPlayer::step(MainGameLayer& screen) {
    if (handFinished()) {
        return finish() && handsPlayed_ >= hands_ ? Progress::AllPlayed : Progress::Playing;
    }
    if (screen.isFantasyVisible()) {
        arrangeFantasy(screen);
        return Progress::Playing;
    }
    if (!screen.getCanOperate()) {
        return Progress::Playing;
    }
    return arrange(screen) ? Progress::Playing : Progress::Stuck;
}

bool HandPlayer::handFinished() const {
    return handRunning_ && resultCount() > recordsAtStart_;
}

// Counts from 1: handsPlayed_ is still 0 during the first hand, giving "hand-1".
std::string HandPlayer::handName() const {
    return "hand-" + std::to_string(handsPlayed_ + 1);
}

// Called on each step until it returns true, which it does once per hand.
bool HandPlayer::finish() {
    if (!resultShot_ && clock_.after(kResultShotAfter)) {
        pictures_.shoot(handName() + "-result");
        resultShot_ = true;
        scoringShots_ = 0;
        clock_.restartAction();
    }
    // The scoring goes on row by row: a few more pictures of it.
    if (resultShot_ && scoringShots_ < kScoringShots && clock_.after(kScoringShotEvery) &&
        GameAccountManager::getInstance()->getAccounting()) {
        pictures_.shoot(handName() + "-scoring-" + std::to_string(++scoringShots_));
        clock_.restartAction();
    }
    // The hand stays open until its result picture is taken, even when no accounting is running.
    if (!resultShot_ || GameAccountManager::getInstance()->getAccounting()) {
        return false;
    }
    handRunning_ = false;
    ++handsPlayed_;
    clock_.restartStage();
    return true;
}

// False only when no card in hand could be given a free cell; waiting counts as true.
bool HandPlayer::arrange(MainGameLayer& screen) {
    const std::vector<PokerNode*>& cards = screen.getUserPokers();
    // The faces in list order identify a deal: type 2 with number 14 adds "214 ". Positions are
    // left out, so placing a card does not by itself look like a new deal.
    std::string dealt;
    for (const PokerNode* card : cards) {
        const Poker face = card->getPokerData();
        dealt += std::to_string(face.getType() * 100 + face.getNum()) + " ";
    }
    if (dealt != lastDeal_) {
        lastDeal_ = dealt;
        if (cards.size() == 5) {
            round_ = 1; // five cards start a hand
            recordsAtStart_ = resultCount();
            handRunning_ = true;
            resultShot_ = false;
            clock_.restartStage();
        } else {
            ++round_;
        }
        // Marking the other rounds as already pictured limits the pictures to rounds 1 and 3.
        shotThisRound_ = round_ != 1 && round_ != 3;
        clock_.restartAction();
    }
    // Each touch waits for the last one's card to settle; one that did not take is tried again.
    if (!clock_.after(PlayClock::kSettle)) {
        return true;
    }
    if (!shotThisRound_) {
        pictures_.shoot(handName() + "-round-" + std::to_string(round_));
        shotThisRound_ = true;
    }
    clock_.restartAction();
    const BoardArrangement& hand = screen.getArrangement();
    // All five cards of the first deal are placed, but only two of each later one.
    const int wanted = cards.size() == 5 ? 5 : 2;
    if (hand.placedCount() >= wanted) {
        BaseButton* ok = GameButtonManager::getInstance()->getOkBtn();
        if (PlayScreens::onScreen(ok) && ok->isEnabled()) {
            PlayTouch::tap(ok); // the card left in hand goes to the discard
        }
        return true;
    }
    const PokerSlotsNode* board = screen.getPokerSlotsNode(kUserClientSeat);
    // One drag per call: the first card not on the board goes to the first free cell. A cell is
    // taken if the board shows a card there or this round's arrangement holds one; with 8 and 9
    // taken, the card goes to 10.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (BoardArrangement::onBoard(cards[i]->getPos())) {
            continue;
        }
        for (int cell : kFillOrder) {
            if (!board->pokerIsVisible(cell) && hand.cardAt(cell) < 0) {
                PlayTouch::drag(screen.convertToWorldSpace(cards[i]->getPosition()),
                                screen.convertToWorldSpace(screen.getCellPoint(cell)));
                return true;
            }
        }
    }
    return false;
}

// Fourteen cards: the bottom row first, then the middle, then the top, each from the first cards of
// the sorted hand; OK once the board is full.
void HandPlayer::arrangeFantasy(MainGameLayer& screen) {
    FantasyLayer* layer = screen.getFantasyLayer();
    if (!clock_.after(PlayClock::kSettle) || layer == nullptr || !layer->isReady()) {
        return;
    }
    clock_.restartAction();
    // The first step with the layer ready starts the hand, as a five-card deal does in arrange.
    if (!handRunning_) {
        recordsAtStart_ = resultCount();
        handRunning_ = true;
        resultShot_ = false;
        pictures_.shoot(handName() + "-fantasyland");
    }
    const FantasyArrangement& board = layer->getArrangement();
    if (board.isOkEnabled()) {
        PlayTouch::tap(layer->getOkButton());
        return;
    }
    // Only the first row with room is worked on, since each path past the capacity check returns.
    for (int row : kFantasyRows) {
        const size_t capacity = row == ROW_TOP ? 3 : 5;
        if (board.getRow(row).size() >= capacity) {
            continue;
        }
        // The row is put down only when exactly as many cards are raised as it holds.
        if (board.isPutEnabled(row) && static_cast<size_t>(board.getUpPokerNum()) == capacity) {
            PlayTouch::tap(layer->getPutButtons()[row]);
            return;
        }
        // Lower what is raised, then raise the first cards of the hand.
        const std::vector<int>& stages = board.getStages();
        // For the top row, with cards 0 and 4 raised, one call lowers 4 and the next two raise 1
        // and 2; the row can then be put.
        for (size_t i = 0; i < stages.size(); ++i) {
            if (stages[i] == FantasyArrangement::STAGE_UP &&
                (i >= capacity || board.getUpPokerNum() > static_cast<int>(capacity))) {
                PlayTouch::tap(layer->getPokerButtons()[i]);
                return;
            }
        }
        for (size_t i = 0; i < stages.size() && i < capacity; ++i) {
            if (stages[i] != FantasyArrangement::STAGE_UP) {
                PlayTouch::tap(layer->getPokerButtons()[i]);
                return;
            }
        }
        // The right cards are raised but the row cannot be put yet, so a later step looks again.
        return;
    }
}
