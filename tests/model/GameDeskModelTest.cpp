/*
 * Exercises the table model: what a configuration id and stake turn into, when the user may leave,
 * how the two countdowns start, run and stop, and what clearing resets. The tests set up a desk,
 * seat players in the player model and advance time by running frames with a chosen step. The
 * countdown checks depend on both the desk's state and the seated players, so the desk is set up
 * and the client seats are refreshed before they are called. A last test reads the desk type from
 * a second thread while the main thread rewrites it.
 */
#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "model/ChatRecordModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/ResultRecordModel.h"
#include "model/TableFixture.h"

using modeltest::kUserId;

namespace {

class GameDeskModelTest : public modeltest::TableTest {
protected:
    GameDeskModel* desk() { return GameDeskModel::getInstance(); }

    // An idle desk with a 4 s short and 9 s full prepare time.
    void idleDesk() { ASSERT_TRUE(desk()->initBasicInfo(7, 11, 100, DESK_STATE_IDLE, 4, 9, 15, 60)); }
};

} // namespace

TEST_F(GameDeskModelTest, ConfigurationGivesTypeLimitsAndStyle)
{
    struct Case {
        int configId;
        int stake;
        int deskType;
        int gameType;
        int seats;
        int level;
        int64_t minCoin;
        int64_t maxCoin;
        int fee;
        int style;
    };
    // Configuration 31 at stake 100 takes level 2 and buy-in 2000 from configuration 11, but its
    // maximum stays 0 and it charges a fee of 10. The style equals the level, except that level 7
    // gives style 1.
    const Case cases[] = {
        {11, 100, 1, 1, 3, 2, 2000, 40000, 0, 2},
        {12, 100, 1, 1, 2, 3, 2500, 50000, 0, 3},
        {21, 100, 2, 2, 3, 4, 3000, 60000, 0, 4},
        // Private rooms take the buy-in and level of the public type-1 desk of their stake and size.
        {31, 100, 3, 1, 3, 2, 2000, 0, 10, 2},
        {41, 500, 4, 2, 3, 7, 9000, 0, 10, 1},
        {13, 500, 1, 1, 3, 7, 9000, 0, 0, 1},
        {14, 50, 1, 1, 3, 0, 900, 9000, 0, 0},
        // No public desk of that stake: no buy-in, the room's own level.
        {31, 777, 3, 1, 3, 5, 0, 0, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("configuration " + std::to_string(c.configId) + " stake " + std::to_string(c.stake));
        // The desk is not cleared between cases, so each setup must overwrite all that the one
        // before it left.
        EXPECT_TRUE(desk()->initBasicInfo(7, c.configId, c.stake, DESK_STATE_IDLE, 4, 9, 15, 60));
        EXPECT_EQ(desk()->getDeskType(), c.deskType);
        EXPECT_EQ(desk()->getGameType(), c.gameType);
        EXPECT_EQ(desk()->getSeat(), c.seats);
        EXPECT_EQ(desk()->getLevel(), c.level);
        EXPECT_EQ(desk()->getMinCoin(), c.minCoin);
        EXPECT_EQ(desk()->getMaxCoin(), c.maxCoin);
        EXPECT_EQ(desk()->getFee(), c.fee);
        EXPECT_EQ(desk()->getDeskStyleId(), c.style);
        EXPECT_EQ(desk()->getStake(), c.stake);
    }
    EXPECT_EQ(desk()->getDeskID(), 7);
    EXPECT_FLOAT_EQ(desk()->getShortPrepareTimeTotal(), 4);
    EXPECT_FLOAT_EQ(desk()->getPrepareTimeTotal(), 9);
    EXPECT_FLOAT_EQ(desk()->getNorActionTimeTotal(), 15);
    EXPECT_FLOAT_EQ(desk()->getFantasyActionTimeTotal(), 60);
}

TEST_F(GameDeskModelTest, AMissingConfigurationIsReportedNotDereferenced)
{
    // Fills the desk with a room of type 4, three seats and a fee of 10 first, so that values left
    // over would show after the failed setup.
    ASSERT_TRUE(desk()->initBasicInfo(7, 41, 500, DESK_STATE_IDLE, 4, 9, 15, 60));
    EXPECT_FALSE(desk()->initBasicInfo(8, 999, 100, DESK_STATE_IDLE, 4, 9, 15, 60));
    // The call fails, yet the new desk id is taken. Only what comes from the configuration falls
    // back to its default.
    EXPECT_EQ(desk()->getDeskID(), 8);
    EXPECT_EQ(desk()->getDeskType(), 0);
    EXPECT_EQ(desk()->getSeat(), 0);
    EXPECT_EQ(desk()->getMinCoin(), 0);
    EXPECT_EQ(desk()->getFee(), 0);
    EXPECT_EQ(desk()->getDeskStyleId(), 1);
}

TEST_F(GameDeskModelTest, LeaveRule)
{
    struct Case {
        int configId;
        int userState;
        bool someoneInFantasy;
        bool allowed;
    };
    // A playing user may not leave on either kind of desk. A seated or ready user is held back
    // while someone is in fantasy on configuration 11, but the ready user of configuration 21 is
    // not. Waiting, standing and state-less users may go at any time.
    const Case cases[] = {
        {11, PLAYER_STATE_PLAYING, false, false}, {21, PLAYER_STATE_PLAYING, false, false},
        {11, PLAYER_STATE_SEATED, false, true},   {11, PLAYER_STATE_SEATED, true, false},
        {11, PLAYER_STATE_READY, true, false},    {21, PLAYER_STATE_READY, true, true},
        {11, PLAYER_STATE_WAITING, true, true},   {11, PLAYER_STATE_STANDING, true, true},
        {11, PLAYER_STATE_NONE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("configuration " + std::to_string(c.configId) + " state " + std::to_string(c.userState) +
                     (c.someoneInFantasy ? " fantasy" : ""));
        // Removes the players of the case before, whose seats and fantasy flag would otherwise
        // carry over.
        PlayerModel::getInstance()->clearData();
        desk()->initBasicInfo(7, c.configId, 100, DESK_STATE_IDLE, 4, 9, 15, 60);
        seat(kUserId, 0, c.userState);
        seat(2001, 1)->setInFantasy(c.someoneInFantasy);
        EXPECT_EQ(desk()->enableLeave(), c.allowed);
    }
    // The user has no player record at all here, only somebody else is playing, and leaving is
    // allowed.
    PlayerModel::getInstance()->clearData();
    seat(2001, 1, PLAYER_STATE_PLAYING);
    EXPECT_TRUE(desk()->enableLeave());
}

TEST_F(GameDeskModelTest, SecondSeatedPlayerStartsTheShortCountdownAndAThirdDoesNotRestartIt)
{
    idleDesk();
    seat(kUserId, 0);
    PlayerModel::getInstance()->refreshClientSeats();
    desk()->checkNeedStartNextCountdown();
    EXPECT_FALSE(desk()->getInNextCountDown());

    seat(2001, 1);
    PlayerModel::getInstance()->refreshClientSeats();
    desk()->checkNeedStartNextCountdown();
    EXPECT_TRUE(desk()->getInNextCountDown());
    EXPECT_FLOAT_EQ(desk()->getStartNextLeftTime(), 4);

    frames(3, 0.5f);
    // 4 - 3 * 0.5 = 2.5 s. A restart by the third player would put it back to 4.
    EXPECT_FLOAT_EQ(desk()->getStartNextLeftTime(), 2.5f);
    seat(2002, 2);
    PlayerModel::getInstance()->refreshClientSeats();
    desk()->checkNeedStartNextCountdown();
    EXPECT_FLOAT_EQ(desk()->getStartNextLeftTime(), 2.5f);

    // One of three leaving keeps it; down to one seated player stops it.
    PlayerModel::getInstance()->playerQuit(2002);
    desk()->checkNeedStopNextCountdown();
    EXPECT_TRUE(desk()->getInNextCountDown());
    PlayerModel::getInstance()->getPlayer(2001)->setStandUpData();
    desk()->checkNeedStopNextCountdown();
    EXPECT_FALSE(desk()->getInNextCountDown());
    EXPECT_FLOAT_EQ(desk()->getStartNextLeftTime(), 0);
}

TEST_F(GameDeskModelTest, CountdownChecksOnlyActWhileTheDeskIsIdle)
{
    // State 2 in place of idle; the two seated players would otherwise be enough to start the
    // countdown.
    ASSERT_TRUE(desk()->initBasicInfo(7, 11, 100, 2, 4, 9, 15, 60));
    seat(kUserId, 0);
    seat(2001, 1);
    PlayerModel::getInstance()->refreshClientSeats();
    desk()->checkNeedStartNextCountdown();
    EXPECT_FALSE(desk()->getInNextCountDown());

    // Started directly, since the check refuses to. With one player left an idle desk would stop
    // it, but here the stop check must leave it running too.
    desk()->startNextCountdown(9);
    PlayerModel::getInstance()->playerQuit(2001);
    desk()->checkNeedStopNextCountdown();
    EXPECT_TRUE(desk()->getInNextCountDown());
}

TEST_F(GameDeskModelTest, NextCountdownRunsDownOnTheFrameClock)
{
    idleDesk();
    desk()->startNextCountdown(1.0f);
    frames(3, 0.3f);
    EXPECT_TRUE(desk()->getInNextCountDown());
    // 1.0 - 3 * 0.3 = 0.1, compared with a tolerance because repeated float subtraction does not
    // hit it exactly.
    EXPECT_NEAR(desk()->getStartNextLeftTime(), 0.1f, 1e-5);
    // The fourth frame would take the time to -0.2; it is held at 0 and the flag drops.
    frames(1, 0.3f);
    EXPECT_FALSE(desk()->getInNextCountDown());
    EXPECT_FLOAT_EQ(desk()->getStartNextLeftTime(), 0);

    // A zero time zeroes what is left but leaves the flag; the next frame ends the countdown.
    desk()->startNextCountdown(5);
    desk()->startNextCountdown(0);
    EXPECT_TRUE(desk()->getInNextCountDown());
    EXPECT_FLOAT_EQ(desk()->getStartNextLeftTime(), 0);
    frames(1, 0.016f);
    EXPECT_FALSE(desk()->getInNextCountDown());
}

TEST_F(GameDeskModelTest, AutoReadyCountdownEndsAfterThreeSeconds)
{
    desk()->startAutoReadyCountdown();
    EXPECT_TRUE(desk()->getInAutoReadyCountDown());
    EXPECT_FLOAT_EQ(desk()->getAutoReadyLeftTime(), 3.0f);
    frames(5, 0.5f);
    EXPECT_TRUE(desk()->getInAutoReadyCountDown());
    // 3 - 5 * 0.5 = 0.5 s. The sixth frame reaches exactly 0, which already ends the countdown.
    EXPECT_FLOAT_EQ(desk()->getAutoReadyLeftTime(), 0.5f);
    frames(1, 0.5f);
    EXPECT_FALSE(desk()->getInAutoReadyCountDown());
    // Ending puts the time back to the full 3 s, unlike the next-round countdown, which stays at
    // 0. Stopping early does the same.
    EXPECT_FLOAT_EQ(desk()->getAutoReadyLeftTime(), 3.0f);

    desk()->startAutoReadyCountdown();
    frames(1, 1.0f);
    desk()->stopAutoReadyCountdown();
    EXPECT_FALSE(desk()->getInAutoReadyCountDown());
    EXPECT_FLOAT_EQ(desk()->getAutoReadyLeftTime(), 3.0f);
}

TEST_F(GameDeskModelTest, ClearingEmptiesEveryTableModel)
{
    // Gives the desk, both countdowns, the players and both record lists some content, so that
    // each check after clearing has something to lose.
    idleDesk();
    desk()->initDeskViewInfo(12, 100, 1, 2);
    desk()->startNextCountdown(5);
    desk()->startAutoReadyCountdown();
    seat(kUserId, 0);
    PlayerModel::getInstance()->refreshClientSeats();
    ChatRecordModel::getInstance()->addChatRecord(std::make_unique<ChatRecord>(kUserId, "Me", "hi"));
    ResultRecordModel::getInstance()->addResultRecord(
        std::make_unique<ResultRecord>(0, ResultRecord::PlayerResults()));

    desk()->clearAllDeskData();
    EXPECT_EQ(desk()->getDeskState(), 0);
    EXPECT_EQ(desk()->getDeskID(), -1);
    EXPECT_EQ(desk()->getDeskType(), 0);
    EXPECT_EQ(desk()->getDealerPos(), -1);
    EXPECT_EQ(desk()->getCurrentPos(), -1);
    EXPECT_EQ(desk()->getDeskStyleId(), 1);
    EXPECT_FALSE(desk()->getInNextCountDown());
    EXPECT_FALSE(desk()->getInAutoReadyCountDown());
    // Clearing leaves 0 here, not the 3 s that remain after the countdown ends or is stopped.
    EXPECT_FLOAT_EQ(desk()->getAutoReadyLeftTime(), 0);
    EXPECT_TRUE(PlayerModel::getInstance()->getPlayers().empty());
    EXPECT_EQ(ChatRecordModel::getInstance()->getLastChatRecord(), nullptr);
    EXPECT_EQ(ResultRecordModel::getInstance()->getLastHandResultRecord(), nullptr);

    // The seat offset went back to 0 with the players: a watcher user sees server seats unchanged.
    EXPECT_EQ(PlayerModel::getInstance()->getClientSeat(1), 1);
    // Runs frames after clearing to show that the countdown does not come back.
    frames(2, 1.0f);
    EXPECT_FALSE(desk()->getInNextCountDown());
}

TEST_F(GameDeskModelTest, DeskTypeIsReadFromAnotherThreadWhileTheMainThreadWritesIt)
{
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const int type = desk()->getDeskType();
            // The writer alternates between configuration 11 (type 1) and 31 (type 3) and clears
            // to 0 in between, so any other value would be one that was never written.
            if (type != 0 && type != 1 && type != 3) {
                unexpected.fetch_add(1);
            }
        }
    });
    for (int i = 0; i < 2000; ++i) {
        desk()->initBasicInfo(7, i % 2 == 0 ? 11 : 31, 100, DESK_STATE_IDLE, 4, 9, 15, 60);
        desk()->clearData();
    }
    stop.store(true);
    // Joined before the counter is read and before the variables the thread holds by reference go
    // out of scope.
    reader.join();
    EXPECT_EQ(unexpected.load(), 0);
}
