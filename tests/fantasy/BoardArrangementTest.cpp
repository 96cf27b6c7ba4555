/*
 * Checks the rules for arranging a dealt hand on the board: which cells accept a card, when cards
 * swap, when OK is offered, and how a hand is submitted by the player or by the timer. Board cells
 * run 0..2, 3..7 and 8..12 for the three rows; a three-card hand waits in 13..15 and a five-card
 * hand from 16 on. Tests start from dealt(), move cards by pickUp, drop and settle, and compare
 * cells by card index. Cells filled by earlier cards are passed in as a Finished set, not stored
 * with the hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gamescene/BoardArrangement.h"
#include "rules/Cards.h"

using cards::hand;

namespace {

// A hand dealt onto consecutive cells from `firstCell`, opened to the finger.
BoardArrangement dealt(const std::string& text, int firstCell)
{
    std::vector<Poker> cards = hand(text);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Positions are set before deal() because the arrangement takes each card's starting cell
        // from them.
        cards[i].setPos(firstCell + static_cast<int>(i));
    }
    BoardArrangement board;
    board.deal(cards);
    board.open();
    return board;
}

std::vector<int> cells(const BoardArrangement& board)
{
    // Entry i is the cell of card i in dealing order, so comparisons show where each card went and
    // not what a cell holds.
    std::vector<int> result;
    for (int i = 0; i < board.size(); ++i) {
        result.push_back(board.getCell(i));
    }
    return result;
}

// Picks card `index` up and drops it on `target`, then lets it settle.
std::vector<int> move(BoardArrangement& board, int index, int target)
{
    board.pickUp(index);
    // The returned list names the other cards that had to move, not the dropped one; it is empty
    // when nothing else was displaced.
    std::vector<int> moved = board.drop(target);
    board.settle();
    return moved;
}

BoardArrangement::Finished finishedAt(std::initializer_list<int> list)
{
    BoardArrangement::Finished finished;
    for (int cell : list) {
        finished[cell] = true;
    }
    return finished;
}

} // namespace

TEST(BoardArrangement, FiveCardsNeedEveryCardPlacedForOk)
{
    BoardArrangement board = dealt("As Kd 7c 7h 2s", BoardArrangement::FIRST_FIVE_HAND_CELL);
    // A five-card hand can be dropped on board cells alone, so 12 is its last target.
    EXPECT_EQ(board.lastDropCell(), 12);
    for (int i = 0; i < 4; ++i) {
        move(board, i, 8 + i);
        EXPECT_FALSE(board.isOkEnabled());
    }
    // From the five-card hand a card never swaps: the taken cells are no targets.
    board.pickUp(4);
    EXPECT_FALSE(board.canDropOn(8, {}));
    EXPECT_TRUE(board.canDropOn(12, {}));
    EXPECT_TRUE(board.isDragging());
    board.drop(12);
    board.settle();
    EXPECT_TRUE(board.isOkEnabled());
    EXPECT_EQ(board.getPlaced().size(), 5u);
}

TEST(BoardArrangement, ThreeCardsPlaceTwoAndTheThirdSendsOneBack)
{
    BoardArrangement board = dealt("As Kd 7c", BoardArrangement::FIRST_HAND_CELL);
    // With three cards the hand cells 13..15 are targets too, so a card can be taken back.
    EXPECT_EQ(board.lastDropCell(), 15);
    move(board, 0, 0);
    board.pickUp(1);
    // One card placed: a hand card may not take a taken cell yet.
    EXPECT_FALSE(board.canDropOn(0, {}));
    board.drop(1);
    board.settle();
    // Two placed cards are enough here, as the third is the discard.
    EXPECT_TRUE(board.isOkEnabled());

    // Two placed: the last hand card may swap with a board card, which goes to its hand cell.
    EXPECT_EQ(move(board, 2, 0), std::vector<int>{0});
    // Card 2 came from 15 and took cell 0, so card 0 went to 15.
    EXPECT_EQ(cells(board), (std::vector<int>{15, 1, 0}));

    // The third card on the board sends the first other card back to the hand.
    EXPECT_EQ(move(board, 0, 2), std::vector<int>{1});
    // Only two cards may stay on the board. Card 1 is the first besides the one just dropped, and
    // it goes to hand cell 13, not to the 15 that card 0 left.
    EXPECT_EQ(cells(board), (std::vector<int>{2, 13, 0}));
    EXPECT_EQ(board.discardIndex(), 1);
    EXPECT_TRUE(board.isOkEnabled());
}

TEST(BoardArrangement, ADropOffEveryCellReturnsTheCardAndABoardCardSwaps)
{
    BoardArrangement board = dealt("As Kd 7c", BoardArrangement::FIRST_HAND_CELL);
    move(board, 0, 3);
    move(board, 1, 4);
    // A target of -1 stands for a drop on no cell: the card goes back to 4 and no other card
    // moves.
    EXPECT_EQ(move(board, 1, -1), std::vector<int>{});
    EXPECT_EQ(board.getCell(1), 4);
    // A board card swaps with another board card.
    EXPECT_EQ(move(board, 0, 4), std::vector<int>{1});
    EXPECT_EQ(cells(board), (std::vector<int>{4, 3, 15}));
}

TEST(BoardArrangement, EarlierCardsBlockTheirCells)
{
    BoardArrangement board = dealt("As Kd 7c", BoardArrangement::FIRST_HAND_CELL);
    const BoardArrangement::Finished finished = finishedAt({0, 1, 3});
    board.pickUp(0);
    EXPECT_FALSE(board.canDropOn(1, finished));
    EXPECT_TRUE(board.canDropOn(2, finished));
    // A hand cell holds no earlier card.
    EXPECT_TRUE(board.canDropOn(13, finished));
    board.drop(13);
    board.settle();
    struct Case {
        int range;
        int expected;
    };
    // With 0, 1 and 3 taken, the rows first offer 2, 4 and 8; ANY_ROW searches from the front and
    // finds 2. Range 4 names no row and gives -1, as does a full row.
    for (const Case& c : {Case{0, 2}, Case{1, 4}, Case{2, 8}, Case{BoardArrangement::ANY_ROW, 2}, Case{4, -1}}) {
        EXPECT_EQ(board.firstEmptyCell(c.range, finished), c.expected) << "range " << c.range;
    }
    EXPECT_EQ(board.firstEmptyCell(0, finishedAt({0, 1, 2})), -1);
}

TEST(BoardArrangement, OkSubmitsOnceAndNeverWhileACardIsHeld)
{
    BoardArrangement board = dealt("As Kd 7c", BoardArrangement::FIRST_HAND_CELL);
    move(board, 0, 0);
    board.pickUp(1);
    EXPECT_FALSE(board.submit());
    board.drop(1);
    // A submit during the settle keeps the hand closed.
    board.setSubmitted(true);
    board.settle();
    EXPECT_FALSE(board.isOperable());
    EXPECT_FALSE(board.mayPickUp());
    EXPECT_FALSE(board.isOkEnabled());

    BoardArrangement fresh = dealt("As Kd 7c", BoardArrangement::FIRST_HAND_CELL);
    // No card has been placed yet, so submit() itself doesn't ask for the OK condition; it refuses
    // only a held card or a second call.
    EXPECT_TRUE(fresh.submit());
    EXPECT_FALSE(fresh.submit());
    EXPECT_FALSE(fresh.isOperable());
}

TEST(BoardArrangement, TheTimerFillsTheBoardFromTheFront)
{
    struct Case {
        const char* name;
        int firstCell;
        std::vector<std::pair<int, int>> moves;  // card, target cell
        int heldCard;                            // held when the timer fires, -1 for none
        bool timedOut;
        std::vector<int> cells;
    };
    // Cells 0, 1 and 3 are taken, so unplaced cards fill 2, 4, 5 and so on in dealing order. In
    // the last case cards 3 and 0 keep 12 and 9, and cards 1, 2 and 4 get 2, 4 and 5. A three-card
    // hand stops at two placed and leaves card 2 in 15. A held card returns to its cell, but
    // timedOut is then expected as if nothing had been placed.
    const std::vector<Case> cases = {
        {"three untouched", 13, {}, -1, true, {2, 4, 15}},
        {"three, one placed", 13, {{1, 8}}, -1, false, {2, 8, 15}},
        {"three, the placed card held", 13, {{1, 8}}, 1, true, {2, 8, 15}},
        {"five untouched", 16, {}, -1, true, {2, 4, 5, 6, 7}},
        {"five, two placed", 16, {{3, 12}, {0, 9}}, -1, false, {9, 2, 4, 12, 5}},
    };
    const BoardArrangement::Finished finished = finishedAt({0, 1, 3});
    for (const Case& c : cases) {
        BoardArrangement board =
            dealt(c.firstCell == 13 ? "As Kd 7c" : "As Kd 7c 7h 2s", c.firstCell);
        for (const auto& step : c.moves) {
            move(board, step.first, step.second);
        }
        if (c.heldCard >= 0) {
            board.pickUp(c.heldCard);
        }
        // Starts as the opposite of the expected value, so the check passes only if autoSubmit()
        // writes it.
        bool timedOut = !c.timedOut;
        ASSERT_TRUE(board.autoSubmit(finished, timedOut)) << c.name;
        EXPECT_EQ(timedOut, c.timedOut) << c.name;
        EXPECT_EQ(cells(board), c.cells) << c.name;
        EXPECT_EQ(board.getHeld(), -1) << c.name;
        EXPECT_FALSE(board.autoSubmit(finished, timedOut)) << c.name;
    }
}

TEST(BoardArrangement, PlacedCardsSlideToTheFrontOfTheirRows)
{
    BoardArrangement board = dealt("As Kd 7c 7h 2s", BoardArrangement::FIRST_FIVE_HAND_CELL);
    move(board, 0, 2);
    move(board, 1, 6);
    move(board, 2, 3);
    move(board, 3, 12);
    move(board, 4, 10);
    const std::vector<BoardArrangement::Slide> slides = board.slideToFront(finishedAt({0}));
    struct Expected {
        int index, from, to;
    };
    // Slides come row by row, and within a row by current cell, not by card index. With cell 0
    // taken, the front row starts at 1, so card 0 goes from 2 to 1. Card 2 is already in the first
    // free cell of its row and still gets an entry, 3 to 3.
    const std::vector<Expected> expected = {{0, 2, 1}, {2, 3, 3}, {1, 6, 4}, {4, 10, 8}, {3, 12, 9}};
    ASSERT_EQ(slides.size(), expected.size());
    for (size_t i = 0; i < slides.size(); ++i) {
        EXPECT_EQ(slides[i].index, expected[i].index) << i;
        EXPECT_EQ(slides[i].from, expected[i].from) << i;
        EXPECT_EQ(slides[i].to, expected[i].to) << i;
    }
    EXPECT_EQ(cells(board), (std::vector<int>{1, 4, 3, 9, 8}));
}

TEST(BoardArrangement, AcceptedHandLeavesAndStaysClosed)
{
    BoardArrangement board = dealt("As Kd 7c", BoardArrangement::FIRST_HAND_CELL);
    // Accepting while a card is in the player's hand must also let go of it, since the cards are
    // gone afterwards.
    board.pickUp(0);
    board.accept();
    EXPECT_EQ(board.size(), 0);
    EXPECT_EQ(board.getHeld(), -1);
    EXPECT_TRUE(board.isSubmitted());
    EXPECT_FALSE(board.mayPickUp());
}
