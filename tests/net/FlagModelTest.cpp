/*
 * Checks how notice flags become reload commands, when the model polls the server for new flags,
 * and that the process can exit while polling goes on. processFlag queues commands that travel as
 * a batch; stepClock moves the polling clock by hand, so no test waits out a real period. Whether
 * a check polls depends on state shared through singletons: the login, the current layer, the desk
 * type and the pause state. It also depends on whether another reply has brought fresh flags since
 * the last check.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/VespraManager.h"
#include "model/FlagModel.h"
#include "model/GameDeskModel.h"
#include "model/UserModel.h"
#include "net/NetTestSupport.h"
#include "net/RequestController.h"
#include "support/FramePump.h"

using namespace nettest;

struct FlagCase {
    const char* name;
    int flags;
    std::vector<std::string> reloads;
};

class ProcessFlagTest : public NetTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ProcessFlagTest, EachSetBitQueuesItsReloadInTableOrder)
{
    const FlagCase& c = GetParam();
    FlagModel::getInstance()->processFlag(c.flags);
    // Sends the queued commands now, without waiting for a frame to be pumped.
    RequestController::getInstance()->sendCommandsAsync();
    if (!c.reloads.empty()) {
        ASSERT_TRUE(webPeer().waitForRequests(1, 5000));
    } else {
        // With no reload expected there is no request to wait for; the barrier gives a wrong one
        // time to show up.
        webBarrier();
    }
    EXPECT_EQ(receivedMethods(), c.reloads);
}

// 0x10C is 0x100 + 0x8 + 0x4, three bits that each ask for the friend list, and the repeats are
// not merged. -1 also sets bits above the table's ten entries, and those add nothing, as 0x400
// shows on its own.
INSTANTIATE_TEST_SUITE_P(
    Bits, ProcessFlagTest,
    ::testing::Values(FlagCase{"None", 0, {}}, FlagCase{"CoinAndMissions", 0x1 | 0x40, {"loadUserCoin", "loadMission"}},
                      FlagCase{"FriendListThrice", 0x10C, {"loadFriend", "loadFriend", "loadFriend"}},
                      FlagCase{"Every", -1,
                               {"loadUserCoin", "loadFriendRequest", "loadFriend", "loadFriend", "loadGift",
                                "loadMessage", "loadMission", "loadAfterDesk", "loadFriend", "loadInvite"}},
                      FlagCase{"AboveTheTable", 0x400, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(NetTest, MissionReloadAsksForLocaleZero)
{
    FlagModel::getInstance()->processFlag(0x40);
    RequestController::getInstance()->sendCommandsAsync();
    ASSERT_TRUE(webPeer().waitForRequests(1, 5000));
    EXPECT_EQ(webPeer().received()[0].json["args"]["commands"][0]["args"], (Json{{"locale", 0}}));
}

struct PollCase {
    const char* name;
    bool loggedIn;
    int screen;
    int deskType;
    bool paused;
    bool polls;
};

class PollingTest : public NetTest, public ::testing::WithParamInterface<PollCase> {};

// Nothing is pumped between the checks, so no reply marks the flags as fresh: each check that may
// poll does.
TEST_P(PollingTest, PollsOnlyInTheLobbyOrAtAPrivateDeskAfterLogin)
{
    const PollCase& c = GetParam();
    if (c.loggedIn) {
        loginAsGuest(77, "poll-session");
    } else {
        // Another test may have left a user in the singleton, so the logged-out case has to clear
        // it.
        UserModel::getInstance()->clearData();
    }
    VespraManager::getInstance()->setCurLayerId(c.screen);
    GameDeskModel::getInstance()->setDeskType(c.deskType);
    FlagModel* flags = FlagModel::getInstance();
    // Resuming comes first so that the paused case really goes from running to paused.
    flags->onResume();
    if (c.paused) {
        flags->onPause();
    }
    // The first check only takes down the mark that the login's loading reply put up.
    flags->stepClock(FlagModel::IDLE_PERIOD_MS);
    const int64_t before = flags->getLastPollTime();
    flags->stepClock(FlagModel::POLL_PERIOD_MS);
    flags->stepClock(FlagModel::POLL_PERIOD_MS);
    // A missing poll is checked twice: the poll time has not moved, and after the barrier no
    // request has reached the peer.
    if (!c.polls) {
        EXPECT_EQ(before, flags->getLastPollTime());
        webBarrier();
        EXPECT_TRUE(receivedMethods().empty());
        return;
    }
    ASSERT_TRUE(pumpUntil([] { return !webPeer().received().empty(); }));
    // Commands queued before the first pump travel together, so both polls are in one request.
    EXPECT_EQ(receivedMethods(), (std::vector<std::string>{"getFlag", "getFlag"})) << "both in the first batch";
    EXPECT_EQ(webPeer().received()[0].json["args"]["commands"][0]["args"], Json::array());
}

// The desk type decides only at the table: types 3 and 4 poll there, 1 and 2 do not. In the lobby,
// type 0 polls as well.
INSTANTIATE_TEST_SUITE_P(Where, PollingTest,
                         ::testing::Values(PollCase{"Lobby", true, LAYER_ID_HALL, 0, false, true},
                                           PollCase{"PublicTable", true, LAYER_ID_GAME, 1, false, false},
                                           PollCase{"PublicFourteenTable", true, LAYER_ID_GAME, 2, false, false},
                                           PollCase{"PrivateTable", true, LAYER_ID_GAME, 3, false, true},
                                           PollCase{"PrivateFourteenTable", true, LAYER_ID_GAME, 4, false, true},
                                           PollCase{"Login", true, LAYER_ID_LOGIN, 0, false, false},
                                           PollCase{"BeforeLogin", false, LAYER_ID_HALL, 0, false, false},
                                           PollCase{"Background", true, LAYER_ID_HALL, 0, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(NetTest, AReplyHandledWithinAPeriodSkipsTheNextPollOnly)
{
    loginAsGuest(77, "poll-session");
    VespraManager::getInstance()->setCurLayerId(LAYER_ID_HALL);
    FlagModel* flags = FlagModel::getInstance();
    flags->onResume();
    flags->stepClock(FlagModel::IDLE_PERIOD_MS); // takes down the login reply's mark
    const int64_t before = flags->getLastPollTime();
    const auto handled = [] {
        const auto lines = logLines();
        return std::count(lines.begin(), lines.end(), "process flag, flag = 0");
    };
    // Replies handled during login may already have logged this line, so later waits count from
    // here.
    const auto handledBefore = handled();
    flags->stepClock(FlagModel::POLL_PERIOD_MS);
    const int64_t first = flags->getLastPollTime();
    ASSERT_NE(before, first);
    ASSERT_TRUE(pumpUntil([&] { return handled() > handledBefore; }));
    // The first poll's reply has been handled by now, yet this check must poll again; otherwise
    // every second poll would be lost.
    flags->stepClock(FlagModel::POLL_PERIOD_MS);
    const int64_t second = flags->getLastPollTime();
    EXPECT_NE(first, second) << "a poll's own reply skips no check";
    ASSERT_TRUE(pumpUntil([&] { return handled() > handledBefore + 1; }));
    // An ordinary command whose reply also carries flags. The next check therefore skips its poll,
    // and the one after that polls again.
    UserModel::getInstance()->loadUserCoin();
    ASSERT_TRUE(pumpUntil([&] { return handled() > handledBefore + 2; }));
    flags->stepClock(FlagModel::POLL_PERIOD_MS);
    EXPECT_EQ(second, flags->getLastPollTime()) << "the other reply brought fresh flags";
    flags->stepClock(FlagModel::POLL_PERIOD_MS);
    EXPECT_NE(second, flags->getLastPollTime());
    // Three polls and one coin request; the skipped check sent nothing.
    ASSERT_TRUE(pumpUntil([] { return webPeer().received().size() == 4; }));
    EXPECT_EQ(receivedMethods(), (std::vector<std::string>{"getFlag", "getFlag", "loadUserCoin", "getFlag"}));
}

namespace {

// A process polling from the lobby, ended with exit(): the singletons go while the poller waits.
void exitWhilePolling()
{
    UserModel::getInstance()->initUser(77, "exit-session");
    VespraManager::getInstance()->setCurLayerId(LAYER_ID_HALL);
    FlagModel* flags = FlagModel::getInstance();
    flags->onResume();
    // Waits for the first real poll, up to 30 seconds, so that the exit happens with the poller at
    // work.
    testsupport::waitUntil([flags] { return flags->getLastPollTime() != 0; }, std::chrono::seconds(30),
                           std::chrono::milliseconds(5));
    std::fprintf(stderr, "polled=%d\n", flags->getLastPollTime() != 0 ? 1 : 0);
    // Unlike an abrupt _exit, exit runs the destructors of static objects, which is the step under
    // test.
    std::exit(0);
}

} // namespace

TEST(FlagModelExitTest, TheProcessEndsCleanlyWhileThePollerRuns)
{
    // In this style the child runs the test program afresh instead of going on from a bare fork,
    // which would carry over only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Needs both exit code 0 and "polled=1" on stderr, so a child that never polled fails the
    // test.
    EXPECT_EXIT(exitWhilePolling(), ::testing::ExitedWithCode(0), "polled=1");
}
