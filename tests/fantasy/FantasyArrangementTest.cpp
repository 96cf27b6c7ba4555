/*
 * Drives the FantasyArrangement board through hands written as text and checks its rows, raised
 * cards, fouls and submission. The helpers load a hand, raise cards by tapping and put them into a
 * row, so the tests can state whole boards in a line. Cards are addressed by their index in the
 * current hand, and those indexes shift whenever a put or a reselect changes it. A hand must be
 * loaded before anything is raised, and a full board is needed before a submit. The last two tests
 * fill boards from shuffled decks, count fouls and compare the foul check with ReferenceRules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>

#include "gamescene/FantasyArrangement.h"
#include "rules/Cards.h"
#include "support/ReferenceRules.h"
#include "utils/PokerUtil.h"

using cards::hand;
using cards::names;
using Stage = std::vector<int>;

namespace {

// A fresh hand, sorted and grouped as the screen loads it.
void load(FantasyArrangement& board, const std::string& text) {
    // The reset comes first because tests reuse one board, which may still hold rows or be
    // submitted from the hand before.
    board.resetAll();
    board.setHand(hand(text));
    board.pokerChange();
}

// Stages run parallel to the hand, one per card at the same index, so the result keeps the hand's
// order.
std::vector<Poker> raisedCards(const FantasyArrangement& board) {
    std::vector<Poker> result;
    for (size_t i = 0; i < board.getHand().size(); ++i) {
        if (board.getStages()[i] == FantasyArrangement::STAGE_UP) result.push_back(board.getHand()[i]);
    }
    return result;
}

// Group entries are indexes into the hand as it is now. Call this before a put, since a put
// removes cards and the indexes then point elsewhere; at() throws if one falls past the end.
std::vector<Poker> cardsOf(const FantasyArrangement& board, const std::vector<int>& group) {
    std::vector<Poker> result;
    for (int index : group) result.push_back(board.getHand().at(static_cast<size_t>(index)));
    return result;
}

// Raises exactly the named cards by hand (a duplicate name takes the next lowered copy) and puts them.
bool place(FantasyArrangement& board, const std::string& text, int row) {
    // The board may have raised cards by itself after an earlier put, and a tap on those would
    // lower them. Everything is lowered first so that only the named cards go up.
    for (size_t i = 0; i < board.getHand().size(); ++i) {
        if (board.getStages()[i] == FantasyArrangement::STAGE_UP) board.tapPoker(static_cast<int>(i));
    }
    for (const Poker& card : hand(text)) {
        for (size_t i = 0; i < board.getHand().size(); ++i) {
            const Poker& held = board.getHand()[i];
            // Skipping raised cards is what lets a repeated name find its second copy; without it
            // the second tap would lower the first copy. A name the hand lacks raises nothing, so
            // the put gets fewer cards.
            if (board.getStages()[i] == FantasyArrangement::STAGE_DOWN && PokerUtil::equal(held, card)) {
                board.tapPoker(static_cast<int>(i));
                break;
            }
        }
    }
    return board.putPoker(row);
}

// Deals the four parts as one hand and fills the rows from the bottom up. The asserts return from
// this helper only, not from the calling test, which goes on with an incomplete board after a
// failure.
void arrange(FantasyArrangement& board, const std::string& top, const std::string& middle, const std::string& bottom,
             const std::string& discard) {
    load(board, top + " " + middle + " " + bottom + " " + discard);
    ASSERT_TRUE(place(board, bottom, ROW_BOTTOM));
    ASSERT_TRUE(place(board, middle, ROW_MIDDLE));
    ASSERT_TRUE(place(board, top, ROW_TOP));
}

std::string rowNames(const FantasyArrangement& board, int row) {
    return names(board.getRow(row));
}

// The cell numbers run through the whole board: 0 to 2 for the top, 3 to 7 for the middle, 8 to 12
// for the bottom.
std::vector<int> cells(const std::vector<Poker>& pokers) {
    std::vector<int> result;
    for (const Poker& poker : pokers) result.push_back(poker.getPos());
    return result;
}

} // namespace

// Pairs of rows are judged in a fixed order: top against middle, top against bottom, middle
// against bottom. With a pair of jacks over queens over nines, two pairs of rows are out of order,
// and top with bottom is the one reported. A tie fouls when the top is involved, as with three
// sevens in both top and middle, but two equal ace-high flushes in middle and bottom pass.
TEST(FantasyArrangementTest, FoulCheckReportsTheFirstRowsOutOfOrder) {
    struct Case {
        const char* top;
        const char* middle;
        const char* bottom;
        // The expected pair of rows, or -1 twice when the rows are in order.
        int first;
        int second;
    };
    // Duplicated cards stand in for rows of equal strength, which one deck cannot always give.
    const Case cases[] = {
        {"2d 3c 4h", "5d 5c 7h 8s 9d", "Ad Ac Ah Ks Kd", -1, -1},
        {"7d 7c 7h", "5d 5c 8h 9s Jd", "Ad Ac Ah Ks Kd", ROW_TOP, ROW_MIDDLE},
        {"7d 7c 7h", "7d 7c 7h 2s 3d", "Ad Ac Ah Ks Kd", ROW_TOP, ROW_MIDDLE},
        {"Jd Jc 2h", "Qd Qc 3h 3s 4d", "9d 9c 5h 6s 8d", ROW_TOP, ROW_BOTTOM},
        {"7d 7c 7h", "Ad Ac Ah Ks Kd", "7d 7c 7h 2s 3d", ROW_TOP, ROW_BOTTOM},
        {"2d 3c 4h", "Ah Kh 9h 7h 5h", "9c Ts Jd Qs Kc", ROW_MIDDLE, ROW_BOTTOM},
        {"2d 3c 4h", "Ad Kd Qd Jd 9d", "Ah Kh Qh Jh 9h", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + " / " + c.middle + " / " + c.bottom);
        FantasyArrangement board;
        arrange(board, c.top, c.middle, c.bottom, "2c");
        const auto foul = board.checkFoul();
        EXPECT_EQ(c.first, foul.first);
        EXPECT_EQ(c.second, foul.second);
    }
}

// The flush starts in the middle over a king-high straight, which is a foul. The exchange has to
// renumber the cards as well as move them: the flush leaves cells 3 to 7 and must carry 8 to 12
// afterwards, because the cell travels with the card.
TEST(FantasyArrangementTest, SwitchExchangesMiddleAndBottomWithTheirCells) {
    FantasyArrangement board;
    arrange(board, "2d 3c 4h", "Ah Kh 9h 7h 5h", "9c Ts Jd Qs Kc", "2c");
    ASSERT_TRUE(board.switchMiddleBottom());
    EXPECT_EQ("Ah Kh 9h 7h 5h", rowNames(board, ROW_BOTTOM));
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6, 7}), cells(board.getRow(ROW_MIDDLE)));
    EXPECT_EQ((std::vector<int>{8, 9, 10, 11, 12}), cells(board.getRow(ROW_BOTTOM)));
    EXPECT_FALSE(board.checkFoul().isFoul());
}

TEST(FantasyArrangementTest, TappedCardsEnableThePutButtonsByCount) {
    FantasyArrangement board;
    load(board, "As Kd Qc Jh 9s 8d 7c 6h 4s 3d 2c 2h Ts 5d");
    EXPECT_EQ(1, board.getStages()[13]);
    struct Case {
        int taps;
        bool top;
        bool middle;
        bool bottom;
    };
    // Three raised cards fit only the top and five fit only the middle or bottom. Four fit no row,
    // so all three buttons stay off.
    const Case cases[] = {{3, true, false, false}, {4, false, false, false}, {5, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        // Lowers what the previous case raised, otherwise the taps of this case would toggle those
        // same cards down.
        board.pokerChange();
        for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(board.tapPoker(i));
        EXPECT_EQ(c.taps, board.getUpPokerNum());
        // Cards raised one by one belong to no group, so the category stays -1 even when their
        // number fits a row.
        EXPECT_EQ(-1, board.getRaisedGroupCategory());
        EXPECT_EQ(c.top, board.isPutEnabled(ROW_TOP));
        EXPECT_EQ(c.middle, board.isPutEnabled(ROW_MIDDLE));
        EXPECT_EQ(c.bottom, board.isPutEnabled(ROW_BOTTOM));
    }
    // A second tap lowers the card again.
    board.pokerChange();
    board.tapPoker(2);
    board.tapPoker(2);
    EXPECT_EQ(0, board.getUpPokerNum());
}

// Each press of one type raises the next group of that type and wraps after the last. Pressing
// another type in between makes the first one start over.
TEST(FantasyArrangementTest, TypeButtonCyclesItsGroupsAndRestartsAfterAnotherType) {
    FantasyArrangement board;
    // Three pairs, so several pair groups; no straight or flush interferes with the pairs.
    load(board, "Ad Ac Kd Kh 9s 9c 2d 3h 5s 7c Js Qd 4c 6h");
    const auto& pairs = board.getGroups(POKER_TYPE_PAIR);
    ASSERT_GE(pairs.size(), 3u);
    // One press more than there are groups shows the wrap. With three groups the presses raise 0,
    // 1, 2 and 0 again, so the next press after the loop must raise group 1.
    for (size_t k = 0; k < pairs.size() + 1; ++k) {
        ASSERT_TRUE(board.raiseType(POKER_TYPE_PAIR));
        EXPECT_EQ(pairs[k % pairs.size()], board.getRaisedGroup());
    }
    ASSERT_TRUE(board.raiseType(POKER_TYPE_PAIR));
    EXPECT_EQ(pairs[1], board.getRaisedGroup());
    // Without this other type the next pair press would move on to the following group; with it,
    // the count returns to group 0.
    ASSERT_TRUE(board.raiseType(POKER_TYPE_TWO_PAIR));
    ASSERT_TRUE(board.raiseType(POKER_TYPE_PAIR));
    EXPECT_EQ(pairs[0], board.getRaisedGroup());
    EXPECT_EQ(POKER_TYPE_PAIR, board.getRaisedGroupCategory());
    // A pair group is a full five cards, the pair and three singles, which is why it can go to any
    // row.
    EXPECT_EQ(5, board.getUpPokerNum());

    // A tap on one card drops the group.
    board.tapPoker(13);
    // The remaining raised cards no longer count as a group, so rules that depend on the group's
    // category stop applying.
    EXPECT_TRUE(board.getRaisedGroup().empty());
    EXPECT_EQ(-1, board.getRaisedGroupCategory());
}

// The high card type serves as a request for the best category there is. The five hearts from 9 to
// 5 and the Th give two straight flushes, and the one from the ten comes first.
TEST(FantasyArrangementTest, HighCardButtonRaisesTheStrongestCategoryFirst) {
    FantasyArrangement board;
    load(board, "9h 8h 7h 6h 5h Ad Ac Kd 2s 3c Js Qd 4c Th");
    ASSERT_TRUE(board.raiseType(POKER_TYPE_HIGH_CARD));
    EXPECT_EQ(POKER_TYPE_STRAIGHT_FLUSH, board.getRaisedGroupCategory());
    EXPECT_EQ("Th 9h 8h 7h 6h", names(raisedCards(board)));
}

TEST(FantasyArrangementTest, AnEmptyCategoryRaisesNothing) {
    FantasyArrangement board;
    load(board, "As Kd Qc Jh 9s 8d 7c 6h 4s 3d 2c 2h Ts 5d");
    ASSERT_TRUE(board.getGroups(POKER_TYPE_FOUR_OF_A_KIND).empty());
    // A type without groups and the type number 11 both return false and leave every card down.
    EXPECT_FALSE(board.raiseType(POKER_TYPE_FOUR_OF_A_KIND));
    EXPECT_FALSE(board.raiseType(11));
    EXPECT_EQ(0, board.getUpPokerNum());
    EXPECT_FALSE(board.getTypeFlags()[POKER_TYPE_FOUR_OF_A_KIND]);
    EXPECT_TRUE(board.getTypeFlags()[POKER_TYPE_PAIR]);
}

// A raised group has five cards while the top takes three. A pair group is cut down to the pair
// and its best single; a two pair, straight or flush group is refused for the top and remains
// available to the middle.
TEST(FantasyArrangementTest, FiveCardGroupsOnTheTopKeepThreeCardsOnlyForLowCategories) {
    FantasyArrangement board;
    load(board, "Ad Ac Kd Kh 9s 9c 2d 3h 5s 7c Js Qd 4c 6h");
    ASSERT_TRUE(board.raiseType(POKER_TYPE_PAIR));
    // Copied before the put, because the group's indexes refer to the hand that still holds these
    // cards.
    const std::vector<Poker> group = cardsOf(board, board.getRaisedGroup());
    ASSERT_TRUE(board.isPutEnabled(ROW_TOP));
    ASSERT_TRUE(board.putPoker(ROW_TOP));
    // The pair and the highest single of the group.
    std::vector<Poker> expected;
    for (int position : PokerUtil::getPairIndex(group)) expected.push_back(group[static_cast<size_t>(position)]);
    // Both lists are sorted the same way, so the comparison is about which cards were kept and not
    // about their order.
    PokerUtil::sortPokerByNum(expected);
    std::vector<Poker> top = board.getRow(ROW_TOP);
    PokerUtil::sortPokerByNum(top);
    EXPECT_EQ(names(expected), names(top));
    EXPECT_EQ(POKER_TYPE_PAIR, PokerUtil::getPokerGroupType(top));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), cells(board.getRow(ROW_TOP)));
    // Only three of the five raised cards left the hand: 14 - 3 = 11.
    EXPECT_EQ(11u, board.getHand().size());

    for (int type : {POKER_TYPE_TWO_PAIR, POKER_TYPE_STRAIGHT, POKER_TYPE_FLUSH}) {
        SCOPED_TRACE(type);
        load(board, "Ad Ac Kd Kh 9d 8d 7d 6d 5s 2c 3h Js Qc 4c");
        ASSERT_TRUE(board.raiseType(type));
        EXPECT_FALSE(board.isPutEnabled(ROW_TOP));
        // The refused put must leave the row empty, not partly filled.
        EXPECT_FALSE(board.putPoker(ROW_TOP));
        EXPECT_TRUE(board.getRow(ROW_TOP).empty());
        EXPECT_TRUE(board.isPutEnabled(ROW_MIDDLE));
    }
}

// When only one row is still open, the board raises a group for it without a press. Both halves
// reach that point, first with the middle open and then with the top.
TEST(FantasyArrangementTest, LastRowsAreRaisedAutomatically) {
    FantasyArrangement board;
    load(board, "As Ks Qs Js Ts 9h 8h 7h 6h 5h Ad Kc 4c 2d");
    ASSERT_TRUE(place(board, "2d 4c Kc", ROW_TOP));
    ASSERT_TRUE(board.raiseType(POKER_TYPE_ROYAL_STRAIGHT_FLUSH));
    ASSERT_TRUE(board.putPoker(ROW_BOTTOM));
    // Six cards left: the first group of the strongest list is already up for the middle.
    EXPECT_EQ("9h 8h 7h 6h 5h", names(raisedCards(board)));
    // No tap comes before this put; it relies on the five cards the board raised. The single ace
    // is left as the discard.
    ASSERT_TRUE(board.putPoker(ROW_MIDDLE));
    EXPECT_EQ("Ad", names(board.getHand()));


    load(board, "As Ks Qs Js Ts 9h 8h 7h 6h 5h Ad Kc 4c 2d");
    ASSERT_TRUE(board.raiseType(POKER_TYPE_ROYAL_STRAIGHT_FLUSH));
    ASSERT_TRUE(board.putPoker(ROW_BOTTOM));
    // Nine cards remain and two rows are open, so nothing is raised yet.
    EXPECT_EQ(0, board.getUpPokerNum());
    ASSERT_TRUE(board.raiseType(POKER_TYPE_STRAIGHT_FLUSH));
    ASSERT_TRUE(board.putPoker(ROW_MIDDLE));
    // Four cards left: the first three-card group is up for the top.
    EXPECT_EQ("Ad Kc 4c", names(raisedCards(board)));
    EXPECT_TRUE(board.isPutEnabled(ROW_TOP));
}

// A reselected row goes back among the cards by rank, not to the end of the hand. Ks lands between
// Ad and Kc, since the spade precedes the club at equal rank.
TEST(FantasyArrangementTest, ReselectReturnsTheRowInSortedPlace) {
    FantasyArrangement board;
    load(board, "As Ks Qs Js Ts 9h 8h 7h 6h 5h Ad Kc 4c 2d");
    ASSERT_TRUE(place(board, "Ks Qs Js Ts 9h", ROW_MIDDLE));
    const auto returned = board.reSelect(ROW_MIDDLE);
    EXPECT_EQ("Ks Qs Js Ts 9h", names(returned));
    EXPECT_TRUE(board.getRow(ROW_MIDDLE).empty());
    EXPECT_EQ("As Ad Ks Kc Qs Js Ts 9h 8h 7h 6h 5h 4c 2d", names(board.getHand()));
    EXPECT_FALSE(board.isReSelectVisible(ROW_MIDDLE));
}

TEST(FantasyArrangementTest, FullBoardLeavesOnlyTheDiscardAndOk) {
    FantasyArrangement board;
    arrange(board, "2d 3c 4h", "5d 5c 7h 8s 9d", "Ad Ac Ah Ks Kd", "2c");
    EXPECT_EQ(1u, board.getHand().size());
    EXPECT_TRUE(board.isOkEnabled());
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(board.isPutEnabled(row));
        EXPECT_TRUE(board.isReSelectVisible(row));
    }
    // A single remaining card forms no group of any type, so every type flag is off.
    const auto flags = board.getTypeFlags();
    EXPECT_EQ(0, std::count(flags.begin(), flags.end(), true));
}

// takeSubmit works once per board and only with all rows filled. A refused call must not mark the
// board as submitted, or the player could not finish it.
TEST(FantasyArrangementTest, SubmitSendsThirteenCardsOnceAndOnlyAFullBoard) {
    FantasyArrangement board;
    load(board, "2d 3c 4h 5d 5c 7h 8s 9d Ad Ac Ah Ks Kd 2c");
    ASSERT_TRUE(place(board, "Ad Ac Ah Ks Kd", ROW_BOTTOM));
    std::vector<Poker> sent;
    EXPECT_FALSE(board.takeSubmit(sent));
    EXPECT_FALSE(board.isSubmitted());

    ASSERT_TRUE(place(board, "5d 5c 7h 8s 9d", ROW_MIDDLE));
    ASSERT_TRUE(place(board, "2d 3c 4h", ROW_TOP));
    ASSERT_TRUE(board.takeSubmit(sent));
    EXPECT_TRUE(board.isSubmitted());
    ASSERT_EQ(13u, sent.size());
    // The thirteen cards go out in cell order, top row first, so each card's index equals its
    // cell.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(i, sent[static_cast<size_t>(i)].getPos());
    EXPECT_EQ("4h 3c 2d", names(std::vector<Poker>(sent.begin(), sent.begin() + 3)));
    EXPECT_FALSE(board.takeSubmit(sent));
    // After a submit the rows are locked, and even the exchange is refused.
    EXPECT_FALSE(board.switchMiddleBottom());
}

// The fill takes the strongest group for the bottom, the next for the middle and then a top. That
// top is Ad Kc 2d, leaving 4c, although the first three-card group of the same four cards is Ad Kc
// 4c. The true result means the fill began with no row placed.
TEST(FantasyArrangementTest, TimeoutFillFromEmptyGivesTheTopTheSecondThreeCardGroup) {
    FantasyArrangement board;
    load(board, "As Ks Qs Js Ts 9h 8h 7h 6h 5h Ad Kc 4c 2d");
    EXPECT_TRUE(board.fillRows());
    EXPECT_EQ("As Ks Qs Js Ts", rowNames(board, ROW_BOTTOM));
    EXPECT_EQ("9h 8h 7h 6h 5h", rowNames(board, ROW_MIDDLE));
    EXPECT_EQ("Ad Kc 2d", rowNames(board, ROW_TOP));
    EXPECT_EQ("4c", names(board.getHand()));
    std::vector<Poker> sent;
    EXPECT_TRUE(board.takeSubmit(sent));
    EXPECT_EQ(13u, sent.size());
}

// A row put by hand survives the fill and turns its result to false, even though the other rows
// are still filled. The card raised just before must not disturb it.
TEST(FantasyArrangementTest, TimeoutFillAfterAPutKeepsTheRowAndIsNotATimeOut) {
    FantasyArrangement board;
    load(board, "As Ks Qs Js Ts 9h 8h 7h 6h 5h Ad Kc 4c 2d");
    ASSERT_TRUE(place(board, "2d 4c 5h", ROW_TOP));
    board.tapPoker(0);
    EXPECT_FALSE(board.fillRows());
    EXPECT_EQ("5h 4c 2d", rowNames(board, ROW_TOP));
    EXPECT_TRUE(board.isOkEnabled());
}

// Thirteen cards are one short of a deal. The top stays empty, so the board is not full and
// takeSubmit refuses it.
TEST(FantasyArrangementTest, TimeoutFillOfAShortDealSendsNothing) {
    FantasyArrangement board;
    load(board, "As Ks Qs Js Ts 9h 8h 7h 6h 5h Ad Kc 4c");
    board.fillRows();
    EXPECT_TRUE(board.getRow(ROW_TOP).empty());
    std::vector<Poker> sent;
    EXPECT_FALSE(board.takeSubmit(sent));
    EXPECT_FALSE(board.isSubmitted());
}

// repairFoul returns true only when it has exchanged the rows. The second call finds them in order
// and returns false.
TEST(FantasyArrangementTest, RepairSwitchesOnlyAMiddleOverBottomFoul) {
    FantasyArrangement board;
    arrange(board, "2d 3c 4h", "Ah Kh 9h 7h 5h", "9c Ts Jd Qs Kc", "2c");
    EXPECT_TRUE(board.repairFoul());
    EXPECT_FALSE(board.checkFoul().isFoul());
    EXPECT_FALSE(board.repairFoul());

    // A top-row foul is not the exchange's to mend.
    arrange(board, "7d 7c 7h", "5d 5c 8h 9s Jd", "Ad Ac Ah Ks Kd", "2c");
    EXPECT_FALSE(board.repairFoul());
    EXPECT_EQ("Jd 9s 8h 5c 5d", rowNames(board, ROW_MIDDLE));
    EXPECT_EQ(ROW_MIDDLE, board.checkFoul().second);
}

// The fill takes the first group of each list; flush groups are not ordered by strength, so a middle
// row can beat the bottom one. Counts the fouled fills before and after the repair.
TEST(FantasyArrangementTest, TimeoutFillOverRandomHands) {
    constexpr int kHands = 10000;
    // The fixed seed repeats the same hands on each run with one standard library. std::shuffle
    // may differ between libraries, so the test compares the counts with each other and expects no
    // exact number.
    std::mt19937 random(20240611);
    std::vector<Poker> deck = cards::deck();
    int fouledBefore = 0;
    int fouledAfter = 0;
    FantasyArrangement board;
    for (int i = 0; i < kHands; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        board.resetAll();
        board.setHand(std::vector<Poker>(deck.begin(), deck.begin() + 14));
        board.pokerChange();
        // Each board starts empty after the reset, so the fill must report true for every hand.
        ASSERT_TRUE(board.fillRows());
        if (board.checkFoul().isFoul()) ++fouledBefore;
        board.repairFoul();
        if (board.checkFoul().isFoul()) ++fouledAfter;
        std::vector<Poker> sent;
        ASSERT_TRUE(board.takeSubmit(sent));
        ASSERT_EQ(13u, sent.size());
    }
    std::cout << "fouled fills over " << kHands << " hands: " << fouledBefore << " before the switch, "
              << fouledAfter << " after\n";
    RecordProperty("fouled_before", fouledBefore);
    RecordProperty("fouled_after", fouledAfter);
    // At least one foul has to occur, otherwise the comparison below could not show that the
    // repair helps.
    EXPECT_GT(fouledBefore, 0);
    EXPECT_LT(fouledAfter, fouledBefore);
}

// The foul check against the plain reference rules, on filled boards from the whole deck and from
// a deck of low cards and aces, where rows tie and wheels are common; each board also switched.
TEST(FantasyArrangementTest, FoulCheckAgreesWithTheReferenceRules) {
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
    // Debug and address-sanitized builds run slower, so they check fewer hands.
    constexpr int kHands = 1000;
#else
    constexpr int kHands = 20000;
#endif
    std::mt19937 random(20261226);
    std::vector<Poker> full = cards::deck();
    std::vector<Poker> low;
    for (const Poker& card : full) {
        // The ace has the number 14 and must be let in separately; without it this deck could form
        // no wheel, which is A 2 3 4 5.
        if (card.getNum() <= 7 || card.getNum() == 14) low.push_back(card);
    }
    // Repeats the order of checkFoul, since the first match decides the reported pair. The
    // comparison is >= where the top takes part, so a tie fouls, and > for middle against bottom,
    // where a tie is allowed.
    const auto expectedFoul = [](const FantasyArrangement& board) {
        const auto& top = board.getRow(ROW_TOP);
        const auto& middle = board.getRow(ROW_MIDDLE);
        const auto& bottom = board.getRow(ROW_BOTTOM);
        if (ReferenceRules::compare(top, middle) >= 0) return std::make_pair(ROW_TOP, ROW_MIDDLE);
        if (ReferenceRules::compare(top, bottom) >= 0) return std::make_pair(ROW_TOP, ROW_BOTTOM);
        if (ReferenceRules::compare(middle, bottom) > 0) return std::make_pair(ROW_MIDDLE, ROW_BOTTOM);
        return std::make_pair(-1, -1);
    };
    FantasyArrangement board;
    int mismatches = 0;
    // Five mismatches end the run, which keeps a broken rule from printing thousands of boards.
    for (int i = 0; i < kHands && mismatches < 5; ++i) {
        // Even rounds use the whole deck and odd rounds the low one. The reference matters: the
        // shuffle works on the deck itself and carries over to its next round.
        std::vector<Poker>& deck = i % 2 == 0 ? full : low;
        std::shuffle(deck.begin(), deck.end(), random);
        board.resetAll();
        board.setHand(std::vector<Poker>(deck.begin(), deck.begin() + 14));
        board.pokerChange();
        board.fillRows();
        // The first pass checks the board as filled, the second after the exchange, which brings
        // up middle-over-bottom fouls that a fill seldom gives.
        for (int pass = 0; pass < 2; ++pass) {
            const FantasyArrangement::Foul foul = board.checkFoul();
            if (std::make_pair(foul.first, foul.second) != expectedFoul(board)) {
                ++mismatches;
                ADD_FAILURE() << names(board.getRow(ROW_TOP)) << " / " << names(board.getRow(ROW_MIDDLE)) << " / "
                              << names(board.getRow(ROW_BOTTOM)) << ": " << foul.first << "," << foul.second;
            }
            board.switchMiddleBottom();
        }
    }
}
