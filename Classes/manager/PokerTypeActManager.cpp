#include "manager/PokerTypeActManager.h"

#include "model/Player.h"
#include "model/PlayerModel.h"

namespace {

// Cells 0-2 are the top row, 3-7 the middle, 8-12 the bottom.
constexpr int kRowFirst[3] = {0, 3, 8};
constexpr int kRowSize[3] = {3, 5, 5};

bool rowComplete(const std::vector<Poker>& board, int row) {
    int filled = 0;
    for (const Poker& card : board) {
        const int cell = card.getPos();
        if (cell >= kRowFirst[row] && cell < kRowFirst[row] + kRowSize[row]) {
            ++filled;
        }
    }
    return filled == kRowSize[row];
}

} // namespace

PokerTypeActManager* PokerTypeActManager::getInstance() {
    static PokerTypeActManager instance;
    return &instance;
}

void PokerTypeActManager::initPokerTypeData() {
    resetPokerTypeData();
}

void PokerTypeActManager::setHasShowAct() {
    for (const Player* player : PlayerModel::getInstance()->getPlayers()) {
        const int seat = player->getClientSeat();
        if (seat < 0 || seat > 2) {
            continue;
        }
        const std::vector<Poker> board = player->getPokerCurrent();
        for (int row = 0; row < 3; ++row) {
            shown_[seat][row] = rowComplete(board, row);
        }
    }
}

void PokerTypeActManager::resetPokerTypeData() {
    for (auto& seat : shown_) {
        for (bool& row : seat) {
            row = false;
        }
    }
}

bool PokerTypeActManager::hasShownRow(int clientSeat, int row) const {
    if (clientSeat < 0 || clientSeat > 2 || row < 0 || row > 2) {
        return false;
    }
    return shown_[clientSeat][row];
}
