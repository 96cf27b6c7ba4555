#include <algorithm>

#include "model/FlagModel.h"
#include "model/UserModel.h"
#include "net/NetTestSupport.h"
#include "net/RequestController.h"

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
    RequestController::getInstance()->sendCommandsAsync();
    if (!c.reloads.empty()) {
        ASSERT_TRUE(webPeer().waitForRequests(1, 5000));
    } else {
        pumpFor(50);
    }
    EXPECT_EQ(receivedMethods(), c.reloads);
}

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

TEST_P(PollingTest, PollsOnlyInTheLobbyOrAtAPrivateDeskAfterLogin)
{
    const PollCase& c = GetParam();
    if (c.loggedIn) {
        loginAsGuest(77, "poll-session");
    } else {
        UserModel::getInstance()->clearData();
    }
    FlagModel* flags = FlagModel::getInstance();
    const int screen = c.screen;
    const int deskType = c.deskType;
    flags->setScreenSource([screen] { return screen; });
    flags->setDeskTypeSource([deskType] { return deskType; });
    flags->setPeriods(10, 80);
    flags->onResume();
    if (c.paused) {
        flags->onPause();
    }
    pumpFor(700);
    const auto methods = receivedMethods();
    const auto polls = std::count(methods.begin(), methods.end(), "getFlag");
    if (c.polls) {
        EXPECT_GE(polls, 2);
    } else {
        EXPECT_EQ(polls, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Where, PollingTest,
                         ::testing::Values(PollCase{"Lobby", true, 2, 0, false, true},
                                           PollCase{"PublicTable", true, 3, 1, false, false},
                                           PollCase{"PublicFourteenTable", true, 3, 2, false, false},
                                           PollCase{"PrivateTable", true, 3, 3, false, true},
                                           PollCase{"PrivateFourteenTable", true, 3, 4, false, true},
                                           PollCase{"BeforeLogin", false, 2, 0, false, false},
                                           PollCase{"Background", true, 2, 0, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });
