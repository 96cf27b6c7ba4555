/*
 * Works out which rows of a seat's board have just become complete, scores them and plays their
 * effects one after another on that seat's board. initPokerTypeData must size the tables first,
 * because most calls do nothing until tablesReady holds. checkSpacialType then counts cards,
 * queues the scoring rows and hands the queue to playPokerTypeAct, which schedules the effects and
 * raises actLeftTime_. update runs that time down to zero, and quit empties the tables again.
 */
#include "manager/PokerTypeActManager.h"

#include <algorithm>
#include <utility>

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"
#include "manager/TableControl.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "utils/PokerUtil.h"

namespace {

constexpr int kSeats = 3;
constexpr int kRows = 3;
// Cells of each row: top 0-2, middle 3-7, bottom 8-12.
constexpr int kRowFirst[kRows] = {0, 3, 8};
// A row counts as complete at exactly this many cards, 13 over the three rows.
constexpr int kRowSize[kRows] = {3, 5, 5};
constexpr int kUserSeat = 2;
// Compared with a strict greater-than, so a pair number of 11 stays normal and 12 is already
// special.
constexpr int kPairAboveJacks = 11;

template <typename T>
std::vector<std::vector<T>> table(T value) {
    return std::vector<std::vector<T>>(kSeats, std::vector<T>(kRows, value));
}

bool validSeat(int clientSeat) { return clientSeat >= 0 && clientSeat < kSeats; }

bool inGame() { return TableControl::get()->getInGame(); }

} // namespace

PokerTypeActManager* PokerTypeActManager::getInstance() {
    static PokerTypeActManager instance;
    return &instance;
}

PokerTypeActManager::~PokerTypeActManager() { quit(); }

// Runs the waiting time down and clamps it at exactly 0, which is both the idle state tested first
// and the value readers see once the effects are over.
void PokerTypeActManager::update(float dt) {
    if (actLeftTime_ == 0) {
        return;
    }
    actLeftTime_ -= dt;
    if (actLeftTime_ <= 0) {
        actLeftTime_ = 0;
    }
}

// Gives the tables their three-by-three shape, which tablesReady tests for. The boards are left
// alone, so they may be set before or after this call.
void PokerTypeActManager::initPokerTypeData() {
    hasShowAct_ = table(false);
    hasFinishPutPoker_ = table(false);
    pokerNum_ = table(0);
    playActData_.assign(kSeats, {});
    pokerType_ = table(0);
    typeScore_ = table(0);
    actLeftTime_ = 0;
    scheduleUpdate();
    // The node never enters a scene, so nothing else would resume it and update would not run.
    resume();
}

// Marks the rows that are already complete as shown, so a later checkSpacialType plays no effects
// for them. Incomplete rows become unmarked and can still play when they fill up.
void PokerTypeActManager::setHasShowAct() {
    if (!tablesReady(0)) {
        return;
    }
    refreshHasFinishPutPoker();
    hasShowAct_ = hasFinishPutPoker_;
}

// The boards are borrowed: nothing here deletes them, and quit only drops the pointers.
void PokerTypeActManager::setSeatBoards(std::vector<SeatBoard*> boards) { boards_ = std::move(boards); }

// Handles each completed row once: hasShowAct_ keeps a repeated call from queueing it again. The
// queue is cleared first, so it holds just the rows found by this call, from top to bottom.
void PokerTypeActManager::checkSpacialType(int clientSeat) {
    if (!inGame() || !tablesReady(clientSeat)) {
        return;
    }
    playActData_[clientSeat].clear();
    refreshHasFinishPutPoker(clientSeat);
    for (int row = 0; row < kRows; ++row) {
        if (!hasFinishPutPoker_[clientSeat][row] || hasShowAct_[clientSeat][row]) {
            continue;
        }
        const std::vector<Poker> cards = getPoker(clientSeat, row);
        const int score = PokerUtil::getPokerTypeScore(row, cards);
        const int type = PokerUtil::getPokerGroupType(cards);
        typeScore_[clientSeat][row] = score;
        pokerType_[clientSeat][row] = type;
        if (score < 1) {
            // A row without a score gets no effect or label, but the wait must still cover its
            // cards turning face up. The maximum keeps a longer wait set by another row or seat.
            actLeftTime_ = std::max(actLeftTime_, getPokerFlipTime(clientSeat));
        } else {
            playActData_[clientSeat].emplace_back(row, type, getPokerResultType(type, cards), score);
        }
        hasShowAct_[clientSeat][row] = true;
    }
    if (!playActData_[clientSeat].empty()) {
        playPokerTypeAct(clientSeat);
    }
}

// Lays the queued effects out on a time line. The first starts when the cards lie face up, and
// each later one starts after the effect time of the row before it. With a flip time of 1 and
// effect times of 2 and 3, for example, the effects start at 1 and 3, and the last label appears
// at 6.
void PokerTypeActManager::playPokerTypeAct(int clientSeat) {
    SeatBoard* slots = board(clientSeat);
    if (!inGame() || slots == nullptr) {
        return;
    }
    const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(clientSeat);
    const bool fantasy = player != nullptr && player->getInFantasy();
    float t = getPokerFlipTime(clientSeat);
    for (const PlayActData& data : playActData_[clientSeat]) {
        if (fantasy) {
            // A Fantasyland board is revealed whole: its labels appear together, without effects.
            slots->playPokerTypeNode(data.getRow(), data.getPokerType(), data.getTypeScore(), t);
            continue;
        }
        slots->runAction(engine::Sequence::create(
            engine::DelayTime::create(t),
            engine::CallFunc::create([this, clientSeat, data] { playPokerTypeData(clientSeat, data); })));
        t += getFlaActTime(data.getRow(), data.getResultType());
    }
    // The last label also needs its reading time, and in Fantasyland this is all that follows the
    // flip. Seats play side by side, so the wait is the longest of them and not their sum.
    t += Constants::POKER_TYPE_INFO_TIME;
    actLeftTime_ = std::max(actLeftTime_, t);
}

// Runs after a delay, so the game state and the board are checked again: the user may have left
// the table or quit may have dropped the boards since the effect was scheduled.
void PokerTypeActManager::playPokerTypeData(int clientSeat, const PlayActData& data) {
    SeatBoard* slots = board(clientSeat);
    if (!inGame() || slots == nullptr) {
        return;
    }
    slots->playPokerTypeAct(data.getRow(), data.getResultType());
    // Must pick the same time as getFlaActTime for the classes getPokerResultType gives, or the
    // next row's effect would no longer start just as this label appears.
    const bool special = (data.getRow() == ROW_TOP && data.getResultType() == 1) || data.getResultType() == 2;
    const float delay = special ? Constants::SPECIAL_FLA_TIME : Constants::GENERAL_FLA_TIME;
    slots->playPokerTypeNode(data.getRow(), data.getPokerType(), data.getTypeScore(), delay);
}

// Recomputes the rows already marked as shown and puts up their labels at once, without effects or
// delay. Rows scoring 0 are stored but get no label.
void PokerTypeActManager::setPokerTypeScore() {
    for (int seat = 0; seat < kSeats && tablesReady(seat); ++seat) {
        for (int row = 0; row < kRows; ++row) {
            if (!hasShowAct_[seat][row]) {
                continue;
            }
            const std::vector<Poker> cards = getPoker(seat, row);
            typeScore_[seat][row] = PokerUtil::getPokerTypeScore(row, cards);
            pokerType_[seat][row] = PokerUtil::getPokerGroupType(cards);
            SeatBoard* slots = board(seat);
            if (typeScore_[seat][row] > 0 && slots != nullptr) {
                slots->showPokerTypeNode(row, pokerType_[seat][row], typeScore_[seat][row]);
            }
        }
    }
}

// Clears the results but keeps the table sizes, the boards and the running wait, so the next
// checkSpacialType works without another initPokerTypeData.
void PokerTypeActManager::resetPokerTypeData() {
    hasShowAct_ = table(false);
    pokerNum_ = table(0);
    hasFinishPutPoker_ = table(false);
    playActData_.assign(kSeats, {});
    pokerType_ = table(0);
    typeScore_ = table(0);
}

// Leaves the tables empty, which makes tablesReady false and turns later calls into no-ops until
// initPokerTypeData runs again.
void PokerTypeActManager::quit() {
    unscheduleUpdate();
    actLeftTime_ = 0;
    boards_.clear();
    hasShowAct_.clear();
    hasFinishPutPoker_.clear();
    pokerNum_.clear();
    playActData_.clear();
    pokerType_.clear();
    typeScore_.clear();
}

// Picks a row's cards by their cell: cell 7 belongs to the middle row and cell 8 to the bottom
// one. Cards come in the player's own order, not sorted by cell, and an empty seat or a bad row
// gives an empty list.
std::vector<Poker> PokerTypeActManager::getPoker(int clientSeat, int row) const {
    std::vector<Poker> cards;
    const Player* player = PlayerModel::getInstance()->getPlayerByClientSeat(clientSeat);
    if (player == nullptr || row < 0 || row >= kRows) {
        return cards;
    }
    for (const Poker& card : player->getPokerCurrent()) {
        const int cell = card.getPos();
        if (cell >= kRowFirst[row] && cell < kRowFirst[row] + kRowSize[row]) {
            cards.push_back(card);
        }
    }
    return cards;
}

void PokerTypeActManager::refreshPokerNum() {
    for (int seat = 0; seat < kSeats; ++seat) {
        refreshPokerNum(seat);
    }
}

void PokerTypeActManager::refreshPokerNum(int clientSeat) {
    if (!tablesReady(clientSeat)) {
        return;
    }
    for (int row = 0; row < kRows; ++row) {
        pokerNum_[clientSeat][row] = static_cast<int>(getPoker(clientSeat, row).size());
    }
}

void PokerTypeActManager::refreshHasFinishPutPoker() {
    for (int seat = 0; seat < kSeats; ++seat) {
        refreshHasFinishPutPoker(seat);
    }
}

// Recounts the cards before comparing, so the flags never rest on old counts. Four cards in the
// middle row leave it unfinished, as does a seat without a player.
void PokerTypeActManager::refreshHasFinishPutPoker(int clientSeat) {
    if (!tablesReady(clientSeat)) {
        return;
    }
    refreshPokerNum(clientSeat);
    for (int row = 0; row < kRows; ++row) {
        hasFinishPutPoker_[clientSeat][row] = pokerNum_[clientSeat][row] == kRowSize[row];
    }
}

void PokerTypeActManager::hide(int clientSeat) {
    if (SeatBoard* slots = board(clientSeat)) {
        slots->hidePokerTypeNode();
    }
}

bool PokerTypeActManager::hasShownRow(int clientSeat, int row) const {
    return tablesReady(clientSeat) && row >= 0 && row < kRows && hasShowAct_[clientSeat][row];
}

// The reference points into the live queue, whose content changes with the next checkSpacialType
// of that seat. A bad seat or unsized tables give a shared empty list.
const std::vector<PlayActData>& PokerTypeActManager::getPlayActData(int clientSeat) const {
    static const std::vector<PlayActData> none;
    return tablesReady(clientSeat) ? playActData_[clientSeat] : none;
}

// The card count tells the top row from the other two, so a flush counts only with five cards. Any
// other count falls through to 0.
int PokerTypeActManager::getPokerResultType(int pokerType, const std::vector<Poker>& pokers) {
    if (pokers.size() == 3) {
        if (pokerType == POKER_TYPE_THREE_OF_A_KIND) {
            return 1;
        }
        return pokerType == POKER_TYPE_PAIR && PokerUtil::getPairNum(pokers) > kPairAboveJacks ? 1 : 0;
    }
    if (pokers.size() == 5) {
        if (pokerType == POKER_TYPE_FLUSH || pokerType == POKER_TYPE_FULL_HOUSE) {
            return 1;
        }
        if (pokerType == POKER_TYPE_FOUR_OF_A_KIND || pokerType == POKER_TYPE_STRAIGHT_FLUSH ||
            pokerType == POKER_TYPE_ROYAL_STRAIGHT_FLUSH) {
            return 2;
        }
    }
    return 0;
}

float PokerTypeActManager::getFlaActTime(int row, int resultType) {
    if (row == ROW_TOP) {
        if (resultType == 0) {
            return Constants::GENERAL_FLA_TIME;
        }
        return resultType == 1 ? Constants::SPECIAL_FLA_TIME : 0;
    }
    if (row == ROW_MIDDLE || row == ROW_BOTTOM) {
        if (resultType == 0 || resultType == 1) {
            return Constants::GENERAL_FLA_TIME;
        }
        return resultType == 2 ? Constants::SPECIAL_FLA_TIME : 0;
    }
    return 0;
}

// Fantasyland is tested before the user, so the user's own Fantasyland board also waits for the
// flip. Otherwise the user waits 0, and another player sitting in seat 2 gets the full move and
// flip time.
float PokerTypeActManager::getPokerFlipTime(int clientSeat) {
    const PlayerModel* players = PlayerModel::getInstance();
    const Player* player = players->getPlayerByClientSeat(clientSeat);
    if (player == nullptr) {
        return 0;
    }
    const bool user = clientSeat == kUserSeat && player == players->getUser();
    if (player->getInFantasy()) {
        return Constants::POKER_FLIP_TIME;
    }
    return user ? 0 : Constants::MOVE_POKER_TO_POS_TIME + Constants::POKER_FLIP_TIME;
}

// Two tables stand for all six, since they are sized together and emptied together.
bool PokerTypeActManager::tablesReady(int clientSeat) const {
    return validSeat(clientSeat) && hasShowAct_.size() == kSeats && playActData_.size() == kSeats;
}

// Fewer boards than seats may have been set, so callers must expect nullptr.
SeatBoard* PokerTypeActManager::board(int clientSeat) const {
    return validSeat(clientSeat) && static_cast<size_t>(clientSeat) < boards_.size() ? boards_[clientSeat] : nullptr;
}
