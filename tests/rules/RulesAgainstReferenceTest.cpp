/*
 * Compares PokerUtil with ReferenceRules, which acts as the oracle for category, royalty and
 * comparison value. Exhaustive sweeps and random boards go through two shared helpers,
 * expectSameRow and expectSameComparison, which record differences in a Mismatches counter that
 * each such test finally expects to be zero. Another test feeds in ranks, suits and duplicates no
 * real deck has, and the last one checks how FantasyPokerTypeData sorts the groups of a
 * fourteen-card hand into straights and flushes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "rules/Cards.h"
#include "support/ReferenceRules.h"
#include "utils/FantasyPokerTypeData.h"
#include "utils/PokerUtil.h"

namespace {

// The plain build checks everything; sanitizer and debug builds sample, so they finish in seconds.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr int kStride = 23;
#else
// With a stride of 1 the modulo test in the five-card sweep never skips a row, and the board and
// hand counts divided by it stay whole.
constexpr int kStride = 1;
#endif

// Stops a sweep from drowning the log once it has shown what is wrong.
struct Mismatches {
    int count = 0;
    // Keeps counting after the fifth message, so the final check on count still shows the full
    // number of differences.
    bool report() { return ++count <= 5; }
};

// Every k-card combination of the deck, handed to visit as one reused row.
template <class Visit>
void forEachRow(int k, Visit visit) {
    const std::vector<Poker> deck = cards::deck();
    const int n = static_cast<int>(deck.size());
    std::vector<int> index(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) index[i] = i;
    std::vector<Poker> row(deck.begin(), deck.begin() + k);
    while (true) {
        for (int i = 0; i < k; ++i) row[i] = deck[index[i]];
        visit(row);
        int i = k - 1;
        while (i >= 0 && index[i] == n - k + i) --i;
        // i drops below 0 once each index sits at its limit, which for five of 52 cards is {47,
        // 48, 49, 50, 51}.
        if (i < 0) return;
        ++index[i];
        for (int j = i + 1; j < k; ++j) index[j] = index[j - 1] + 1;
    }
}

// Deals from the full deck or, every other time, from the twos to sevens and the aces, where
// pairs, trips, low straights, wheels and close ties are common.
class Dealer {
public:
    // The deck must be filled before the body runs, because the narrow deck is filtered from it;
    // it keeps 28 of the 52 cards.
    explicit Dealer(unsigned seed) : random_(seed), full_(cards::deck()) {
        for (const Poker& card : full_) {
            if (card.getNum() <= 7 || card.getNum() == 14) narrow_.push_back(card);
        }
    }

    std::vector<Poker> deal(size_t count) {
        // The flag starts out false and is flipped before use, so the first deal comes from the
        // full deck and the second from the narrow one.
        std::vector<Poker>& deck = (flip_ = !flip_) ? full_ : narrow_;
        // A partial shuffle of the first `count` cards is all a deal needs.
        for (size_t i = 0; i < count; ++i) {
            // Drawing from i onwards leaves the cards already dealt in place, so a hand never
            // repeats a card. count must not exceed the smaller deck; the largest deal here is 14
            // of 28. Leftover order from earlier deals does no harm, since each position is drawn
            // afresh.
            std::uniform_int_distribution<size_t> pick(i, deck.size() - 1);
            std::swap(deck[i], deck[pick(random_)]);
        }
        return std::vector<Poker>(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count));
    }

private:
    std::mt19937 random_;
    std::vector<Poker> full_;
    std::vector<Poker> narrow_;
    bool flip_ = false;
};

void expectSameComparison(const std::vector<Poker>& lhs, const std::vector<Poker>& rhs, Mismatches& mismatches) {
    const int fast = PokerUtil::comparePoker(lhs, rhs);
    const int reference = ReferenceRules::compare(lhs, rhs);
    // Values must match exactly, not just in sign. report() comes second so that only real
    // differences are counted.
    if (fast != reference && mismatches.report()) {
        ADD_FAILURE() << cards::names(lhs) << " vs " << cards::names(rhs) << ": " << fast << ", expected " << reference;
    }
}

void expectSameRow(int row, const std::vector<Poker>& cards, Mismatches& mismatches) {
    const int category = PokerUtil::getPokerGroupType(cards);
    const int royalty = PokerUtil::getPokerTypeScore(row, cards);
    // Either difference counts once per row, even if both category and royalty are off.
    if ((category != ReferenceRules::category(cards) || royalty != ReferenceRules::royalty(row, cards)) &&
        mismatches.report()) {
        ADD_FAILURE() << cards::names(cards) << " in row " << row << ": category " << category << ", royalty " << royalty
                      << ", expected " << ReferenceRules::category(cards) << ", " << ReferenceRules::royalty(row, cards);
    }
}

} // namespace

TEST(RulesAgainstReferenceTest, EveryFiveCardRow) {
    // Each row is also compared with the row before it (mostly the same category and close) and
    // with a top row, so every category meets both row sizes.
    Dealer dealer(21);
    std::vector<std::vector<Poker>> tops;
    for (int i = 0; i < 64; ++i) tops.push_back(dealer.deal(3));
    // The first row needs something to be compared with; 2, 3, 4, 5, 7 in mixed suits is a plain
    // high card.
    std::vector<Poker> previous = cards::hand("2d 3c 4h 5s 7d");
    Mismatches mismatches;
    int visited = 0;
    forEachRow(5, [&](const std::vector<Poker>& row) {
        // The old value is tested but the code below sees the incremented one. With a stride of 23
        // that is 1, 24, 47 and so on, so the parity still alternates and both the middle and the
        // bottom row get their share.
        if (visited++ % kStride != 0) return;
        expectSameRow(visited % 2 == 0 ? ROW_MIDDLE : ROW_BOTTOM, row, mismatches);
        expectSameComparison(row, previous, mismatches);
        // Since 23 and 64 have no common factor, the sampled sweep also reaches all the top rows.
        expectSameComparison(tops[static_cast<size_t>(visited) % tops.size()], row, mismatches);
        // A copy is needed because forEachRow overwrites its one row buffer at the next step.
        previous = row;
    });
    EXPECT_EQ(2598960, visited);
    EXPECT_EQ(0, mismatches.count);
}

TEST(RulesAgainstReferenceTest, EveryThreeCardRow) {
    Dealer dealer(22);
    std::vector<std::vector<Poker>> fives;
    for (int i = 0; i < 64; ++i) fives.push_back(dealer.deal(5));
    std::vector<Poker> previous = cards::hand("2d 3c 4h");
    Mismatches mismatches;
    int visited = 0;
    forEachRow(3, [&](const std::vector<Poker>& row) {
        ++visited;
        expectSameRow(ROW_TOP, row, mismatches);
        expectSameComparison(row, previous, mismatches);
        // Each of the 22100 rows meets all 64 five-card rows, about 1.4 million comparisons across
        // sizes.
        for (const auto& five : fives) expectSameComparison(row, five, mismatches);
        previous = row;
    });
    EXPECT_EQ(22100, visited);
    EXPECT_EQ(0, mismatches.count);
}

TEST(RulesAgainstReferenceTest, RandomBoardsCompareRowByRow) {
    Dealer dealer(23);
    Mismatches mismatches;
    const int boards = 1500000 / kStride;
    for (int i = 0; i < boards; ++i) {
        // Thirteen cards from one deal are cut into 3, 5 and 5, so no card appears in two rows, as
        // on a real board.
        const std::vector<Poker> cards = dealer.deal(13);
        const std::vector<Poker> top(cards.begin(), cards.begin() + 3);
        const std::vector<Poker> middle(cards.begin() + 3, cards.begin() + 8);
        const std::vector<Poker> bottom(cards.begin() + 8, cards.end());
        expectSameComparison(top, middle, mismatches);
        expectSameComparison(top, bottom, mismatches);
        expectSameComparison(middle, bottom, mismatches);
        // The swapped order checks that the sign and size of the result follow the argument order
        // as the reference does.
        expectSameComparison(bottom, middle, mismatches);
    }
    EXPECT_EQ(0, mismatches.count);
}

// Cards are given as suit, rank, cell. Rank 18 is 16 + 2, so reading only its low four bits would
// turn 18, 3, 4, 5, 14 into a wheel; suit 4 cut to two bits would become suit 0 and complete a
// false straight flush from nine to five.
TEST(RulesAgainstReferenceTest, CardsOutsideTheDeckAndRepeatedCards) {
    // Rows the fast form declines still answer as the rules do.
    const std::vector<std::vector<Poker>> rows = {
        {Poker(3, 15, -1), Poker(3, 14, -1), Poker(3, 13, -1), Poker(3, 12, -1), Poker(3, 11, -1)},
        {Poker(3, 1, -1), Poker(2, 2, -1), Poker(1, 3, -1), Poker(0, 4, -1), Poker(3, 5, -1)},
        {Poker(7, 9, -1), Poker(7, 8, -1), Poker(7, 7, -1), Poker(7, 6, -1), Poker(7, 5, -1)},
        {Poker(-1, 9, -1), Poker(0, 9, -1), Poker(1, 2, -1)},
        // A rank or suit with high bits set must not pass for the one its low bits name.
        {Poker(0, 18, -1), Poker(1, 3, -1), Poker(2, 4, -1), Poker(3, 5, -1), Poker(0, 14, -1)},
        {Poker(4, 9, -1), Poker(0, 8, -1), Poker(0, 7, -1), Poker(0, 6, -1), Poker(0, 5, -1)},
        {Poker(0, -2, -1), Poker(1, 14, -1), Poker(2, 14, -1)},
        {Poker(2, 9, -1), Poker(2, 9, -1), Poker(2, 7, -1), Poker(2, 4, -1), Poker(2, 3, -1)},
        {Poker(2, 9, -1), Poker(2, 9, -1), Poker(2, 9, -1), Poker(2, 9, -1), Poker(2, 9, -1)},
        {Poker(2, 9, -1), Poker(2, 9, -1), Poker(1, 9, -1), Poker(0, 9, -1), Poker(3, 9, -1)},
        {Poker(2, 9, -1), Poker(2, 9, -1), Poker(1, 9, -1), Poker(0, 9, -1), Poker(3, 2, -1)},
        {Poker(2, 9, -1), Poker(2, 9, -1), Poker(2, 9, -1)},
        cards::hand("As Ks Qs Js Ts"),
        cards::hand("7d 7c 2h"),
    };
    Mismatches mismatches;
    for (const auto& lhs : rows) {
        // The three-card rows are scored as a middle row too, so both sides must agree on a row of
        // the wrong size.
        expectSameRow(ROW_MIDDLE, lhs, mismatches);
        // Runs over all 196 ordered pairs, including each row against itself.
        for (const auto& rhs : rows) expectSameComparison(lhs, rhs, mismatches);
    }
    EXPECT_EQ(0, mismatches.count);
}

TEST(RulesAgainstReferenceTest, FourteenCardHandsGroupStraightsAndFlushesAsTheRulesDo) {
    Dealer dealer(24);
    const int hands = 1500 / kStride;
    // One object serves all the hands, so groups left over from an earlier deal would show up as
    // differences.
    FantasyPokerTypeData data;
    for (int hand = 0; hand < hands; ++hand) {
        data.pokers = dealer.deal(14);
        data.startSortPokerType(hand % 3);
        // Ten lists let the category number index directly into them.
        std::vector<FantasyPokerTypeData::GroupList> expected(10);
        for (const auto& group : data.pokerGroups) {
            std::vector<Poker> row;
            // Groups hold positions in data.pokers, not cards, so they are resolved against the
            // hand as it stands after sorting.
            for (int index : group) row.push_back(data.pokers[static_cast<size_t>(index)]);
            const int category = ReferenceRules::category(row);
            // A group goes into one list only: a straight flush is expected under 8 and must be
            // absent from the plain straights and flushes.
            if (category == 4 || category == 5 || category == 8 || category == 9) expected[category].push_back(group);
        }
        // Both lists are taken by value, so sorting them here leaves the order in data intact for
        // the check further down.
        const auto sameGroups = [](FantasyPokerTypeData::GroupList a, FantasyPokerTypeData::GroupList b) {
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            return a == b;
        };
        // Royal flushes and flushes must keep the order in which they occur in pokerGroups. The
        // two straight lists are compared regardless of order, because their own order is checked
        // separately.
        ASSERT_EQ(expected[9], data.royalStraightFlushGroups) << cards::names(data.pokers);
        ASSERT_EQ(expected[5], data.flushGroups) << cards::names(data.pokers);
        ASSERT_TRUE(sameGroups(expected[8], data.straightFlushGroups)) << cards::names(data.pokers);
        ASSERT_TRUE(sameGroups(expected[4], data.straightGroups)) << cards::names(data.pokers);
        // Straights come highest first.
        for (const auto* groups : {&data.straightGroups, &data.straightFlushGroups}) {
            for (size_t i = 1; i < groups->size(); ++i) {
                std::vector<Poker> higher;
                std::vector<Poker> lower;
                for (int index : (*groups)[i - 1]) higher.push_back(data.pokers[static_cast<size_t>(index)]);
                for (int index : (*groups)[i]) lower.push_back(data.pokers[static_cast<size_t>(index)]);
                // Ties are allowed, since straights of the same ranks in different suits compare
                // equal.
                ASSERT_GE(ReferenceRules::compare(higher, lower), 0) << cards::names(higher) << " before " << cards::names(lower);
            }
        }
    }
}
