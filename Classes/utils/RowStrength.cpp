#include "utils/RowStrength.h"

namespace {

constexpr int kLowestRank = 2;
constexpr int kAce = 14;
constexpr int kHighCard = 0;
constexpr int kPair = 1;
constexpr int kTwoPair = 2;
constexpr int kThreeOfAKind = 3;
constexpr int kStraight = 4;
constexpr int kFlush = 5;
constexpr int kFullHouse = 6;
constexpr int kFourOfAKind = 7;
constexpr int kStraightFlush = 8;
constexpr int kRoyalStraightFlush = 9;

// Ranks of a row sorted from the highest down, with what the rules read from them.
struct SortedRanks {
    int rank[5] = {};
    int size = 0;

    constexpr int count(int wanted) const {
        int n = 0;
        for (int i = 0; i < size; ++i) n += rank[i] == wanted;
        return n;
    }
    constexpr bool distinct() const {
        for (int i = 1; i < size; ++i) {
            if (rank[i] == rank[i - 1]) return false;
        }
        return true;
    }
};

constexpr SortedRanks sortedOf(const int* ranks, int size) {
    SortedRanks row;
    row.size = size;
    for (int i = 0; i < size; ++i) {
        int j = i;
        for (; j > 0 && row.rank[j - 1] < ranks[i]; --j) row.rank[j] = row.rank[j - 1];
        row.rank[j] = ranks[i];
    }
    return row;
}

// The five rank nibbles from bit 16 down: the given ranks in order, 0 past the end.
constexpr uint32_t nibbles(const int* ranks, int size) {
    uint32_t result = 0;
    for (int i = 0; i < size; ++i) result |= static_cast<uint32_t>(ranks[i]) << (16 - 4 * i);
    return result;
}

constexpr uint32_t strengthOf(int category, uint32_t ranks) {
    return static_cast<uint32_t>(category) << RowStrength::kCategoryShift | ranks;
}

// Ranks in the order the rules compare them: each rank once, those held more often first, higher
// first among those held as often.
constexpr int deciding(const SortedRanks& row, int* out) {
    int size = 0;
    for (int times = 4; times >= 1; --times) {
        for (int i = 0; i < row.size; ++i) {
            if (row.count(row.rank[i]) == times && (i == 0 || row.rank[i - 1] != row.rank[i])) out[size++] = row.rank[i];
        }
    }
    return size;
}

// The category and strength of a row without a flush, by its counts of repeated ranks.
constexpr uint32_t strengthWithoutFlush(const SortedRanks& row) {
    int order[5] = {};
    const int groups = deciding(row, order);
    const int most = row.count(order[0]);
    if (most >= 3) {
        // Only the rank held three or four times decides.
        const int category = most == 4 ? kFourOfAKind : groups == 2 && row.size == 5 ? kFullHouse : kThreeOfAKind;
        return strengthOf(category, nibbles(order, 1));
    }
    if (most == 2) {
        return strengthOf(row.count(order[1]) == 2 ? kTwoPair : kPair, nibbles(order, groups));
    }
    const bool wheel = row.size == 5 && row.rank[0] == kAce && row.rank[1] == 5 && row.rank[4] == kLowestRank;
    if (row.size == 5 && (row.rank[0] - row.rank[4] == 4 || wheel)) {
        const int lowest[2] = {row.rank[4], 20 - row.rank[0]};
        return strengthOf(kStraight, nibbles(lowest, 2));
    }
    return strengthOf(kHighCard, nibbles(row.rank, row.size));
}

} // namespace

// Builds the tables from the ranks alone; checked against the plain rules row by row in the tests.
struct RowStrengthTables {
    static constexpr bool inDeck(int rank) { return rank >= kLowestRank && rank <= kAce; }

    static constexpr uint32_t index(int a, int b, int c) {
        return static_cast<uint32_t>(a) << 8 | static_cast<uint32_t>(b) << 4 | static_cast<uint32_t>(c);
    }

    // Every order of three ranks, as a ranks-in-card-order index.
    static constexpr std::array<uint32_t, 6> orders(int a, int b, int c) {
        return {index(a, b, c), index(a, c, b), index(b, a, c), index(b, c, a), index(c, a, b), index(c, b, a)};
    }

    static constexpr std::array<uint32_t, 1 << 12> three() {
        std::array<uint32_t, 1 << 12> table{};
        for (int a = kLowestRank; a <= kAce; ++a) {
            for (int b = kLowestRank; b <= a; ++b) {
                for (int c = kLowestRank; c <= b; ++c) {
                    const int ranks[3] = {a, b, c};
                    const uint32_t strength = strengthWithoutFlush(sortedOf(ranks, 3));
                    for (uint32_t i : orders(a, b, c)) table[i] = strength;
                }
            }
        }
        return table;
    }

    static constexpr std::array<uint16_t, 1 << 12> triples() {
        std::array<uint16_t, 1 << 12> table{};
        for (auto& entry : table) entry = static_cast<uint16_t>((RowStrength::kTripleClasses - 1) * RowStrength::kPairClasses);
        uint32_t combination = 0;
        for (int a = kLowestRank; a <= kAce; ++a) {
            for (int b = kLowestRank; b <= a; ++b) {
                for (int c = kLowestRank; c <= b; ++c) {
                    const auto value = static_cast<uint16_t>(combination++ * RowStrength::kPairClasses);
                    for (uint32_t i : orders(a, b, c)) table[i] = value;
                }
            }
        }
        return table;
    }

    static constexpr std::array<uint8_t, 1 << 8> pairs() {
        std::array<uint8_t, 1 << 8> table{};
        for (auto& entry : table) entry = static_cast<uint8_t>(RowStrength::kPairClasses - 1);
        uint32_t combination = 0;
        for (int a = kLowestRank; a <= kAce; ++a) {
            for (int b = kLowestRank; b <= a; ++b) {
                table[index(0, a, b)] = table[index(0, b, a)] = static_cast<uint8_t>(combination++);
            }
        }
        return table;
    }

    static uint32_t fiveEntry(const SortedRanks& row) {
        // Five of one rank is no row at all; a repeated rank cannot be a flush.
        if (row.count(row.rank[0]) == 5) return 0;
        const uint32_t strength = strengthWithoutFlush(row);
        if (!row.distinct()) return strength;
        const int category = RowStrength::category(strength);
        const bool royal = category == kStraight && row.rank[0] == kAce && row.rank[1] == 13;
        const int withFlush = category == kStraight ? (royal ? kRoyalStraightFlush : kStraightFlush) : kFlush;
        return strength | static_cast<uint32_t>(withFlush - category) << RowStrength::kFlushShift;
    }

    // Each five ranks are worked out once and written for every way of splitting them into the
    // first three cards and the last two.
    static bool fillFive() {
        for (int a = kLowestRank; a <= kAce; ++a) {
            for (int b = kLowestRank; b <= a; ++b) {
                for (int c = kLowestRank; c <= b; ++c) {
                    for (int d = kLowestRank; d <= c; ++d) {
                        for (int e = kLowestRank; e <= d; ++e) {
                            const int ranks[5] = {a, b, c, d, e};
                            const uint32_t entry = fiveEntry(sortedOf(ranks, 5));
                            for (int i = 0; i < 5; ++i) {
                                for (int j = i + 1; j < 5; ++j) {
                                    int three[3] = {};
                                    int k = 0;
                                    for (int m = 0; m < 5; ++m) {
                                        if (m != i && m != j) three[k++] = ranks[m];
                                    }
                                    RowStrength::kFive[RowStrength::kTriples[index(three[0], three[1], three[2])] +
                                                       RowStrength::kPairs[index(0, ranks[i], ranks[j])]] = entry;
                                }
                            }
                        }
                    }
                }
            }
        }
        return true;
    }

    // Zero until filled, so a row classified before that takes the card-by-card rules.
    static const bool kFiveFilled;
};

constexpr std::array<uint32_t, 1 << 12> RowStrength::kThree = RowStrengthTables::three();
constexpr std::array<uint16_t, 1 << 12> RowStrength::kTriples = RowStrengthTables::triples();
constexpr std::array<uint8_t, 1 << 8> RowStrength::kPairs = RowStrengthTables::pairs();
std::array<uint32_t, RowStrength::kTripleClasses * RowStrength::kPairClasses> RowStrength::kFive{};
const bool RowStrengthTables::kFiveFilled = RowStrengthTables::fillFive();
