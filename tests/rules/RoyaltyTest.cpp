/*
 * Pins down the royalty table for single rows, then the board-level forms that return categories
 * and royalties as top, middle and bottom, and lastly the helpers that locate pairs, trips and
 * high cards. The board forms find each row through the cells stored in the cards, whereas the
 * single-row form is told its row and takes the cards as given.
 */
#include <gtest/gtest.h>

#include "rules/Cards.h"
#include "utils/PokerUtil.h"

using cards::hand;

TEST(RoyaltyTest, RowRoyalties) {
    struct Case { int row; const char* cards; int royalty; };
    // On top, a pair scores its rank minus 5 from sixes up (queens: 12 - 5 = 7) and trips score
    // rank plus 8 (twos: 10, aces: 22). From a straight upwards the middle row earns twice the
    // bottom, while trips earn 2 in the middle and nothing at the bottom. Incomplete rows and row
    // numbers outside the board score 0.
    const Case cases[] = {
        {ROW_TOP, "6s 6h Kd", 1},
        {ROW_TOP, "Kd 6s 6h", 1},
        {ROW_TOP, "5s 5h Ad", 0},
        {ROW_TOP, "As Ah 2d", 9},
        {ROW_TOP, "Qs 2d Qh", 7},
        {ROW_TOP, "2s 2h 2d", 10},
        {ROW_TOP, "As Ah Ad", 22},
        {ROW_TOP, "Ks Qh Jd", 0},
        {ROW_TOP, "As Ah", 0},
        {ROW_MIDDLE, "7s 7h 7d Kc 2d", 2},
        {ROW_BOTTOM, "7s 7h 7d Kc 2d", 0},
        {ROW_MIDDLE, "Ah Jh 8h 6h 2h", 8},
        {ROW_BOTTOM, "Ah Jh 8h 6h 2h", 4},
        {ROW_MIDDLE, "As Ks Qs Js Ts", 50},
        {ROW_BOTTOM, "As Ks Qs Js Ts", 25},
        {ROW_MIDDLE, "Ks Kh Qd Qc 7s", 0},
        {ROW_MIDDLE, "As 5d 4c 3h 2s", 4},
        {ROW_BOTTOM, "As 5d 4c 3h 2s", 2},
        {ROW_MIDDLE, "7s 7h 7d Kc Kd", 12},
        {ROW_BOTTOM, "7s 7h 7d Kc Kd", 6},
        {ROW_MIDDLE, "7s 7h 7d 7c Kd", 20},
        {ROW_BOTTOM, "7s 7h 7d 7c Kd", 10},
        {ROW_MIDDLE, "9s Ks Qs Js Ts", 30},
        {ROW_BOTTOM, "9s Ks Qs Js Ts", 15},
        {ROW_MIDDLE, "As Ah Qd Jc 7s", 0},
        {ROW_MIDDLE, "7s 7h 7d Kc", 0},
        {3, "As Ah Ad", 0},
        {3, "As Ks Qs Js Ts", 0},
        {-1, "As Ks Qs Js Ts", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.royalty, PokerUtil::getPokerTypeScore(c.row, hand(c.cards))) << c.row << ": " << c.cards;
    }
}

TEST(RoyaltyTest, BoardFormsIgnoreOrderAndCardsOutsideTheRows) {
    const std::vector<Poker> sorted = hand("Qs@0 Qh@1 5d@2 "
                                           "9c@3 9d@4 9h@5 2c@6 2d@7 "
                                           "Ah@8 Jh@9 8h@10 6h@11 2h@12");
    // The same thirteen placed cards in another order, plus a Kc without a cell that must not
    // affect any row.
    const std::vector<Poker> shuffled = hand("2h@12 9h@5 Kc Qh@1 8h@10 2d@7 Qs@0 Ah@8 9c@3 6h@11 5d@2 Jh@9 2c@6 9d@4");
    for (const auto& board : {sorted, shuffled}) {
        EXPECT_EQ((std::vector<int>{POKER_TYPE_PAIR, POKER_TYPE_FULL_HOUSE, POKER_TYPE_FLUSH}), PokerUtil::getPokerType(board));
        // Queens on top give 7, nines full of twos in the middle give 12, and the bottom flush
        // gives 4.
        EXPECT_EQ((std::vector<int>{7, 12, 4}), PokerUtil::getPokerTypeScore(board));
    }
    // An empty board still answers with one zero per row.
    EXPECT_EQ((std::vector<int>{0, 0, 0}), PokerUtil::getPokerTypeScore(std::vector<Poker>{}));
}

TEST(RoyaltyTest, PairNum) {
    // The odd card sits in the middle, first and last in turn, so each possible position of the
    // pair is tried.
    EXPECT_EQ(7, PokerUtil::getPairNum(hand("7s Kd 7h")));
    EXPECT_EQ(7, PokerUtil::getPairNum(hand("Kd 7s 7h")));
    EXPECT_EQ(7, PokerUtil::getPairNum(hand("7s 7h Kd")));
}

TEST(RoyaltyTest, IndexHelpers) {
    // Suits vary so the ranks alone decide.
    EXPECT_EQ((std::vector<int>{0, 1, 3}), PokerUtil::getHighCardIndex(hand("9s Ad 3c Qh 5s")));
    // The pair's two indices come first, then the index of one further card, here the nine at 1.
    EXPECT_EQ((std::vector<int>{0, 4, 1}), PokerUtil::getPairIndex(hand("Ks 9d 7c 3h Kd")));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), PokerUtil::getPairIndex(hand("Ks Kd 9c 7h 3s")));
    EXPECT_EQ((std::vector<int>{1, 2, 0}), PokerUtil::getPairIndex(hand("9s Ks Kd 7h 3s")));
    // With an exact triple only its three indices are returned; no kickers are added.
    EXPECT_EQ((std::vector<int>{0, 2, 4}), PokerUtil::getThreeOfAKindIndex(hand("4s 8d 4c Jh 4h")));
    // No exact pair: the last card's rank group stands, then the last index.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 2}), PokerUtil::getPairIndex(hand("4s 4d 4c")));
    // A rank held four times never counts as three.
    EXPECT_EQ((std::vector<int>{4}), PokerUtil::getThreeOfAKindIndex(hand("4s 4d 4c 4h Jh")));
    EXPECT_TRUE(PokerUtil::getPairIndex(hand("")).empty());
}
