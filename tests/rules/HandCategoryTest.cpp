/*
 * Checks how PokerUtil finds the category of a row and compares two rows. Table tests pass text
 * rows through hand to getPokerGroupType and the two-argument comparePoker, which take cards in
 * any order. The later tests call the comparePoker that is told the category, the per-category
 * comparers and the kicker helpers, and sort their rows by rank first. A positive result means the
 * first row wins, a negative one that it loses, and 0 a tie or rows that are not ranked.
 */
#include <gtest/gtest.h>

#include "rules/Cards.h"
#include "utils/PokerUtil.h"

using cards::card;
using cards::hand;
using cards::name;
using cards::names;

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

TEST(HandCategoryTest, Categories) {
    struct Case { const char* row; int category; };
    // The rows of none, one, two, four and six cards come out as high card even when ranks repeat,
    // as in 7s 7h 7d 7c. The ace may stand low in A 5 4 3 2, but K A 2 3 4 is no straight.
    const Case cases[] = {
        {"As Ks Qs Js Ts", POKER_TYPE_ROYAL_STRAIGHT_FLUSH},
        {"Ts Js Qs Ks As", POKER_TYPE_ROYAL_STRAIGHT_FLUSH},
        {"5s 4s 3s 2s As", POKER_TYPE_STRAIGHT_FLUSH},
        {"Ks Qs Js Ts 9s", POKER_TYPE_STRAIGHT_FLUSH},
        {"As 5d 4c 3h 2s", POKER_TYPE_STRAIGHT},
        {"Ah Kd Qc Js Th", POKER_TYPE_STRAIGHT},
        {"Kd Ah 2c 3s 4h", POKER_TYPE_HIGH_CARD},
        {"Qh Kh Ah 2h 3h", POKER_TYPE_FLUSH},
        {"Ah 6h 4h 3h 2h", POKER_TYPE_FLUSH},
        {"7s 7h 7d", POKER_TYPE_THREE_OF_A_KIND},
        {"7s 7h 2d", POKER_TYPE_PAIR},
        {"2d 7s 7h", POKER_TYPE_PAIR},
        {"7s 9h 2d", POKER_TYPE_HIGH_CARD},
        {"7s 7h", POKER_TYPE_HIGH_CARD},
        {"7s", POKER_TYPE_HIGH_CARD},
        {"", POKER_TYPE_HIGH_CARD},
        {"7s 7h 2d 2h", POKER_TYPE_HIGH_CARD},
        {"7s 7h 7d 7c", POKER_TYPE_HIGH_CARD},
        {"7s 7h 7d Ks Kh 2d", POKER_TYPE_HIGH_CARD},
        {"7s 7h 7d Kc 2d", POKER_TYPE_THREE_OF_A_KIND},
        {"7s 7h 7d Kc Kd", POKER_TYPE_FULL_HOUSE},
        {"Kc 7s Kd 7h 7d", POKER_TYPE_FULL_HOUSE},
        {"7s 7h 7d 7c Kd", POKER_TYPE_FOUR_OF_A_KIND},
        {"2d 7s 7h 7d 7c", POKER_TYPE_FOUR_OF_A_KIND},
        {"Ks Kh Qd Qc 7s", POKER_TYPE_TWO_PAIR},
        {"Ks Kh Qd 8c 7s", POKER_TYPE_PAIR},
        {"Ks Jh 9d 8c 7s", POKER_TYPE_HIGH_CARD},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.category, PokerUtil::getPokerGroupType(hand(c.row))) << c.row;
    }
}

TEST(HandCategoryTest, CategoryTestsAreTheirOwnRulesNotTheCategory) {
    // Each test answers its own rule; only the fixed test order makes them a category.
    const auto royal = hand("As Ks Qs Js Ts");
    // The royal row passes the straight flush, flush and straight tests too, so the category
    // lookup must try the royal rule before these.
    EXPECT_TRUE(PokerUtil::isStraightFlush(royal));
    EXPECT_TRUE(PokerUtil::isFlush(royal));
    EXPECT_TRUE(PokerUtil::isStraight(royal));
    const auto fullHouse = hand("7s 7h 7d Kc Kd");
    // These rules want the exact pattern: a full house contains a three and a pair, yet answers no
    // to both.
    EXPECT_FALSE(PokerUtil::isThreeOfAKind(fullHouse));
    EXPECT_FALSE(PokerUtil::isPair(fullHouse));
    EXPECT_FALSE(PokerUtil::isTwoPair(fullHouse));
    const auto quads = hand("7s 7h 7d 7c Kd");
    EXPECT_FALSE(PokerUtil::isThreeOfAKind(quads));
    EXPECT_FALSE(PokerUtil::isFullHouse(quads));
    // Row size is part of the rule: four suited cards are no flush, and six cards holding a
    // straight are no straight.
    EXPECT_FALSE(PokerUtil::isFlush(hand("7s 8s 9s Ts")));
    EXPECT_FALSE(PokerUtil::isStraight(hand("As Kh Qd Jc Ts 9h")));
}

TEST(HandCategoryTest, CallersCardsAreNotReordered) {
    // The rows are out of order, so sorting in place would turn the first into Ah Ac 9d 2s 2h and
    // fail the check below.
    const std::vector<Poker> row = hand("2s Ah 9d Ac 2h");
    const std::vector<Poker> other = hand("3s 3h Kd");
    PokerUtil::getPokerGroupType(row);
    PokerUtil::comparePoker(row, other);
    PokerUtil::isTwoPair(row);
    EXPECT_EQ("2s Ah 9d Ac 2h", names(row));
    EXPECT_EQ("3s 3h Kd", names(other));
}

TEST(HandCategoryTest, Comparisons) {
    // exact compares the returned number itself; otherwise only the sign counts, as for the
    // five-high against six-high straights.
    struct Case { const char* lhs; const char* rhs; int expected; bool exact; };
    // A two-pair kicker of ace against 5 gives 14 - 5 = 9, and three of a kind against two pair
    // gives 3 - 2 = 1. Position 2 is enough for three or four of a kind and full houses, because
    // the middle of a sorted five-card row lies inside the set: A A 7 7 7 and 7 7 7 2 2 both have
    // a 7 there.
    const Case cases[] = {
        // straights: the ace-led five-high straight is the lowest
        {"As 5d 4c 3h 2s", "6s 5d 4c 3h 2s", -1, false},
        {"As 5d 4c 3h 2s", "Ah 5c 4d 3s 2h", 0, true},
        {"6s 5d 4c 3h 2s", "7s 6d 5c 4h 3s", -1, true},
        {"As Kd Qc Jh Ts", "Ks Qd Jc Th 9s", 1, true},
        {"As 5d 4c 3h 2s", "7s 6d 5c 4h 3s", -1, true},
        {"5s 4s 3s 2s As", "6h 5h 4h 3h 2h", -1, false},
        // a missing card loses a high-card comparison
        {"As Kd Qc", "Ah Kc Qd Js 9h", -1, true},
        {"As Kd Qc", "Ah Kc Jd Ts 9h", 1, true},
        {"As Kd Qc", "Ah Kc Qd", 0, true},
        {"Qs Qd 5c", "Qh Qc 5d 4s 3h", -1, true},
        {"Qs Qd 6c", "Qh Qc 5d 4s 3h", 1, true},
        {"Qs Qd 5c", "Ks Kd 2c", -1, true},
        // two pair: higher pair, lower pair, then the kicker
        {"Ks Kh Qd Qc 7s", "Kd Kc Qs Qh 5s", 2, true},
        {"Ks Kh Qd Qc As", "Kd Kc Qs Qh 5s", 9, true},
        {"Ks Kh 3d 3c As", "Kd Kc 4s 4h 2s", -1, true},
        // three of a kind, full house and four of a kind compare card 2 only
        {"7s 7h 7d Ac Kd", "7c 7h 7d 3c 2d", 0, true},
        {"7s 7h 7d", "7c 7h 7d Ac Kd", 0, true},
        {"8s 8h 8d", "7c 7h 7d Ac Kd", 1, true},
        {"7s 7h 7d 2c 2d", "7c 7h 7d Ac Ad", 0, true},
        {"9s 9h 9d 2c 2d", "7c 7h 7d Ac Ad", 2, true},
        {"9s 9h 9d 9c 2d", "9s 9h 9d 9c Ad", 0, true},
        {"Ts Th Td Tc 2d", "9s 9h 9d 9c Ad", 1, true},
        // flushes rank by rank, royal flushes always tie
        {"Ah Jh 8h 6h 2h", "As Js 8s 6s 2s", 0, true},
        {"Ah Jh 8h 6h 3h", "As Js 8s 6s 2s", 1, true},
        {"Ah Kh Qh Jh Th", "As Ks Qs Js Ts", 0, true},
        // different categories: the raw category difference
        {"As Ad 2c", "Ks Kd 2c 2d 3h", -1, true},
        {"As Ks Qs Js Ts", "2d 3c 5h 7s 9d", 9, true},
        {"7s 7h 7d", "As Ad Kc Kd Qh", 1, true},
        // rows of other sizes compare 0
        {"As Ad Ac Ah", "2d 3c 5h 7s 9d", 0, true},
        {"As Ad Ac", "2d 3c", 0, true},
        {"", "", 0, true},
    };
    for (const Case& c : cases) {
        const int result = PokerUtil::comparePoker(hand(c.lhs), hand(c.rhs));
        if (c.exact) {
            EXPECT_EQ(c.expected, result) << c.lhs << " vs " << c.rhs;
        } else {
            EXPECT_EQ(c.expected, sign(result)) << c.lhs << " vs " << c.rhs;
        }
    }
}

TEST(HandCategoryTest, SameCategoryDispatchOnSortedRows) {
    auto sorted = [](const char* text) {
        auto row = hand(text);
        PokerUtil::sortPokerByNum(row);
        return row;
    };
    // The leading cards are an ace, 14, and a six, and the result is 6 - 14 = -8, so the ace-led
    // row loses. Against a seven-high straight the table above expects -1, so rely on the sign and
    // not on the size.
    EXPECT_EQ(-8, PokerUtil::comparePoker(POKER_TYPE_STRAIGHT, sorted("As 5d 4c 3h 2s"), sorted("6s 5d 4c 3h 2s")));
    EXPECT_EQ(-8, PokerUtil::comparePoker(POKER_TYPE_STRAIGHT_FLUSH, sorted("As 5s 4s 3s 2s"), sorted("6h 5h 4h 3h 2h")));
    EXPECT_EQ(9, PokerUtil::comparePoker(POKER_TYPE_TWO_PAIR, sorted("Ks Kh Qd Qc As"), sorted("Kd Kc Qs Qh 5s")));
    EXPECT_EQ(-1, PokerUtil::comparePoker(POKER_TYPE_PAIR, sorted("Qs Qd 5c"), sorted("Qh Qc 5d 4s 3h")));
    // The categories 10 and -1 have no rule, so even rows with different ranks give 0.
    EXPECT_EQ(0, PokerUtil::comparePoker(10, sorted("Ah Kh Qh Jh 9h"), sorted("2s 3s 4s 5s 7s")));
    EXPECT_EQ(0, PokerUtil::comparePoker(-1, sorted("Ah Kh Qh Jh 9h"), sorted("2s 3s 4s 5s 7s")));
    EXPECT_EQ(0, PokerUtil::compareRoyalStraightFlush(sorted("Ah Kh Qh Jh Th"), sorted("As Ks Qs Js Ts")));
    // Sorting puts the 7h before the 6h, so the first difference is 7 against 6 at the fourth
    // card.
    EXPECT_EQ(1, PokerUtil::compareFlush(sorted("Ah Jh 8h 6h 7h"), sorted("As Js 8s 6s 2s")));
    EXPECT_EQ(2, PokerUtil::compareHighCard(sorted("9s"), sorted("7d 6c")));
    // A rule handed a row shorter than its category reads nothing outside it.
    EXPECT_EQ(0, PokerUtil::compareTwoPair(sorted("Ks"), sorted("Kd")));
    EXPECT_EQ(0, PokerUtil::compareStraight(hand(""), hand("")));
}

TEST(HandCategoryTest, PairAndKickerHelpers) {
    auto sorted = [](const char* text) {
        auto row = hand(text);
        PokerUtil::sortPokerByNum(row);
        return row;
    };
    EXPECT_EQ("Qs", name(PokerUtil::getPairPoker(sorted("Qs Qd 5c 4h 3s"))));
    EXPECT_EQ("Qs", name(PokerUtil::getPairPoker(sorted("Ah Qs Qd 5c"))));
    // Without a pair the first card comes back, so the result alone does not show that a pair
    // exists.
    EXPECT_EQ("Ah", name(PokerUtil::getPairPoker(sorted("Ah Ks Qd"))));
    EXPECT_EQ("5c 4h 3s", names(PokerUtil::getPairSinglePoker(sorted("Qs Qd 5c 4h 3s"))));
    EXPECT_EQ("Ah 5c", names(PokerUtil::getPairSinglePoker(sorted("Ah Qs Qd 5c"))));
    // The kicker may sit between the pairs or ahead of them. With four cards there is none, and
    // the first card, the Ks, is returned.
    EXPECT_EQ("Qd", name(PokerUtil::getTwoPairSinglePoker(sorted("Ks Kh Qd 7c 7s"))));
    EXPECT_EQ("Ah", name(PokerUtil::getTwoPairSinglePoker(sorted("Ah Ks Kh 7c 7s"))));
    EXPECT_EQ("Ks", name(PokerUtil::getTwoPairSinglePoker(sorted("Ks Kh 7c 7s"))));
}
