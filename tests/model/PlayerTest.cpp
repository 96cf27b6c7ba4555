/*
 * Checks the rules a single Player record keeps without any model around it: its starting values,
 * what each reset clears or spares, and how card lists grow. Cards carry a suit, a rank and a
 * cell, and the lists recognise a card by suit and rank alone. Several tests first set values that
 * differ from the defaults, so that a reset that misses a field shows.
 */
#include <vector>

#include <gtest/gtest.h>

#include "model/Player.h"

namespace {

// Reduces cards to their cells, so one comparison covers number, order and position.
std::vector<int> cells(const std::vector<Poker>& cards)
{
    std::vector<int> out;
    for (const Poker& card : cards) {
        out.push_back(card.getPos());
    }
    return out;
}

} // namespace

// The fields not passed in take the cleared values. Some of these are not zero: the icon is "99",
// gender and experience to the next level are 1, and seat and gift id are -1 when unset.
TEST(PlayerTest, ConstructorStartsFromTheClearedRecord)
{
    Player player(42, 1, 7'000'000'000LL, PLAYER_STATE_WAITING);
    EXPECT_EQ(player.getPlayerID(), 42);
    EXPECT_EQ(player.getSeat(), 1);
    EXPECT_EQ(player.getCoinNum(), 7'000'000'000LL);
    EXPECT_EQ(player.getState(), PLAYER_STATE_WAITING);
    EXPECT_EQ(player.getClientSeat(), -1);
    EXPECT_EQ(player.getIcon(), "99");
    EXPECT_EQ(player.getGender(), 1);
    EXPECT_EQ(player.getExpToNext(), 1);
    EXPECT_EQ(player.getReceiveGiftId(), -1);
    // A waiting player does not count as playing.
    EXPECT_FALSE(player.isPlaying());
}

// clearData resets identity, profile, cards, desk counts and state, but spares the hand result,
// which therefore has to be replaced separately when it is no longer wanted.
TEST(PlayerTest, ClearDataKeepsTheHandResult)
{
    Player player(42, 1, 100, PLAYER_STATE_PLAYING);
    player.setGameResult(GameResultData(true, true, {1, 2, 3}, {0, 0, 0}, {}));
    player.setPlayerInfoDetail("ID42", "Ann", "fb42", "5", 0, 9, 10, 20, 3, 4, 1, 900, {Poker(3, 14, -1)});
    player.setPokerDealt({Poker(0, 2, -1)});
    player.setDeskHands(3);
    player.clearData();

    EXPECT_TRUE(player.getGameResult().getIsFoul());
    EXPECT_EQ(player.getPlayerID(), -1);
    EXPECT_EQ(player.getPlayerName(), "");
    EXPECT_EQ(player.getIcon(), "99");
    EXPECT_EQ(player.getGender(), 1);
    EXPECT_EQ(player.getExpToNext(), 1);
    EXPECT_TRUE(player.getBestHand().empty());
    EXPECT_TRUE(player.getPokerDealt().empty());
    EXPECT_EQ(player.getDeskHands(), 0);
    EXPECT_EQ(player.getState(), PLAYER_STATE_NONE);
}

// Submitting merges into the current cards but stores the submission as it came. The board holds
// cells 8 and 3; the known card keeps cell 8 and the new one adds cell 4, giving 8, 3, 4. The
// submitted list keeps the incoming cells 0 and 4.
TEST(PlayerTest, SubmitAddsOnlyCardsMissingFromTheBoardAndKeepsTheirOldCells)
{
    Player player(42, 1, 100, PLAYER_STATE_PLAYING);
    player.setDataInGame(false, 12.5f, {Poker(3, 14, 8), Poker(2, 13, 3)}, {}, {}, {});
    // The ace of spades is already on the board in cell 8; it arrives again in cell 0.
    player.setPokerSubmitted({Poker(3, 14, 0), Poker(1, 9, 4)});

    EXPECT_EQ(cells(player.getPokerCurrent()), (std::vector<int>{8, 3, 4}));
    EXPECT_EQ(cells(player.getPokerSubmitted()), (std::vector<int>{0, 4}));
    EXPECT_FLOAT_EQ(player.getSubmitLeftTime(), 12.5f);
}

// The second card has the same suit and rank as the first and differs only in its cell, so it is
// not added. The third has another suit and is.
TEST(PlayerTest, DiscardsAreUniqueBySuitAndRank)
{
    Player player(42, 1, 100, PLAYER_STATE_PLAYING);
    player.addPokerAbandoned(Poker(0, 5, -1));
    player.addPokerAbandoned(Poker(0, 5, 7));
    player.addPokerAbandoned(Poker(1, 5, -1));
    ASSERT_EQ(player.getPokerAbandoned().size(), 2u);
    EXPECT_EQ(player.getPokerAbandoned()[1].getType(), 1);
    EXPECT_TRUE(Player::hasPoker(player.getPokerAbandoned(), Poker(0, 5, 12)));
    EXPECT_FALSE(Player::hasPoker(player.getPokerAbandoned(), Poker(2, 5, -1)));
}

// Standing up ends the stay at the seat, so both seats, the desk counts and the gift go. Chips,
// the fantasy flag and the dealt cards remain on the record.
TEST(PlayerTest, StandUpClearsSeatsAndDeskCountsButKeepsChipsAndCards)
{
    Player player(42, 2, 800, PLAYER_STATE_READY);
    player.setClientSeat(1);
    player.addDeskHands();
    player.addDeskHands();
    player.addDeskWin();
    player.setReceiveGiftId(6);
    player.setInFantasy(true);
    player.setPokerDealt({Poker(0, 2, -1)});
    player.setStandUpData();

    EXPECT_EQ(player.getSeat(), -1);
    EXPECT_EQ(player.getClientSeat(), -1);
    EXPECT_EQ(player.getState(), PLAYER_STATE_STANDING);
    EXPECT_EQ(player.getDeskHands(), 0);
    EXPECT_EQ(player.getDeskWin(), 0);
    EXPECT_EQ(player.getReceiveGiftId(), -1);
    EXPECT_EQ(player.getCoinNum(), 800);
    EXPECT_TRUE(player.getInFantasy());
    EXPECT_EQ(player.getPokerDealt().size(), 1u);
}

TEST(PlayerTest, GameStartResetsTheSubmitFlagAndCopiesAreIndependent)
{
    Player player(42, -1, 0, PLAYER_STATE_STANDING);
    // Stands for a flag left over from an earlier hand, which the start of a new one has to drop.
    player.setHasSubmitted(true);
    player.setGameStartData(0, 1500, PLAYER_STATE_PLAYING, true);
    EXPECT_EQ(player.getSeat(), 0);
    EXPECT_EQ(player.getCoinNum(), 1500);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.getInFantasy());
    EXPECT_FALSE(player.getHasSubmitted());

    // With no cards on the board, one submission fills both the submitted and the current list.
    // Clearing the copy afterwards must not empty either list of the original.
    player.setPokerSubmitted({Poker(2, 10, 1)});
    Player copy(player);
    copy.clearPokerData();
    EXPECT_EQ(player.getPokerCurrent().size(), 1u);
    EXPECT_EQ(player.getPokerSubmitted().size(), 1u);
}
