#pragma once

#include <vector>

#include "model/Poker.h"

// The hand rules written out plainly from the rule book, card by card on sorted copies, with no
// shared code with the client's evaluator: the yardstick its fast forms are checked against, and
// what the loopback dealer scores with.
class ReferenceRules {
public:
    ReferenceRules() = delete;

    // Category 0 (high card) to 9 (royal flush) of a row in any order.
    static int category(const std::vector<Poker>& row);
    // Positive when lhs is stronger, as raw differences of categories or ranks, or ±1 where one
    // row runs out of cards; 0 when either row holds other than three or five cards.
    static int compare(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    // Royalty of a row (0 top, 1 middle, 2 bottom).
    static int royalty(int row, const std::vector<Poker>& cards);
    // Rank of the pair in a row that holds one; 0 otherwise.
    static int pairRank(const std::vector<Poker>& row);
};
