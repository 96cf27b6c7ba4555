/*
 * Judges finished boards for the dealer: a board is split into its three rows, and ReferenceRules
 * supplies the comparisons, royalties and hand categories. The foul check comes first everywhere,
 * since a fouled board earns nothing and loses each row to a sound one. Chip amounts and the fee
 * are worked out separately from the scores.
 */
#include "peer/DealerRules.h"

#include <array>

#include "model/Poker.h"
#include "support/ReferenceRules.h"

namespace peer {

namespace {

using Placed = DealerRules::Placed;

constexpr int kQueen = 12;
constexpr int kThreeOfAKind = 3;

std::vector<Poker> toPokers(const std::vector<Placed>& cards) {
    std::vector<Poker> pokers;
    for (const Placed& card : cards) {
        pokers.emplace_back(card.suit, card.rank, card.cell);
    }
    return pokers;
}

// Cells 0-2 are the top row, 3-7 the middle, 8-12 the bottom; each row keeps the board's order.
std::array<std::vector<Poker>, 3> rowsOf(const std::vector<Placed>& board) {
    // A card whose cell lies outside 0-12, such as -1 for one off the board, lands in no row.
    std::array<std::vector<Poker>, 3> rows;
    for (const Poker& card : toPokers(board)) {
        const int cell = card.getPos();
        if (cell >= 0 && cell <= 2) rows[0].push_back(card);
        if (cell >= 3 && cell <= 7) rows[1].push_back(card);
        if (cell >= 8 && cell <= 12) rows[2].push_back(card);
    }
    return rows;
}

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

bool DealerRules::isFouled(const std::vector<Placed>& board) {
    const auto rows = rowsOf(board);
    return ReferenceRules::compare(rows[0], rows[1]) > 0 || ReferenceRules::compare(rows[1], rows[2]) > 0;
}

std::vector<int> DealerRules::royalties(const std::vector<Placed>& board) {
    if (isFouled(board)) {
        return {0, 0, 0};
    }
    const auto rows = rowsOf(board);
    return {ReferenceRules::royalty(0, rows[0]), ReferenceRules::royalty(1, rows[1]), ReferenceRules::royalty(2, rows[2])};
}

bool DealerRules::earnsFantasy(const std::vector<Placed>& board) {
    if (isFouled(board)) {
        return false;
    }
    const std::vector<Poker> top = rowsOf(board)[0];
    // Three of a kind qualifies at any rank, while a pair has to be queens or higher.
    return ReferenceRules::category(top) == kThreeOfAKind || ReferenceRules::pairRank(top) >= kQueen;
}

ServerMessages::Compare DealerRules::scoreBoards(const std::vector<Placed>& mine, const std::vector<Placed>& theirs) {
    ServerMessages::Compare scores{};
    const bool myFoul = isFouled(mine);
    const bool theirFoul = isFouled(theirs);
    if (myFoul && theirFoul) {
        return scores;
    }
    const auto myRows = rowsOf(mine);
    const auto theirRows = rowsOf(theirs);
    const std::vector<int> myRoyalties = royalties(mine);
    const std::vector<int> theirRoyalties = royalties(theirs);
    int rowScores[3];
    int won = 0;
    for (int row = 0; row < 3; ++row) {
        // Both boards fouled has returned already, so at most one flag is set here. If mine is
        // fouled and theirs has royalties 0, 2 and 4, the rows become -1, -3 and -5 and the scoop
        // -3, -12 in all.
        const int result = myFoul ? -1 : theirFoul ? 1 : sign(ReferenceRules::compare(myRows[row], theirRows[row]));
        won += result;
        rowScores[row] = result + myRoyalties[row] - theirRoyalties[row];
    }
    scores.top = rowScores[0];
    scores.middle = rowScores[1];
    scores.bottom = rowScores[2];
    scores.scoop = won == 3 ? 3 : won == -3 ? -3 : 0;
    return scores;
}

// The table's chip rule for one comparison: the loser pays score x stake, the winner receives it less
// the fee, computed as the client computes it (a single-precision rate, the cut truncated).
int64_t DealerRules::chipsFor(int score, int stake, int fee, int64_t& cut) {
    // Widened before the multiplication, so a large stake does not overflow int.
    const int64_t chips = static_cast<int64_t>(score) * stake;
    cut = feeOn(chips, fee);
    return chips - cut;
}

int64_t DealerRules::feeOn(int64_t gain, int fee) {
    if (gain < 1) {
        return 0;
    }
    // The fee is a percentage: a gain of 250 at fee 5 gives 12.5, cut to 12.
    const float rate = static_cast<float>(fee / 100.0);
    return static_cast<int32_t>(static_cast<float>(gain) * rate);
}

} // namespace peer
