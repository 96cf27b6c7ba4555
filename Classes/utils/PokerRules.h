/*
 * Declares the card rules and holds the two inline entry points that classify and compare rows.
 * Both ask RowStrength first, which packs a category and its deciding ranks into one integer, and
 * turn to the card-by-card rules of PokerRow for rows it declines. The royalties build on those
 * categories. The class holds no data, so calls may come in any order, but the per-category
 * comparisons expect lists that are already sorted.
 */
#pragma once

#include <vector>

#include "model/Poker.h"
#include "utils/RowStrength.h"

// The board-wide functions loop from ROW_TOP to ROW_BOTTOM, so the three values must stay
// consecutive and in this order.
constexpr int ROW_TOP = 0;
constexpr int ROW_MIDDLE = 1;
constexpr int ROW_BOTTOM = 2;

// The numbers rise with the strength of the hand and match what PokerRow::category returns. They
// also index the ten-entry royalty tables, so renumbering means changing all of these together.
constexpr int POKER_TYPE_HIGH_CARD = 0;
constexpr int POKER_TYPE_PAIR = 1;
constexpr int POKER_TYPE_TWO_PAIR = 2;
constexpr int POKER_TYPE_THREE_OF_A_KIND = 3;
constexpr int POKER_TYPE_STRAIGHT = 4;
constexpr int POKER_TYPE_FLUSH = 5;
constexpr int POKER_TYPE_FULL_HOUSE = 6;
constexpr int POKER_TYPE_FOUR_OF_A_KIND = 7;
constexpr int POKER_TYPE_STRAIGHT_FLUSH = 8;
constexpr int POKER_TYPE_ROYAL_STRAIGHT_FLUSH = 9;

// The card rules: cells and orders, hand categories and row comparison, royalties.
// Only the three sorts reorder the cards they are given; every other call leaves them as they are.
class PokerRules {
public:
    // There is nothing to instantiate; PokerUtil derives from this class to offer the same static
    // calls.
    PokerRules() = delete;

    // Cards and cells.
    static bool equal(const Poker& a, const Poker& b);
    // The three sortBy predicates are strict, so equal cards give false both ways, as std::sort
    // requires.
    static bool sortByNumType(const Poker& a, const Poker& b);
    static bool sortByTypeNum(const Poker& a, const Poker& b);
    static bool sortByPos(const Poker& a, const Poker& b);
    static void sortPokerByNum(std::vector<Poker>& pokers);
    static void sortPokerByType(std::vector<Poker>& pokers);
    static void sortPokerByPos(std::vector<Poker>& pokers);
    // Empty for a row other than the three constants.
    static std::vector<Poker> getPokerByRow(int row, const std::vector<Poker>& pokers);
    static int transformPos(int row, int col);
    static int transformRow(int pos);
    static int transformCol(int pos);

    // Hand categories and row comparison. Comparisons answer raw differences: use the sign only.
    static int getPokerGroupType(const std::vector<Poker>& pokers);
    static int comparePoker(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    // The caller names the category both rows share, and it is not checked against the cards. Both
    // lists must already run from the highest rank down. A type outside 0 to 9 gives 0.
    static int comparePoker(int type, const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    // This and the comparisons below apply their rule without testing that the rows belong to the
    // category.
    static int compareHighCard(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int comparePair(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int compareTwoPair(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int compareThreeOfAKind(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int compareStraight(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int compareFlush(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int compareFullHouse(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int compareFourOfAKind(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int compareStraightFlush(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static int compareRoyalStraightFlush(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
    static bool isRoyalStraightFlush(const std::vector<Poker>& pokers);
    static bool isStraightFlush(const std::vector<Poker>& pokers);
    static bool isFourOfAKind(const std::vector<Poker>& pokers);
    static bool isFullHouse(const std::vector<Poker>& pokers);
    static bool isFlush(const std::vector<Poker>& pokers);
    static bool isStraight(const std::vector<Poker>& pokers);
    static bool isThreeOfAKind(const std::vector<Poker>& pokers);
    static bool isTwoPair(const std::vector<Poker>& pokers);
    static bool isPair(const std::vector<Poker>& pokers);
    static Poker getPairPoker(const std::vector<Poker>& pokers);
    static std::vector<Poker> getPairSinglePoker(const std::vector<Poker>& pokers);
    static Poker getTwoPairSinglePoker(const std::vector<Poker>& pokers);

    // Royalties and hand helpers.
    static int getPokerTypeScore(int row, const std::vector<Poker>& pokers);
    static std::vector<int> getPokerTypeScore(const std::vector<Poker>& pokers);
    static std::vector<int> getPokerType(const std::vector<Poker>& pokers);
    // For a row with a pair among its first three cards; 0 for fewer than three cards.
    static int getPairNum(const std::vector<Poker>& pokers);
    // The index helpers answer places in the list passed in, not board positions.
    static std::vector<int> getHighCardIndex(const std::vector<Poker>& pokers);
    static std::vector<int> getPairIndex(const std::vector<Poker>& pokers);
    static std::vector<int> getThreeOfAKindIndex(const std::vector<Poker>& pokers);

private:
    // Rows the strengths decline; out of line and cold so the inline path stays a few loads.
    [[gnu::cold]] static int categoryCardByCard(const std::vector<Poker>& pokers);
    [[gnu::cold]] static int compareCardByCard(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs);
};

// Inline: the table path is a handful of loads, and a call would cost as much again in saved
// registers.
inline int PokerRules::getPokerGroupType(const std::vector<Poker>& pokers) {
    int category = 0;
    // The condition is complete before `category` is read, so the value that categoryOf stored is
    // the one returned.
    return RowStrength::categoryOf(pokers, category) ? category : categoryCardByCard(pokers);
}

inline int PokerRules::comparePoker(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    const uint32_t lhsStrength = RowStrength::of(lhs);
    const uint32_t rhsStrength = RowStrength::of(rhs);
    // 0 marks a declined row; a high-card row is never 0, because its ranks fill the low bits. One
    // strength cannot be set against the other row's cards, so if either is declined both rows are
    // compared card by card.
    if (lhsStrength != 0 && rhsStrength != 0) {
        return RowStrength::difference(lhsStrength, rhsStrength);
    }
    return compareCardByCard(lhs, rhs);
}
