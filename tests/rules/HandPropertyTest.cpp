/*
 * Tests the hand categories and hand comparison of PokerUtil by exhaustive enumeration and by
 * general properties instead of picked examples. One part walks all five-card and three-card
 * combinations and compares category totals with known combinatorial counts, with
 * referenceCategory as an independent second opinion on five-card rows. The other part deals
 * random rows from fixed seeds and checks that comparePoker orders them consistently, puts
 * category first, and agrees with the overload that takes the category as an argument. Failure
 * messages inside the large loops stop after five, so one broken rule doesn't flood the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "rules/Cards.h"
#include "utils/PokerUtil.h"

namespace {

// Comparison results carry a magnitude, so tests that care only about the winner reduce them
// first: sign(-7) is 0 - 1 = -1, sign(4) is 1 and sign(0) is 0.
int sign(int value) {
    return (value > 0) - (value < 0);
}

// Every k-card combination of the deck, handed to visit as one reused row.
template <class Visit>
void forEachRow(int k, Visit visit) {
    const std::vector<Poker> deck = cards::deck();
    const int n = static_cast<int>(deck.size());
    std::vector<int> index(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) index[i] = i;
    // Gives the row its k elements up front, because the loop below assigns by index. k must not
    // exceed the deck size.
    std::vector<Poker> row(deck.begin(), deck.begin() + k);
    while (true) {
        for (int i = 0; i < k; ++i) row[i] = deck[index[i]];
        visit(row);
        // Advances the combination like an odometer: finds the rightmost index that can still
        // grow. With k = 3 and 52 cards the limits are 49, 50, 51, so {0, 50, 51} skips back to i
        // = 0 and becomes {1, 2, 3}.
        int i = k - 1;
        while (i >= 0 && index[i] == n - k + i) --i;
        if (i < 0) return;
        ++index[i];
        // Restarting each later index just above its neighbour keeps the indices strictly
        // ascending, so no combination comes up twice.
        for (int j = i + 1; j < k; ++j) index[j] = index[j - 1] + 1;
    }
}

// Random rows, half from the full deck and half from a deck of seven ranks, where pairs, trips,
// low straights and close ties are common.
std::vector<std::vector<Poker>> randomRows(std::mt19937& random, size_t count, size_t size) {
    std::vector<Poker> full = cards::deck();
    std::vector<Poker> narrow;
    for (const Poker& card : full) {
        const int num = card.getNum();
        if (num <= 7 || num == 14) narrow.push_back(card);
    }
    std::vector<std::vector<Poker>> rows;
    for (size_t i = 0; i < count; ++i) {
        // A reference, so each shuffle continues from the deck's previous order. Cards within one
        // row are distinct, but different rows may share cards.
        std::vector<Poker>& deck = i % 2 == 0 ? full : narrow;
        std::shuffle(deck.begin(), deck.end(), random);
        rows.emplace_back(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
    }
    return rows;
}

// The usual five-card categories, worked out from rank multiplicities.
int referenceCategory(const std::vector<Poker>& row) {
    // Indexed directly by rank, with the ace at 14, so a rank outside 0 to 14 must not reach this
    // function.
    int perRank[15] = {};
    int rankMask = 0;
    bool flush = true;
    for (const Poker& card : row) {
        ++perRank[card.getNum()];
        rankMask |= 1 << card.getNum();
        flush = flush && card.getType() == row[0].getType();
    }
    int most = 0;
    int pairs = 0;
    for (int count : perRank) {
        most = std::max(most, count);
        // Counts ranks held exactly twice; three of a kind adds nothing here, which lets a full
        // house show as most == 3 with pairs == 1.
        pairs += count == 2;
    }
    const int low = __builtin_ctz(static_cast<unsigned>(rankMask));
    const bool fiveRanks = __builtin_popcount(static_cast<unsigned>(rankMask)) == 5;
    const bool wheel = rankMask == ((1 << 14) | (1 << 5) | (1 << 4) | (1 << 3) | (1 << 2));
    // Five consecutive ranks form an unbroken run of five bits from the lowest one. Ten to ace
    // gives low = 10 and 0x1F << 10; the wheel has a gap between 5 and 14, so it needs its own
    // mask.
    const bool straight = fiveRanks && (rankMask == (0x1F << low) || wheel);
    // A suited wheel has low == 2 and so returns 8, not 9. This test must precede the separate
    // flush and straight tests, which would otherwise claim the row.
    if (straight && flush) return low == 10 ? 9 : 8;
    if (most == 4) return 7;
    if (most == 3 && pairs == 1) return 6;
    if (flush) return 5;
    if (straight) return 4;
    if (most == 3) return 3;
    if (pairs == 2) return 2;
    return pairs == 1 ? 1 : 0;
}

// Checks that comparePoker is a strict weak order on the rows: antisymmetric, and equal to
// ordering by the number of rows each one beats (which holds exactly when it is transitive).
void expectStrictWeakOrder(const std::vector<std::vector<Poker>>& rows) {
    const size_t n = rows.size();
    std::vector<int> signs(n * n);
    std::vector<int> beats(n, 0);
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = 0; b < n; ++b) {
            const int s = sign(PokerUtil::comparePoker(rows[a], rows[b]));
            signs[a * n + b] = s;
            // The number of rows a beats serves as its rank. In a cycle where a beats b, b beats c
            // and c beats a, each count is 1, so the expected sign is 0 while the real one is not,
            // and the check below fails.
            beats[a] += s > 0;
        }
    }
    int failures = 0;
    for (size_t a = 0; a < n && failures < 5; ++a) {
        for (size_t b = 0; b < n && failures < 5; ++b) {
            const int s = signs[a * n + b];
            // When a equals b, the first condition demands s == -s, so a row must tie with itself.
            if (s != -signs[b * n + a] || s != sign(beats[a] - beats[b])) {
                ++failures;
                ADD_FAILURE() << cards::names(rows[a]) << " vs " << cards::names(rows[b]) << ": " << s;
            }
        }
    }
}

} // namespace

TEST(HandPropertyTest, EveryFiveCardRowFallsInTheKnownCategoryCounts) {
    std::array<int, 10> counts{};
    int visited = 0;
    int mismatches = 0;
    forEachRow(5, [&](const std::vector<Poker>& row) {
#if defined(__SANITIZE_ADDRESS__)
        // Every row takes too long under the sanitizer: check every tenth against the reference there.
        if (visited++ % 10 != 0) return;
#else
        ++visited;
#endif
        const int category = PokerUtil::getPokerGroupType(row);
        ++counts[category];
        // The short circuit matters: the counter moves only on a real mismatch, and the message is
        // built only for the first five.
        if (category != referenceCategory(row) && ++mismatches <= 5) {
            ADD_FAILURE() << cards::names(row) << ": " << category << ", expected " << referenceCategory(row);
        }
    });
    // 52 choose 5. Rows are counted before the sampling skip, so the total holds in both builds.
    EXPECT_EQ(2598960, visited);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ((std::array<int, 10>{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}), counts);
#endif
}

TEST(HandPropertyTest, EveryThreeCardRowIsHighCardPairOrThreeOfAKind) {
    std::array<int, 10> counts{};
    forEachRow(3, [&](const std::vector<Poker>& row) { ++counts[PokerUtil::getPokerGroupType(row)]; });
    // The counts add up to 22100, which is 52 choose 3. The zeros show that three suited or
    // consecutive cards count as neither a flush nor a straight.
    EXPECT_EQ((std::array<int, 10>{18304, 3744, 0, 52, 0, 0, 0, 0, 0, 0}), counts);
}

TEST(HandPropertyTest, ComparisonIsAStrictWeakOrderWithinEachRowSize) {
    std::mt19937 random(11);
    expectStrictWeakOrder(randomRows(random, 900, 5));
    expectStrictWeakOrder(randomRows(random, 450, 3));
}

TEST(HandPropertyTest, CategoryDominatesAndMixedSizesAreAntisymmetric) {
    std::mt19937 random(12);
    const auto fives = randomRows(random, 400, 5);
    const auto threes = randomRows(random, 400, 3);
    int failures = 0;
    for (const auto& lhs : fives) {
        for (const auto& rhs : threes) {
            const int lhsType = PokerUtil::getPokerGroupType(lhs);
            const int rhsType = PokerUtil::getPokerGroupType(rhs);
            const int forward = PokerUtil::comparePoker(lhs, rhs);
            const int backward = PokerUtil::comparePoker(rhs, lhs);
            bool ok = sign(forward) == -sign(backward);
            // Across categories the exact difference is expected, not only its sign: a flush (5)
            // against a pair (1) must give 4.
            if (lhsType != rhsType) ok = ok && forward == lhsType - rhsType;
            if (!ok && ++failures <= 5) {
                ADD_FAILURE() << cards::names(lhs) << " vs " << cards::names(rhs) << ": " << forward << "/" << backward;
            }
        }
    }
}

TEST(HandPropertyTest, SameCategoryDispatchAgreesWithFullComparison) {
    std::mt19937 random(13);
    const auto rows = randomRows(random, 600, 5);
    for (size_t i = 0; i + 1 < rows.size(); i += 2) {
        // Sorted copies go to the overload that takes a category, while the untouched rows go to
        // the two-argument form, so the test also covers independence from card order.
        auto lhs = rows[i];
        auto rhs = rows[i + 1];
        const int type = PokerUtil::getPokerGroupType(lhs);
        if (type != PokerUtil::getPokerGroupType(rhs)) continue;
        PokerUtil::sortPokerByNum(lhs);
        PokerUtil::sortPokerByNum(rhs);
        EXPECT_EQ(PokerUtil::comparePoker(rows[i], rows[i + 1]), PokerUtil::comparePoker(type, lhs, rhs))
            << cards::names(lhs) << " vs " << cards::names(rhs);
    }
}
