#pragma once

#include <cstdint>
#include <vector>

#include "peer/ServerMessages.h"

namespace peer {

// The dealer's rules on thirteen-card boards and its deal sizes. It scores with the plain reference
// rules, so a fault in the client's own rules shows up.
class DealerRules {
public:
    using Placed = ServerMessages::PlacedCard;

    static constexpr int CELLS = 13;
    static constexpr int FIRST_DEAL = 5;
    static constexpr int LATER_DEAL = 3;
    static constexpr int ROUNDS = 5;
    static constexpr int FOURTEEN = 14;
    static constexpr int SEVENTEEN = FIRST_DEAL + (ROUNDS - 1) * LATER_DEAL;

    static bool sameCard(const Placed& a, const Placed& b) { return a.suit == b.suit && a.rank == b.rank; }
    static bool isFouled(const std::vector<Placed>& board);
    // Per row, top first; none for a fouled board.
    static std::vector<int> royalties(const std::vector<Placed>& board);
    // Queens or better on top of a board that is not fouled.
    static bool earnsFantasy(const std::vector<Placed>& board);
    // This board's scores against the other's, from this board's side (seat and uid left 0).
    static ServerMessages::Compare scoreBoards(const std::vector<Placed>& mine, const std::vector<Placed>& theirs);
    // The chips one comparison's score moves for this side; cut is the fee taken off a gain.
    static int64_t chipsFor(int score, int stake, int fee, int64_t& cut);
    // The fee taken off a gain of so many chips (none off a loss).
    static int64_t feeOn(int64_t gain, int fee);
};

} // namespace peer
