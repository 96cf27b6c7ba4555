/*
 * Scores rows of cards by first turning each into a fixed-size row sorted high to low, then
 * deriving a category from how often its ranks repeat and whether it is a flush or a straight.
 * Comparing goes by category first and looks at ranks only within the same one. The rank helpers
 * rely on the descending order, since they read the deciding cards by position. Nothing is kept
 * between calls, and the callers' cards stay untouched.
 */
#include "support/ReferenceRules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Only rows of three or five cards have a category other than high card, so five places suffice.
struct Row {
    std::array<int, 5> ranks{}; // rank descending, ties by suit descending
    std::array<int, 5> suits{};
    int length = 0;

    int size() const { return length; }
    // Stops at length, so the unused zeros behind a three-card row are not counted. Call it only
    // on rows of three or five: an oversized row has length 6, one past the array.
    int count(int rank) const { return static_cast<int>(std::count(ranks.begin(), ranks.begin() + length, rank)); }
    // How many cards have a rank that occurs exactly k times in the row.
    int cardsInGroupsOf(int k) const {
        // Counts cards, not groups: 9 9 5 5 2 gives 4 for k = 2 and 1 for k = 1.
        int cards = 0;
        for (int i = 0; i < length; ++i) cards += count(ranks[i]) == k;
        return cards;
    }
};

// Rows of other sizes keep only their size.
Row sorted(const std::vector<Poker>& cards) {
    Row row;
    // 6 stands for every larger size, so such a row matches neither three nor five.
    row.length = static_cast<int>(std::min<size_t>(cards.size(), 6));
    if (cards.size() != 3 && cards.size() != 5) return row;
    std::array<int, 5> keys{};
    // Rank weighs ten times the suit, so suit only breaks ties: rank 14 with suit 3 gives 143,
    // ahead of 14 with suit 2 at 142.
    for (int i = 0; i < row.length; ++i) keys[i] = cards[i].getNum() * 10 + cards[i].getType();
    // Insertion sort, highest key first.
    for (int i = 1; i < row.length; ++i) {
        for (int j = i; j > 0 && keys[j - 1] < keys[j]; --j) std::swap(keys[j - 1], keys[j]);
    }
    for (int i = 0; i < row.length; ++i) {
        // The key splits back into rank and suit for ranks and suits of the deck.
        const Poker& card = *std::find_if(cards.begin(), cards.end(), [&](const Poker& c) {
            return c.getNum() * 10 + c.getType() == keys[i];
        });
        row.ranks[i] = card.getNum();
        row.suits[i] = card.getType();
    }
    return row;
}

bool flush(const Row& row) {
    if (row.size() != 5) return false;
    for (int suit : row.suits) {
        if (suit != row.suits[0]) return false;
    }
    return true;
}

bool straight(const Row& row) {
    if (row.size() != 5) return false;
    // In A 5 4 3 2 the ace sorts first, so the check starts behind it and skips the gap from 14 to
    // 5.
    const int start = row.ranks[0] == 14 && row.ranks[1] == 5 ? 1 : 0;
    for (int i = start; i < 4; ++i) {
        if (row.ranks[i] != row.ranks[i + 1] + 1) return false;
    }
    return true;
}

// Tests run from strongest to weakest. The size tests come before any counting, which keeps rows
// of other sizes away from the arrays; they end as 0.
int categoryOf(const Row& row) {
    const bool five = row.size() == 5;
    const bool three = row.size() == 3;
    if (flush(row) && straight(row)) return row.ranks[0] == 14 && row.ranks[1] == 13 ? 9 : 8;
    if (five && (row.count(row.ranks[0]) == 4 || row.count(row.ranks[1]) == 4)) return 7;
    if (five && row.cardsInGroupsOf(3) == 3 && row.cardsInGroupsOf(2) == 2) return 6;
    if (flush(row)) return 5;
    if (straight(row)) return 4;
    if (five && row.cardsInGroupsOf(3) == 3 && row.cardsInGroupsOf(1) == 2) return 3;
    if (three && row.count(row.ranks[0]) == 3) return 3;
    if (five && row.cardsInGroupsOf(2) == 4 && row.cardsInGroupsOf(1) == 1) return 2;
    if (five && row.cardsInGroupsOf(2) == 2 && row.cardsInGroupsOf(1) == 3) return 1;
    if (three && row.cardsInGroupsOf(2) == 2) return 1;
    return 0;
}

std::vector<int> singles(const Row& row) {
    std::vector<int> result;
    for (int i = 0; i < row.size(); ++i) {
        if (row.count(row.ranks[i]) == 1) result.push_back(row.ranks[i]);
    }
    return result;
}

std::vector<int> allRanks(const Row& row) {
    return std::vector<int>(row.ranks.begin(), row.ranks.begin() + row.size());
}

// Compares rank by rank; if one list is a prefix of the other, the longer wins, so 14 9 5 loses to
// 14 9 5 3 2.
int highCard(const std::vector<int>& lhs, const std::vector<int>& rhs) {
    const size_t length = std::max(lhs.size(), rhs.size());
    for (size_t i = 0; i < length; ++i) {
        if (i >= lhs.size()) return -1;
        if (i >= rhs.size()) return 1;
        if (lhs[i] != rhs[i]) return lhs[i] - rhs[i];
    }
    return 0;
}

int pairOf(const Row& row) {
    for (int i = 0; i < row.size(); ++i) {
        if (row.count(row.ranks[i]) > 1) return row.ranks[i];
    }
    return row.ranks[0];
}

// The lowest card decides, except when both end in 2: then the higher first card is the ace of A 5
// 4 3 2, the weaker straight. Against 6 5 4 3 2 that gives 6 - 14 = -8.
int straightRule(const Row& lhs, const Row& rhs) {
    if (lhs.ranks[4] == 2 && rhs.ranks[4] == 2) return rhs.ranks[0] - lhs.ranks[0];
    return lhs.ranks[4] - rhs.ranks[4];
}

int sameCategory(int category, const Row& lhs, const Row& rhs) {
    switch (category) {
    case 0: return highCard(allRanks(lhs), allRanks(rhs));
    case 1: {
        const int lhsPair = pairOf(lhs);
        const int rhsPair = pairOf(rhs);
        return lhsPair != rhsPair ? lhsPair - rhsPair : highCard(singles(lhs), singles(rhs));
    }
    case 2:
        // Wherever the single card sorts, index 1 lies in the higher pair and index 3 in the
        // lower.
        if (lhs.ranks[1] != rhs.ranks[1]) return lhs.ranks[1] - rhs.ranks[1];
        if (lhs.ranks[3] != rhs.ranks[3]) return lhs.ranks[3] - rhs.ranks[3];
        return singles(lhs)[0] - singles(rhs)[0];
    case 3:
    case 6:
    // Three or four equal cards always cover index 2, in rows of three and of five.
    case 7: return lhs.ranks[2] - rhs.ranks[2];
    case 4:
    case 8: return straightRule(lhs, rhs);
    case 5: return highCard(allRanks(lhs), allRanks(rhs));
    default: return 0;
    }
}

} // namespace

int ReferenceRules::category(const std::vector<Poker>& row) {
    return categoryOf(sorted(row));
}

int ReferenceRules::compare(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs) {
    const auto comparable = [](size_t size) { return size == 3 || size == 5; };
    if (!comparable(lhs.size()) || !comparable(rhs.size())) return 0;
    const Row lhsRow = sorted(lhs);
    const Row rhsRow = sorted(rhs);
    const int lhsCategory = categoryOf(lhsRow);
    const int rhsCategory = categoryOf(rhsRow);
    if (lhsCategory != rhsCategory) return lhsCategory - rhsCategory;
    return sameCategory(lhsCategory, lhsRow, rhsRow);
}

int ReferenceRules::royalty(int row, const std::vector<Poker>& cards) {
    static const int kMiddle[10] = {0, 0, 0, 2, 4, 8, 12, 20, 30, 50};
    static const int kBottom[10] = {0, 0, 0, 0, 2, 4, 6, 10, 15, 25};
    const Row sortedRow = sorted(cards);
    const int type = categoryOf(sortedRow);
    switch (row) {
    case 0:
        if (type == 3) return sortedRow.ranks[0] + 8;
        // Pairs pay from sixes up: 6 gives 1, 14 gives 9.
        if (type == 1) return pairOf(sortedRow) >= 6 ? pairOf(sortedRow) - 5 : 0;
        return 0;
    case 1: return kMiddle[type];
    case 2: return kBottom[type];
    default: return 0;
    }
}

int ReferenceRules::pairRank(const std::vector<Poker>& row) {
    const Row sortedRow = sorted(row);
    // Two pairs and a full house have other categories and so give 0.
    return categoryOf(sortedRow) == 1 ? pairOf(sortedRow) : 0;
}
