/*
 * Checks how FantasyPokerTypeData sorts a hand and lists candidate rows for each hand category.
 * The tests set the cards, call startSortPokerType, then read the group lists, the counts and
 * getGroupNum. A group holds indexes into data.pokers as it stands after sorting, so expected
 * numbers depend on the sort mode. Fixed hands pin down group order and kicker choice; random
 * hands check rules that hold for any deal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "rules/Cards.h"
#include "utils/FantasyPokerTypeData.h"
#include "utils/PokerUtil.h"

using cards::hand;
using Groups = FantasyPokerTypeData::GroupList;

namespace {

// Mode 0 sorts by rank, 1 by suit, and a value such as 7 keeps the cards as given. The cards must
// be in place before startSortPokerType, and the resulting indexes refer to the reordered
// data.pokers, not to the text.
FantasyPokerTypeData grouped(const std::string& text, int sortMode = 0) {
    FantasyPokerTypeData data;
    data.resetAll();
    data.pokers = hand(text);
    data.startSortPokerType(sortMode);
    return data;
}

// The array order must match the category numbers, high card 0 up to royal straight flush 9,
// because the category is used as the index without a range check. The reference points into data,
// so data has to outlive it.
const Groups& groupsOf(const FantasyPokerTypeData& data, int category) {
    const Groups* lists[] = {&data.highCardGroups, &data.pairGroups, &data.twoPairGroups, &data.threeOfAKindGroups,
                             &data.straightGroups, &data.flushGroups, &data.fullHouseGroups, &data.fourOfAKindGroups,
                             &data.straightFlushGroups, &data.royalStraightFlushGroups};
    return *lists[category];
}

std::vector<Poker> cardsOf(const FantasyPokerTypeData& data, const std::vector<int>& group) {
    std::vector<Poker> result;
    for (int index : group) result.push_back(data.pokers.at(static_cast<size_t>(index)));
    return result;
}

// Lists the k-element index sets out of 0 to n - 1 in lexicographic order, the order expected of
// the high-card combinations. For n = 4 and k = 3 it gives 012, 013, 023, 123. It needs k <= n.
Groups combinations(int n, int k) {
    Groups all;
    std::vector<int> index(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) index[i] = i;
    while (true) {
        all.push_back(index);
        // Finds the rightmost index that can still grow; slot i tops out at n - k + i. With n = 4
        // and k = 3, from 0 1 3 slot 2 is full, so slot 1 moves to 2 and slot 2 restarts at 3,
        // giving 0 2 3.
        int i = k - 1;
        while (i >= 0 && index[i] == n - k + i) --i;
        if (i < 0) return all;
        ++index[i];
        for (int j = i + 1; j < k; ++j) index[j] = index[j - 1] + 1;
    }
}

Groups concat(Groups first, const Groups& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

TEST(FantasyPokerTypeDataTest, WorkedSixCardExample) {
    const auto data = grouped("9c As Kd 4d Ah Ks");
    EXPECT_EQ("As Ah Ks Kd 9c 4d", cards::names(data.pokers));
    EXPECT_EQ((FantasyPokerTypeData::RankIndexs{{14, {0, 1}}, {13, {2, 3}}}), data.pairIndexs);
    EXPECT_EQ((FantasyPokerTypeData::RankIndexs{{9, {4}}, {4, {5}}}), data.singleIndexs);
    // The kicker is position 4, the 9c, and not the lowest single, the 4d at position 5.
    EXPECT_EQ((Groups{{0, 1, 2, 3, 4}}), data.twoPairGroups);
    EXPECT_TRUE(data.pairGroups.empty());
    // Once a ranked group exists, the high-card list repeats the ranked groups instead of listing
    // combinations, so its count is 1 as well.
    EXPECT_EQ((Groups{{0, 1, 2, 3, 4}}), data.highCardGroups);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}), data.groupCounts);
    EXPECT_EQ(6u, data.pokerGroups.size());
}

TEST(FantasyPokerTypeDataTest, ThreeCardsOrFewerHaveNoGroups) {
    for (const char* text : {"", "As", "As Ah Ad"}) {
        auto data = grouped(text);
        EXPECT_TRUE(data.pokerGroups.empty()) << text;
        EXPECT_TRUE(data.highCardGroups.empty()) << text;
        EXPECT_TRUE(data.pairIndexs.empty() && data.threeIndexs.empty() && data.singleIndexs.empty()) << text;
        // The count vector keeps ten zeros even when nothing was grouped. getGroupNum answers 0
        // for an empty category, and -1 for the numbers 10 and -1.
        EXPECT_EQ(std::vector<int>(10, 0), data.groupCounts) << text;
        for (int category = 0; category < 10; ++category) EXPECT_EQ(0, data.getGroupNum(category)) << text;
        EXPECT_EQ(-1, data.getGroupNum(10));
        EXPECT_EQ(-1, data.getGroupNum(-1));
    }
}

TEST(FantasyPokerTypeDataTest, FourCardsMakeThreeCardGroups) {
    const auto pair = grouped("7d Kc 2s Kh");
    EXPECT_EQ((Groups{{0, 1, 2}}), pair.pairGroups);
    EXPECT_EQ((Groups{{0, 1, 2}}), pair.highCardGroups);
    EXPECT_EQ(1, pair.groupCounts[0]);
    EXPECT_EQ(1, pair.groupCounts[1]);

    // Groups from four cards hold three, so two pairs show up as the higher pair plus one card of
    // the lower.
    EXPECT_EQ((Groups{{0, 1, 2}}), grouped("Kc Kh 7d 7s").pairGroups);
    EXPECT_EQ((Groups{{0, 1, 2}}), grouped("Kc Kh Kd 7s").threeOfAKindGroups);

    const auto singles = grouped("Kc 9h 7d 2s");
    for (int category = 1; category < 10; ++category) EXPECT_EQ(0, singles.groupCounts[category]) << category;
    EXPECT_EQ(combinations(4, 3), singles.highCardGroups);
}

TEST(FantasyPokerTypeDataTest, HighCardPicksPrecedeEveryCombination) {
    // Nine and eleven ranks without a straight or a flush among them.
    const auto nine = grouped("As Kh Qc Jd 9s 7h 6c 4d 2s");
    // The extra pick takes the top card and positions 4 to 7, leaving out the lowest card at 8. It
    // also appears among the combinations, so the count is 126 + 1 = 127.
    EXPECT_EQ(concat(Groups{{0, 4, 5, 6, 7}}, combinations(9, 5)), nine.highCardGroups);
    EXPECT_EQ(127, nine.groupCounts[0]);

    const auto eleven = grouped("As Kh Qc Jd 9s 8h 7c 6d 4s 3h 2c");
    // Two picks come first here: the ace with positions 6 to 9, then cards 1 to 5. Position 10 is
    // in neither, and C(11,5) = 462 plus 2 gives 464.
    EXPECT_EQ(concat(Groups{{0, 6, 7, 8, 9}, {1, 2, 3, 4, 5}}, combinations(11, 5)), eleven.highCardGroups);
    EXPECT_EQ(464, eleven.groupCounts[0]);
}

TEST(FantasyPokerTypeDataTest, RankGroupsFollowTheirPassOrder) {
    // Kc | 9s 9h 9c 9d | 7h 7d | 5c | 3s 3h 3d
    const auto data = grouped("3d 9c 7h Kc 9s 3s 5c 9d 3h 7d 9h");
    EXPECT_EQ("Kc 9s 9h 9c 9d 7h 7d 5c 3s 3h 3d", cards::names(data.pokers));
    // The four nines stay fixed while the kicker runs through the singles from the lowest (5c at
    // 7, Kc at 0), then the sevens at 6 and 5, then the threes at 10, 9 and 8.
    EXPECT_EQ((Groups{{1, 2, 3, 4, 7}, {1, 2, 3, 4, 0}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 5},
                      {1, 2, 3, 4, 10}, {1, 2, 3, 4, 9}, {1, 2, 3, 4, 8}}),
              data.fourOfAKindGroups);
    // A full house may break up larger sets: the second group uses two of the four nines as its
    // pair, and the fourth uses two of the three threes. The three need not come first: 5, 6, 1,
    // 2, 3 starts with the pair.
    EXPECT_EQ((Groups{{8, 9, 10, 5, 6}, {8, 9, 10, 1, 2}, {5, 6, 1, 2, 3}, {1, 2, 3, 8, 9}}), data.fullHouseGroups);
    EXPECT_EQ((Groups{{8, 9, 10, 7, 0}}), data.threeOfAKindGroups);
    EXPECT_TRUE(data.twoPairGroups.empty());
    EXPECT_TRUE(data.pairGroups.empty());
    EXPECT_EQ(concat(concat(data.fourOfAKindGroups, data.fullHouseGroups), data.threeOfAKindGroups), data.highCardGroups);
    EXPECT_EQ((std::vector<int>{12, 0, 0, 1, 0, 0, 4, 7, 0, 0}), data.groupCounts);

    // Three of a kind takes the two lowest singles first.
    const auto trips = grouped("Ks Jh 8s 8h 8d 5c 2d");
    EXPECT_EQ((Groups{{2, 3, 4, 6, 5}, {2, 3, 4, 6, 1}, {2, 3, 4, 6, 0}, {2, 3, 4, 5, 1}, {2, 3, 4, 5, 0}, {2, 3, 4, 1, 0}}),
              trips.threeOfAKindGroups);
}

TEST(FantasyPokerTypeDataTest, TwoPairAndPairKickersByCardCount) {
    struct Case { const char* cards; Groups twoPair; Groups pair; };
    // Expected indexes are positions in the string as written. With two pairs and five singles the
    // two-pair kicker is position 7, the 4c, so the 2d is passed over there too. With fourteen
    // cards position 12 is the 7s, and the other six pairs combine in C(6,2) = 15 ways.
    const Case cases[] = {
        // nine cards, four pairs
        {"As Ah Ks Kh 8s 8h 4s 4h 2d", {{2, 3, 4, 5, 8}, {2, 3, 0, 1, 8}, {2, 3, 6, 7, 8}}, {}},
        // nine cards, three pairs and three singles
        {"As Ah Ks Kh Jd 8s 8h 6c 2d", {{2, 3, 5, 6, 7}, {2, 3, 0, 1, 7}, {0, 1, 5, 6, 7}},
         {{0, 1, 4, 7, 8}, {2, 3, 4, 7, 8}, {5, 6, 4, 7, 8}}},
        // nine cards, two pairs and five singles: the lowest single is left out of the pairs
        {"As Ah Ks Kh Qd 9c 7d 4c 2d", {{0, 1, 2, 3, 7}}, {{0, 1, 6, 7, 5}, {2, 3, 6, 7, 5}}},
        // six cards, three pairs
        {"As Ah Ks Kh 8s 8h", {{0, 1, 2, 3, 4}}, {}},
        // six cards, one pair and four singles
        {"As Ah Ks Qh 8s 5h", {}, {{0, 1, 2, 3, 4}}},
        // eleven cards without a single: two pairs alone, four indexes
        {"As Ah Kc Kd Qs Qh Jc Jd 7s 7h 7d",
         {{0, 1, 6, 7}, {0, 1, 4, 5}, {0, 1, 2, 3}, {2, 3, 6, 7}, {2, 3, 4, 5}, {4, 5, 6, 7}}, {}},
        // fourteen cards without a single: the lowest pair gives the kicker
        {"As Ah Kc Kd Qs Qh Jc Jd 9s 9c 8h 8d 7s 7d",
         {{0, 1, 10, 11, 12}, {0, 1, 8, 9, 12}, {0, 1, 6, 7, 12}, {0, 1, 4, 5, 12}, {0, 1, 2, 3, 12},
          {2, 3, 10, 11, 12}, {2, 3, 8, 9, 12}, {2, 3, 6, 7, 12}, {2, 3, 4, 5, 12},
          {4, 5, 10, 11, 12}, {4, 5, 8, 9, 12}, {4, 5, 6, 7, 12},
          {6, 7, 10, 11, 12}, {6, 7, 8, 9, 12}, {8, 9, 10, 11, 12}},
         {}},
    };
    for (const Case& c : cases) {
        const auto data = grouped(c.cards);
        // If sorting moved a card, the expected indexes would point to other cards, so the two
        // checks below depend on this one.
        EXPECT_EQ(c.cards, cards::names(data.pokers)) << "fixture must be listed in rank order";
        EXPECT_EQ(c.twoPair, data.twoPairGroups) << c.cards;
        EXPECT_EQ(c.pair, data.pairGroups) << c.cards;
    }
}

TEST(FantasyPokerTypeDataTest, GroupNumbersCycleAndRestartPerCategory) {
    auto data = grouped("9s 8h 7c 6d 5s 4h");
    // The two straights are nine-high and eight-high. The cycle 0, 1, 0 below needs exactly two
    // groups, so the test stops here if the count differs.
    ASSERT_EQ(2, data.groupCounts[POKER_TYPE_STRAIGHT]);
    EXPECT_EQ(0, data.getGroupNum(POKER_TYPE_STRAIGHT));
    EXPECT_EQ(1, data.getGroupNum(POKER_TYPE_STRAIGHT));
    EXPECT_EQ(0, data.getGroupNum(POKER_TYPE_STRAIGHT));
    data.startSortPokerType(0);
    EXPECT_EQ(0, data.getGroupNum(POKER_TYPE_STRAIGHT));
    // Asking for another category drops the place in the straights, even though the flush list is
    // empty, so the next straight request gives 0 instead of 1.
    EXPECT_EQ(0, data.getGroupNum(POKER_TYPE_FLUSH));
    EXPECT_EQ(0, data.getGroupNum(POKER_TYPE_STRAIGHT));
    EXPECT_EQ(1, data.getGroupNum(POKER_TYPE_STRAIGHT));
    EXPECT_EQ(0, data.getGroupNum(POKER_TYPE_HIGH_CARD));
    EXPECT_EQ(1, data.getGroupNum(POKER_TYPE_HIGH_CARD));
    // An empty category keeps answering 0, so that number does not prove a group exists; check
    // groupCounts before using it as an index.
    EXPECT_EQ(0, data.getGroupNum(POKER_TYPE_PAIR));
    EXPECT_EQ(0, data.getGroupNum(POKER_TYPE_PAIR));

    // Before any grouping there is nothing to cycle, and nothing is written out of range.
    FantasyPokerTypeData fresh;
    EXPECT_EQ(0, fresh.getGroupNum(POKER_TYPE_STRAIGHT));
    EXPECT_EQ(-1, fresh.getGroupNum(10));
}

TEST(FantasyPokerTypeDataTest, SixHighStraightsComeBeforeTheAceToFive) {
    const auto data = grouped("Ah 2c 3d 4s 5h 6c Kd Qs 9h 9c 8d Jd Js 8c");
    ASSERT_FALSE(data.straightGroups.empty());
    const auto first = cardsOf(data, data.straightGroups.front());
    const auto last = cardsOf(data, data.straightGroups.back());
    // getNum gives 14 for an ace, so an ace-to-five straight at the front would yield 14 here and
    // not 6.
    EXPECT_EQ(6, std::max_element(first.begin(), first.end(), [](const Poker& a, const Poker& b) {
                     return a.getNum() < b.getNum();
                 })->getNum());
    EXPECT_TRUE(std::any_of(last.begin(), last.end(), [](const Poker& c) { return c.getNum() == 14; }));
    EXPECT_TRUE(std::any_of(last.begin(), last.end(), [](const Poker& c) { return c.getNum() == 5; }));
}

TEST(FantasyPokerTypeDataTest, SortModeChangesIndexesNotCounts) {
    const char* text = "3d 9c 7h Kc 9s 3s 5c 9d 3h 7d 9h Ah 4h";
    const auto byNum = grouped(text, 0);
    const auto byType = grouped(text, 1);
    const auto asGiven = grouped(text, 7);
    EXPECT_EQ("Ah Kc 9s 9h 9c 9d 7h 7d 5c 4h 3s 3h 3d", cards::names(byNum.pokers));
    EXPECT_EQ("9s 3s Ah 9h 7h 4h 3h Kc 9c 5c 9d 7d 3d", cards::names(byType.pokers));
    EXPECT_EQ(text, cards::names(asGiven.pokers));
    EXPECT_EQ(byNum.groupCounts, byType.groupCounts);
    EXPECT_EQ(byNum.groupCounts, asGiven.groupCounts);
    // Equal counts hide different indexes: the nines sit at 2, 3, 4, 5 by rank but at 0, 3, 8, 10
    // by suit. A stored group is valid only for the card order it was made from.
    EXPECT_NE(byNum.fullHouseGroups, byType.fullHouseGroups);
}

TEST(FantasyPokerTypeDataTest, ResetAllEmptiesEverything) {
    auto data = grouped("As Ah Ks Kh 8s 8h");
    data.resetAll();
    EXPECT_TRUE(data.pokers.empty());
    EXPECT_TRUE(data.pokerGroups.empty() && data.twoPairGroups.empty() && data.highCardGroups.empty());
    EXPECT_TRUE(data.pairIndexs.empty());
    EXPECT_EQ(std::vector<int>(10, 0), data.groupCounts);
}

// Random hands, half from the full deck and half from six ranks, where fours, full houses and
// hands without singles are common.
TEST(FantasyPokerTypeDataTest, GroupPropertiesOverRandomHands) {
    // The fixed seed makes runs repeatable with one standard library; std::shuffle may deal other
    // hands under another.
    std::mt19937 random(14);
    std::vector<Poker> full = cards::deck();
    std::vector<Poker> narrow;
    for (const Poker& card : full) {
        if (card.getNum() >= 9) narrow.push_back(card);
    }
    for (size_t n : {14u, 11u, 9u, 6u, 4u}) {
        for (int round = 0; round < 150; ++round) {
            std::vector<Poker>& deck = round % 2 == 0 ? full : narrow;
            std::shuffle(deck.begin(), deck.end(), random);
            FantasyPokerTypeData data;
            data.resetAll();
            data.pokers.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(n));
            const std::string hand = cards::names(data.pokers);
            data.startSortPokerType(round % 3 == 0 ? 1 : 0);
            SCOPED_TRACE(hand);

            Groups ranked;
            // Runs from the strongest category down so that ranked is built in the order the
            // high-card list is expected to have.
            for (int category = 9; category >= 1; --category) {
                const Groups& groups = groupsOf(data, category);
                EXPECT_EQ(static_cast<int>(groups.size()), data.groupCounts[category]) << category;
                for (const auto& group : groups) {
                    const std::set<int> distinct(group.begin(), group.end());
                    ASSERT_EQ(group.size(), distinct.size()) << category;
                    ASSERT_TRUE(*distinct.begin() >= 0 && *distinct.rbegin() < static_cast<int>(n)) << category;
                    // getPokerGroupType calls a four-card row such as 7s 7h 2d 2h a high card, so
                    // two-pair groups without a kicker are left out of the category check.
                    const bool twoPairsAlone = category == POKER_TYPE_TWO_PAIR && group.size() == 4;
                    if (!twoPairsAlone) {
                        EXPECT_EQ(category, PokerUtil::getPokerGroupType(cardsOf(data, group))) << category;
                    }
                }
                ranked = concat(ranked, groups);
            }
            EXPECT_EQ(static_cast<int>(data.highCardGroups.size()), data.groupCounts[0]);
            if (!ranked.empty()) {
                EXPECT_EQ(ranked, data.highCardGroups);
            } else {
                EXPECT_FALSE(data.highCardGroups.empty());
            }
            for (const Groups* straights : {&data.straightGroups, &data.straightFlushGroups}) {
                for (size_t i = 0; i + 1 < straights->size(); ++i) {
                    auto higher = cardsOf(data, (*straights)[i]);
                    auto lower = cardsOf(data, (*straights)[i + 1]);
                    PokerUtil::sortPokerByNum(higher);
                    PokerUtil::sortPokerByNum(lower);
                    // Equality is allowed because the same ranks in other suits form separate
                    // straights that tie.
                    EXPECT_GE(PokerUtil::compareStraight(higher, lower), 0);
                }
            }
            // Fourteen cards over thirteen ranks must repeat a rank, so at least one rank-based
            // group has to exist.
            if (n == 14) {
                const int rankGroups = data.groupCounts[1] + data.groupCounts[2] + data.groupCounts[3] +
                                       data.groupCounts[6] + data.groupCounts[7];
                EXPECT_GT(rankGroups, 0);
            }
        }
    }
}

// One grouping object reused over hands of every size, as the arrangement screen reuses it, groups
// each hand exactly as a fresh one does: no group keeps cards of an earlier hand.
TEST(FantasyPokerTypeDataTest, ReusedGroupingMatchesAFreshOne) {
    std::mt19937 random(15);
    std::vector<Poker> deck = cards::deck();
    FantasyPokerTypeData reused;
    for (int round = 0; round < 60; ++round) {
        // Small hands follow large ones, which would expose leftovers. Seven sizes against two
        // sort modes let each size meet both modes: nine cards come at round 1 with mode 1 and at
        // round 8 with mode 0.
        const size_t n = std::vector<size_t>{14, 9, 4, 11, 6, 14, 3}[static_cast<size_t>(round) % 7];
        std::shuffle(deck.begin(), deck.end(), random);
        const std::vector<Poker> cardsDealt(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(n));
        FantasyPokerTypeData fresh;
        fresh.pokers = cardsDealt;
        fresh.startSortPokerType(round % 2);
        reused.pokers = cardsDealt;
        // No resetAll comes before this call, so startSortPokerType itself has to clear the last
        // hand's lists.
        reused.startSortPokerType(round % 2);
        SCOPED_TRACE(cards::names(cardsDealt));
        EXPECT_EQ(fresh.pokerGroups, reused.pokerGroups);
        for (int category = 0; category <= 9; ++category) EXPECT_EQ(groupsOf(fresh, category), groupsOf(reused, category)) << category;
        EXPECT_EQ(fresh.groupCounts, reused.groupCounts);
    }
}
