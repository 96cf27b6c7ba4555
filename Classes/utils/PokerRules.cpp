/*
 * Carries out the card rules on plain lists of cards: board positions, sorting, hand tests and
 * comparisons, royalties and card picking. The category tests build a PokerRow from the list,
 * while the per-category comparisons copy the ranks as they stand and so rely on the caller having
 * sorted both lists. Royalties go from a board to its rows, from a row to its category through
 * getPokerGroupType, and from there to points. Nothing is kept between calls, and the board-wide
 * functions sort a copy.
 */
#include "utils/PokerRules.h"

#include <algorithm>
#include <cstdint>

#include "utils/PokerRow.h"

namespace {

// Indexed by category, 0 to 9, so the entries must stay in the order of the POKER_TYPE constants.
// A flush is category 5 and earns 8 here.
const int kMiddleRoyalties[10] = {0, 0, 0, 2, 4, 8, 12, 20, 30, 50};
// From a straight upwards each entry is half of the middle row's; three of a kind earns 2 there
// and nothing here.
const int kBottomRoyalties[10] = {0, 0, 0, 0, 2, 4, 6, 10, 15, 25};

int sizeOf(const std::vector<Poker>& pokers) {
    return static_cast<int>(pokers.size());
}

// Runs one same-category rule on rows that the caller has already sorted.
template <class Rule>
int compareSorted(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs, Rule rule) {
    // The ranks are copied in list order without a check. The rules compare by position, so an
    // unsorted list can give the wrong sign.
    PokerRow::RankBuffer lhsRanks(sizeOf(lhs));
    PokerRow::RankBuffer rhsRanks(sizeOf(rhs));
    for (const Poker& card : lhs) lhsRanks.push(card.getNum());
    for (const Poker& card : rhs) rhsRanks.push(card.getNum());
    // Ranks only points into its buffer, so the rule has to run while both buffers are alive.
    return rule(lhsRanks.ranks(), rhsRanks.ranks());
}

int rankCount(const std::vector<Poker>& pokers, int num) {
    return static_cast<int>(
        std::count_if(pokers.begin(), pokers.end(), [num](const Poker& card) { return card.getNum() == num; }));
}

std::vector<int> indexesOfRank(const std::vector<Poker>& pokers, int num) {
    std::vector<int> indexes;
    for (int i = 0; i < sizeOf(pokers); ++i) {
        if (pokers[i].getNum() == num) indexes.push_back(i);
    }
    return indexes;
}

// The first rank group of exactly `wanted` cards, scanning cards in order; else the last card's group.
std::vector<int> firstRankGroupOf(const std::vector<Poker>& pokers, size_t wanted) {
    std::vector<int> indexes;
    for (const Poker& card : pokers) {
        indexes = indexesOfRank(pokers, card.getNum());
        // The size must match exactly: for ranks 8 8 8 5 5 and `wanted` 2 the eights are passed
        // over and the result is 3, 4.
        if (indexes.size() == wanted) break;
    }
    return indexes;
}

} // namespace

bool PokerRules::equal(const Poker& a, const Poker& b) {
    return a.getType() == b.getType() && a.getNum() == b.getNum();
}

bool PokerRules::sortByNumType(const Poker& a, const Poker& b) {
    // Suits only break ties as long as types stay within 0 to 9: rank 14 with type 1 gives 141,
    // ahead of 134 for rank 13 with type 4. The 64-bit product keeps large values from
    // overflowing.
    return static_cast<int64_t>(a.getNum()) * 10 + a.getType() > static_cast<int64_t>(b.getNum()) * 10 + b.getType();
}

bool PokerRules::sortByTypeNum(const Poker& a, const Poker& b) {
    // The same weighting with the type first; it holds while ranks stay below 100.
    return static_cast<int64_t>(a.getType()) * 100 + a.getNum() > static_cast<int64_t>(b.getType()) * 100 + b.getNum();
}

bool PokerRules::sortByPos(const Poker& a, const Poker& b) {
    return a.getPos() < b.getPos();
}

void PokerRules::sortPokerByNum(std::vector<Poker>& pokers) {
    std::sort(pokers.begin(), pokers.end(), sortByNumType);
}

void PokerRules::sortPokerByType(std::vector<Poker>& pokers) {
    std::sort(pokers.begin(), pokers.end(), sortByTypeNum);
}

void PokerRules::sortPokerByPos(std::vector<Poker>& pokers) {
    std::sort(pokers.begin(), pokers.end(), sortByPos);
}

std::vector<Poker> PokerRules::getPokerByRow(int row, const std::vector<Poker>& pokers) {
    std::vector<Poker> result;
    for (const Poker& card : pokers) {
        // transformRow answers -1 for a position off the board, so without the first test a `row`
        // of -1 would collect those cards. The chosen cards keep their list order.
        if (row >= ROW_TOP && transformRow(card.getPos()) == row) {
            result.push_back(card);
        }
    }
    return result;
}

// The top row takes cells 0 to 2, the middle 3 to 7 and the bottom 8 to 12. `col` is not checked:
// column 4 of the top row gives 4, which transformRow reads as the middle row.
int PokerRules::transformPos(int row, int col) {
    switch (row) {
    case ROW_TOP: return col;
    case ROW_MIDDLE: return col + 3;
    case ROW_BOTTOM: return col + 8;
    default: return -1;
    }
}

int PokerRules::transformRow(int pos) {
    if (pos >= 0 && pos <= 2) return ROW_TOP;
    if (pos >= 3 && pos <= 7) return ROW_MIDDLE;
    if (pos >= 8 && pos <= 12) return ROW_BOTTOM;
    return -1;
}

int PokerRules::transformCol(int pos) {
    if (pos >= 0 && pos <= 2) return pos;
    if (pos >= 3 && pos <= 7) return pos - 3;
    if (pos >= 8 && pos <= 12) return pos - 8;
    // These positions have a column but no row: transformRow gives -1 for them.
    if (pos >= 13 && pos <= 15) return pos - 13;
    return -1;
}

// PokerRow sorts its own arrays, so the cards may come in any order.
int PokerRules::categoryCardByCard(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).category();
}

int PokerRules::compareCardByCard(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return PokerRow::compare(PokerRow(lhs), PokerRow(rhs));
}

int PokerRules::comparePoker(int type, const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, [type](PokerRow::Ranks a, PokerRow::Ranks b) {
        return PokerRow::compareCategory(type, a, b);
    });
}

int PokerRules::compareHighCard(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareHighCard);
}

int PokerRules::comparePair(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::comparePair);
}

int PokerRules::compareTwoPair(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareTwoPair);
}

int PokerRules::compareThreeOfAKind(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareThreeOfAKind);
}

int PokerRules::compareStraight(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareStraight);
}

int PokerRules::compareFlush(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareFlush);
}

int PokerRules::compareFullHouse(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareFullHouse);
}

int PokerRules::compareFourOfAKind(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    return compareSorted(lhs, rhs, PokerRow::compareFourOfAKind);
}

int PokerRules::compareStraightFlush(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    // A straight flush is ranked by its straight alone; suits are not read.
    return compareSorted(lhs, rhs, PokerRow::compareStraight);
}

int PokerRules::compareRoyalStraightFlush(const std::vector<Poker>&, const std::vector<Poker>&) {
    // Two royal flushes hold the same five ranks, so nothing is left to compare.
    return 0;
}

bool PokerRules::isRoyalStraightFlush(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isRoyalStraightFlush();
}

bool PokerRules::isStraightFlush(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isStraightFlush();
}

bool PokerRules::isFourOfAKind(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isFourOfAKind();
}

bool PokerRules::isFullHouse(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isFullHouse();
}

bool PokerRules::isFlush(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isFlush();
}

bool PokerRules::isStraight(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isStraight();
}

bool PokerRules::isThreeOfAKind(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isThreeOfAKind();
}

bool PokerRules::isTwoPair(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isTwoPair();
}

bool PokerRules::isPair(const std::vector<Poker>& pokers) {
    return PokerRow(pokers).isPair();
}

Poker PokerRules::getPairPoker(const std::vector<Poker>& pokers) {
    for (const Poker& card : pokers) {
        // The first repeated rank in list order wins, so with two pairs the higher one is returned
        // for certain only if the list is sorted from the highest rank down.
        if (rankCount(pokers, card.getNum()) > 1) return card;
    }
    // An empty list has no card 0 to fall back on.
    return pokers.empty() ? Poker(0, 0, -1) : pokers.front();
}

std::vector<Poker> PokerRules::getPairSinglePoker(const std::vector<Poker>& pokers) {
    std::vector<Poker> singles;
    for (const Poker& card : pokers) {
        if (rankCount(pokers, card.getNum()) == 1) singles.push_back(card);
    }
    return singles;
}

// In 9 9 4 4 K this is the king. When every rank repeats, the first card is returned.
Poker PokerRules::getTwoPairSinglePoker(const std::vector<Poker>& pokers) {
    for (const Poker& card : pokers) {
        if (rankCount(pokers, card.getNum()) == 1) return card;
    }
    return pokers.empty() ? Poker(0, 0, -1) : pokers.front();
}

int PokerRules::getPokerTypeScore(int row, const std::vector<Poker>& pokers) {
    const int category = getPokerGroupType(pokers);
    switch (row) {
    case ROW_TOP:
        // In a three-card row this category means one shared rank, so the first card will do.
        // Three twos earn 10 and three aces 22.
        if (category == POKER_TYPE_THREE_OF_A_KIND) return pokers.front().getNum() + 8;
        if (category == POKER_TYPE_PAIR) {
            const int pairNum = getPairNum(pokers);
            // A pair of sixes earns 1 and a pair of aces 9; fives and lower earn nothing.
            return pairNum > 5 ? pairNum - 5 : 0;
        }
        return 0;
    case ROW_MIDDLE: return kMiddleRoyalties[category];
    case ROW_BOTTOM: return kBottomRoyalties[category];
    default: return 0;
    }
}

// Gives the top, middle and bottom scores in that order, each row judged by itself. Cards outside
// positions 0 to 12 count in no row.
std::vector<int> PokerRules::getPokerTypeScore(const std::vector<Poker>& pokers) {
    std::vector<Poker> board = pokers;
    sortPokerByPos(board);
    std::vector<int> scores;
    for (int row = ROW_TOP; row <= ROW_BOTTOM; ++row) {
        scores.push_back(getPokerTypeScore(row, getPokerByRow(row, board)));
    }
    return scores;
}

std::vector<int> PokerRules::getPokerType(const std::vector<Poker>& pokers) {
    std::vector<Poker> board = pokers;
    sortPokerByPos(board);
    std::vector<int> types;
    for (int row = ROW_TOP; row <= ROW_BOTTOM; ++row) {
        types.push_back(getPokerGroupType(getPokerByRow(row, board)));
    }
    return types;
}

int PokerRules::getPairNum(const std::vector<Poker>& pokers) {
    if (pokers.size() < 3) return 0;
    const int first = pokers[0].getNum();
    // If the first card matches neither of the next two, a pair can only be those two: K 9 9 gives
    // the second card's 9. Without a pair the result means nothing, as 9 5 2 gives 5.
    return (first == pokers[1].getNum() || first == pokers[2].getNum()) ? first : pokers[1].getNum();
}

std::vector<int> PokerRules::getHighCardIndex(const std::vector<Poker>& pokers) {
    std::vector<int> indexes;
    for (int i = 0; i < sizeOf(pokers); ++i) {
        const int num = pokers[i].getNum();
        const auto lower = std::count_if(pokers.begin(), pokers.end(), [num](const Poker& card) { return card.getNum() < num; });
        // Among three different ranks just the highest has two cards below it, so 5 K 9 gives
        // index 1. K K 5 gives an empty list, since each king has one lower card.
        if (lower >= 2) indexes.push_back(i);
    }
    return indexes;
}

std::vector<int> PokerRules::getPairIndex(const std::vector<Poker>& pokers) {
    // Without this return the fallback at the end would push -1.
    if (pokers.empty()) return {};
    std::vector<int> indexes = firstRankGroupOf(pokers, 2);
    int best = -1;
    for (int i = 0; i < sizeOf(pokers); ++i) {
        const int num = pokers[i].getNum();
        // The extra card is the highest rank that occurs once: K 9 9 gives 1, 2 and then 0.
        if (rankCount(pokers, num) == 1 && (best < 0 || num > pokers[best].getNum())) best = i;
    }
    // When every rank repeats there is no such card and the last position is used.
    indexes.push_back(best >= 0 ? best : sizeOf(pokers) - 1);
    return indexes;
}

std::vector<int> PokerRules::getThreeOfAKindIndex(const std::vector<Poker>& pokers) {
    // Without an exact triple this is the group of the last card, so a result of any size but
    // three means that none was found.
    return firstRankGroupOf(pokers, 3);
}
