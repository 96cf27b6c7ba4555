/*
 * Covers the basics under the hand rules: the Poker value type, card identity, the mapping between
 * board cells and rows and columns, the sort orders, and picking a row's cards from a board. Cards
 * are built from short text in which an optional "@n" gives the cell.
 */
#include <gtest/gtest.h>

#include "rules/Cards.h"
#include "utils/PokerUtil.h"

using cards::card;
using cards::hand;
using cards::names;

TEST(PokerTest, ConstructorStoresFieldsAndCopiesAreIndependent) {
    Poker original(SUIT_HEART, 12, 4);
    EXPECT_EQ(SUIT_HEART, original.getType());
    EXPECT_EQ(12, original.getNum());
    EXPECT_EQ(4, original.getPos());

    Poker copy = original;
    EXPECT_EQ(4, copy.getPos());
    copy.setPos(9);
    EXPECT_EQ(4, original.getPos());

    Poker moved = std::move(copy);
    EXPECT_EQ(9, moved.getPos());
    EXPECT_EQ(12, moved.getNum());
}

TEST(PokerTest, IdentityIgnoresCell) {
    EXPECT_TRUE(PokerUtil::equal(card("9c@4"), card("9c")));
    EXPECT_FALSE(PokerUtil::equal(card("9c"), card("9h")));
    EXPECT_FALSE(PokerUtil::equal(card("9c"), card("Tc")));
}

TEST(PokerTest, CellArithmetic) {
    struct Case { int row, col, pos; };
    for (const Case& c : {Case{0, 0, 0}, Case{0, 2, 2}, Case{1, 0, 3}, Case{1, 4, 7}, Case{2, 0, 8}, Case{2, 4, 12},
                          Case{3, 0, -1}, Case{-1, 0, -1}}) {
        // The rows start at cells 0, 3 and 8, so row 1, column 4 is 3 + 4 = 7. A row outside 0 to
        // 2 yields -1.
        EXPECT_EQ(c.pos, PokerUtil::transformPos(c.row, c.col)) << c.row << "," << c.col;
    }
    // cell -> row, col
    struct Cell { int pos, row, col; };
    // Cells 13 to 15 belong to no row, yet still have columns 0 to 2; from 16 on both answers are
    // -1.
    for (const Cell& c : {Cell{-1, -1, -1}, Cell{0, 0, 0}, Cell{2, 0, 2}, Cell{3, 1, 0}, Cell{7, 1, 4}, Cell{8, 2, 0},
                          Cell{12, 2, 4}, Cell{13, -1, 0}, Cell{15, -1, 2}, Cell{16, -1, -1}, Cell{20, -1, -1},
                          Cell{-7, -1, -1}, Cell{99, -1, -1}}) {
        EXPECT_EQ(c.row, PokerUtil::transformRow(c.pos)) << c.pos;
        EXPECT_EQ(c.col, PokerUtil::transformCol(c.pos)) << c.pos;
    }
}

TEST(PokerTest, CardOrders) {
    std::vector<Poker> byNum = hand("2s 2h Ad");
    PokerUtil::sortPokerByNum(byNum);
    // Rank descends, and equal ranks put spades before hearts.
    EXPECT_EQ("Ad 2s 2h", names(byNum));

    std::vector<Poker> byType = hand("Kh 3s Ah");
    PokerUtil::sortPokerByType(byType);
    // Suit decides first, so the three of spades precedes the ace of hearts.
    EXPECT_EQ("3s Ah Kh", names(byType));

    std::vector<Poker> byPos = hand("Ah@7 Kd@0 2c@12 5s@3");
    PokerUtil::sortPokerByPos(byPos);
    EXPECT_EQ("Kd 5s Ah 2c", names(byPos));
}

TEST(PokerTest, GetPokerByRowKeepsInputOrderAndLeavesInputAlone) {
    std::vector<Poker> board = hand("Ah@13 Kd@1 2c Qs@0 9h@5 8h@12");
    // Kd stays ahead of Qs although its cell is higher, because the input order is kept. Ah in
    // cell 13 and the unplaced 2c land in no row.
    EXPECT_EQ("Kd Qs", names(PokerUtil::getPokerByRow(ROW_TOP, board)));
    EXPECT_EQ("9h", names(PokerUtil::getPokerByRow(ROW_MIDDLE, board)));
    EXPECT_EQ("8h", names(PokerUtil::getPokerByRow(ROW_BOTTOM, board)));
    EXPECT_EQ("Ah Kd 2c Qs 9h 8h", names(board));
}
