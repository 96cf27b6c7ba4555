/*
 * Turns the cards a seat gets in a hand into a finished plan: the same cards in the same order,
 * each with the cell it ends on or -1. The full search tries every allowed set of discards, has
 * candidate boards of thirteen built for each, and keeps the board with the highest value. The
 * other path keeps what already lies on a board and places only the cards left, by rank and
 * without scoring. Both count on the cards coming in deal order, since a card's position tells
 * which deal it belongs to. The caller's generator is advanced by the shuffles, so a repeatable
 * plan needs the same seed and the same sequence of calls.
 */
#include "peer/DealerPlanner.h"

#include <algorithm>
#include <map>

#include "peer/DealerRules.h"

namespace peer {

namespace {

using Placed = DealerPlanner::Placed;

constexpr int kFirstDeal = DealerRules::FIRST_DEAL;
constexpr int kLaterDeal = DealerRules::LATER_DEAL;
constexpr int kRounds = DealerRules::ROUNDS;
constexpr int kFourteen = DealerRules::FOURTEEN;
constexpr int kQueen = 12;

bool sameCard(const Placed& a, const Placed& b) { return DealerRules::sameCard(a, b); }

// Kept cards split into rows by a list of card indexes: top three, middle five, bottom five.
std::vector<Placed> layOut(const std::vector<Placed>& kept, const std::vector<int>& order) {
    // The position in the order becomes the cell: 0-2 top, 3-7 middle, 8-12 bottom. A card's
    // earlier cell is overwritten.
    std::vector<Placed> board;
    for (size_t i = 0; i < order.size(); ++i) {
        Placed card = kept[order[i]];
        card.cell = static_cast<int>(i);
        board.push_back(card);
    }
    return board;
}

// Indexes with the largest rank groups first, then by rank: pairs and better fill the bottom first.
std::vector<int> groupedOrder(const std::vector<Placed>& kept, const std::vector<int>& indexes) {
    // Ranks 9, 9, 13, 5, 5, 5 come out as 5, 5, 5, 9, 9, 13: the triple leads, then the pair, and
    // the single 13 is last despite its rank.
    std::map<int, int> counts;
    for (int index : indexes) {
        ++counts[kept[index].rank];
    }
    std::vector<int> order = indexes;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int ca = counts[kept[a].rank];
        const int cb = counts[kept[b].rank];
        return ca != cb ? ca > cb : kept[a].rank > kept[b].rank;
    });
    return order;
}

// Candidate boards for thirteen kept cards: a grouped one, queens-or-better pairs on top when seeking
// Fantasyland, and the given number of seeded shuffles.
std::vector<std::vector<Placed>> candidateBoards(const std::vector<Placed>& kept, bool seeksFantasy, int shuffles,
                                                 std::mt19937& random) {
    // The fixed offsets below need thirteen kept cards; fewer would read past the end of the
    // grouped order.
    std::vector<int> all(kept.size());
    for (size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<int>(i);
    }
    std::vector<std::vector<Placed>> boards;
    const std::vector<int> grouped = groupedOrder(kept, all);
    // grouped: bottom first; the board lists top, middle, bottom.
    std::vector<int> order(grouped.rbegin(), grouped.rbegin() + 3);
    order.insert(order.end(), grouped.begin() + 5, grouped.begin() + 10);
    order.insert(order.end(), grouped.begin(), grouped.begin() + 5);
    boards.push_back(layOut(kept, order));
    if (seeksFantasy) {
        // Three cards of one rank give three different pairs and so three boards. With the pair
        // taken out eleven cards remain: grouped positions 0-4 go to the bottom, 5-9 to the
        // middle, and the last one joins the pair on top.
        for (size_t a = 0; a < kept.size(); ++a) {
            for (size_t b = a + 1; b < kept.size(); ++b) {
                if (kept[a].rank != kept[b].rank || kept[a].rank < kQueen) {
                    continue;
                }
                std::vector<int> rest;
                for (int index : all) {
                    if (index != static_cast<int>(a) && index != static_cast<int>(b)) {
                        rest.push_back(index);
                    }
                }
                const std::vector<int> restGrouped = groupedOrder(kept, rest);
                std::vector<int> top = {static_cast<int>(a), static_cast<int>(b), restGrouped.back()};
                top.insert(top.end(), restGrouped.begin() + 5, restGrouped.begin() + 10);
                top.insert(top.end(), restGrouped.begin(), restGrouped.begin() + 5);
                boards.push_back(layOut(kept, top));
            }
        }
    }
    // Each shuffle starts from the order the one before it left, so the boards depend on how many
    // were drawn earlier.
    for (int i = 0; i < shuffles; ++i) {
        std::shuffle(all.begin(), all.end(), random);
        boards.push_back(layOut(kept, all));
    }
    return boards;
}

// Royalties of 2, 0 and 4 make 6, or 1006 when the seat seeks Fantasyland and the board earns it.
int boardValue(const std::vector<Placed>& board, bool seeksFantasy) {
    if (DealerRules::isFouled(board)) {
        return -1000;
    }
    const std::vector<int> rows = DealerRules::royalties(board);
    return rows[0] + rows[1] + rows[2] + (seeksFantasy && DealerRules::earnsFantasy(board) ? 1000 : 0);
}

} // namespace

std::vector<Placed> DealerPlanner::planBot(const std::vector<Placed>& cards, bool fantasyLike, bool seeksFantasy,
                                           int shuffles, std::mt19937& random) {
    std::vector<std::vector<int>> discardChoices;
    if (fantasyLike) {
        for (int i = 0; i < kFourteen; ++i) {
            discardChoices.push_back({i});
        }
    } else {
        // Each choice is a four-digit number in base 3, lowest digit first, one digit per later
        // deal, so exactly one of its three cards is dropped. Choice 5 has digits 2, 1, 0, 0 and
        // discards indexes 7, 9, 11 and 14. The 81 is 3 to the power of 4 and must change along
        // with the deal size or the number of rounds.
        for (int choice = 0; choice < 81; ++choice) {
            std::vector<int> discards;
            for (int round = 0, rest = choice; round < kRounds - 1; ++round, rest /= 3) {
                discards.push_back(kFirstDeal + round * kLaterDeal + rest % 3);
            }
            discardChoices.push_back(discards);
        }
    }
    std::vector<Placed> plan;
    // Starts below the -1000 of a fouled board, so a plan is still returned when every candidate
    // fouls.
    int best = -1000000;
    for (const std::vector<int>& discards : discardChoices) {
        std::vector<Placed> kept;
        std::vector<int> keptIndexes;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (std::find(discards.begin(), discards.end(), static_cast<int>(i)) == discards.end()) {
                kept.push_back(cards[i]);
                keptIndexes.push_back(static_cast<int>(i));
            }
        }
        for (const std::vector<Placed>& board : candidateBoards(kept, seeksFantasy, shuffles, random)) {
            const int value = boardValue(board, seeksFantasy);
            // A tie keeps the earlier board, so a shuffled one replaces the grouped one only by
            // scoring higher.
            if (value <= best) {
                continue;
            }
            best = value;
            // The plan is rebuilt from all cards, not just the kept ones, so discards stay in it
            // at -1 and deal order survives.
            plan = cards;
            for (Placed& card : plan) {
                card.cell = -1;
            }
            for (const Placed& placed : board) {
                for (Placed& card : plan) {
                    if (sameCard(card, placed)) {
                        card.cell = placed.cell;
                    }
                }
            }
        }
    }
    return plan;
}

std::vector<Placed> DealerPlanner::planFromBoard(const std::vector<Placed>& cards, const std::vector<Placed>& board,
                                                 const std::vector<Placed>& discards, bool fantasyLike,
                                                 std::mt19937& random) {
    std::vector<Placed> plan = cards;
    // Holds the cards neither placed nor discarded yet, still in deal order, which the split into
    // deals below relies on.
    std::vector<Placed> rest;
    for (Placed& card : plan) {
        card.cell = -1;
        const auto on = std::find_if(board.begin(), board.end(), [&](const Placed& b) { return sameCard(b, card); });
        const bool dropped = std::any_of(discards.begin(), discards.end(),
                                         [&](const Placed& d) { return sameCard(d, card); });
        if (on != board.end()) {
            card.cell = on->cell;
        } else if (!dropped) {
            rest.push_back(card);
        }
    }
    auto setCell = [&](const Placed& card, int cell) {
        for (Placed& planned : plan) {
            if (sameCard(planned, card)) {
                planned.cell = cell;
            }
        }
    };
    auto byRank = [](const Placed& a, const Placed& b) { return a.rank > b.rank; };
    // Expects all fourteen cards to be unplaced: dropping the lowest leaves the thirteen that the
    // grouped layout needs. With no shuffles and no Fantasyland sought, that layout is the only
    // candidate and the generator is not touched.
    if (fantasyLike) {
        std::sort(rest.begin(), rest.end(), byRank);
        rest.pop_back();
        const std::vector<std::vector<Placed>> boards = candidateBoards(rest, false, 0, random);
        for (const Placed& card : boards.front()) {
            setCell(card, card.cell);
        }
        return plan;
    }
    static const int kFillOrder[] = {8, 9, 10, 11, 12, 3, 4, 5, 6, 7, 0, 1, 2};
    std::vector<int> freeCells;
    for (int cell : kFillOrder) {
        if (std::none_of(board.begin(), board.end(), [&](const Placed& b) { return b.cell == cell; })) {
            freeCells.push_back(cell);
        }
    }
    size_t nextCell = 0;
    // The cards left come in deal order: five at first, then threes.
    for (size_t from = 0; from < rest.size();) {
        // Only an empty board means the first deal is still to be played. With nine cards placed
        // and two discarded, six are left: two deals of three, giving four cards for the four free
        // cells.
        const size_t count = board.empty() && from == 0 ? kFirstDeal : kLaterDeal;
        std::vector<Placed> deal(rest.begin() + from, rest.begin() + std::min(rest.size(), from + count));
        from += count;
        std::sort(deal.begin(), deal.end(), byRank);
        // The first deal is kept whole; a later one loses its last card after sorting, which keeps
        // its -1.
        const size_t kept = count == kFirstDeal ? deal.size() : deal.size() - 1;
        for (size_t i = 0; i < kept && nextCell < freeCells.size(); ++i) {
            setCell(deal[i], freeCells[nextCell++]);
        }
    }
    return plan;
}

} // namespace peer
