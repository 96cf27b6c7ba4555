#pragma once

#include <random>
#include <vector>

#include "peer/ServerMessages.h"

namespace peer {

// How the dealer's script plays a seat: every card the seat gets in a hand, in deal order, with the
// cell it ends on (-1: discarded).
class DealerPlanner {
public:
    using Placed = ServerMessages::PlacedCard;

    // A scripted seat looks at everything it will get and picks the discards and the board with the
    // best value: not fouled first, then Fantasyland for the seat that seeks it, then royalties.
    static std::vector<Placed> planBot(const std::vector<Placed>& cards, bool fantasyLike, bool seeksFantasy,
                                       int shuffles, std::mt19937& random);
    // The play for a seat a player had: the cards on its board stay, a Fantasyland hand is laid out as
    // the scripted seats lay theirs, and each later deal goes to the free cells from the bottom row up,
    // the highest cards first, its lowest card discarded.
    static std::vector<Placed> planFromBoard(const std::vector<Placed>& cards, const std::vector<Placed>& board,
                                             const std::vector<Placed>& discards, bool fantasyLike,
                                             std::mt19937& random);
};

} // namespace peer
