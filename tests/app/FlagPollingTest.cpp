// Change-flag polling on the running screens: the lobby, the tables, the app's pause and resume and
// the return to login, against the loopback web service. The poller waits on its stepped clock;
// the frames run the real pump.
#include "app/AppFixture.h"

#include "../jni/TestJvm.h"
#include "app/LayerSwitchManager.h"
#include "app/LifeCycle.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "engine/Log.h"
#include "gamescene/MainGameLayer.h"
#include "hall/HallLayer.h"
#include "hall/ShiningNode.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "manager/MainGameManager.h"
#include "model/FlagModel.h"
#include "model/FriendModel.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/WebServicePeer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

using apptest::AppFixture;
using Json = nlohmann::ordered_json;

namespace {

std::mutex logMutex;
int flagLines = 0;

class FlagPollingTest : public AppFixture {
protected:
    void SetUp() override
    {
        testjvm::loadJavaSide();
        testjvm::reset();
        AppFixture::SetUp();
        GameModel::getInstance()->clearAllGameData();
        FriendModel::getInstance()->clearData();
        MessageModel::getInstance()->clearData();
        UserModel::getInstance()->initUser(77, "sess-77");
        UserModel::getInstance()->getUser()->setCoin(12345);
        // The day's missions came with the login: the lobby itself stays quiet.
        MissionModel::getInstance()->setDailyHasRefreshed(true);
        HallManager* hall = HallManager::getInstance();
        hall->initManager();
        hall->setNeedTipEditUserInfo(false);
        hall->setNeedLoadAfterDesk(false);
        hall->setHasShowPoster(true);
        peer.resetScript();
        peer.clearReceived();
        RequestController::TransferSettings transfer = RequestController::getInstance()->getTransferSettings();
        transfer.url = peer.url();
        RequestController::getInstance()->setTransferSettings(transfer);
        RequestController::getInstance()->reset();
        {
            std::lock_guard<std::mutex> lock(logMutex);
            flagLines = 0;
        }
        engine::Log::setSink([](const std::string& line) {
            if (line.rfind("process flag, flag = ", 0) == 0) {
                std::lock_guard<std::mutex> lock(logMutex);
                ++flagLines;
            }
        });
        UpdaterManager::getInstance()->start();
        // Each test starts with the poller idle and no mark of a reply left by earlier tests: one
        // check off the lobby clears it.
        GameDeskModel::getInstance()->setDeskType(0);
        flags()->onResume();
        flags()->stepClock(FlagModel::POLL_PERIOD_MS);
        flags()->onPause();
        flags()->stepClock(FlagModel::POLL_PERIOD_MS);
    }
    void TearDown() override
    {
        flags()->onPause();
        UpdaterManager::getInstance()->stop();
        engine::Log::setSink(nullptr);
        LifeCycle::setClock(nullptr);
        AppFixture::TearDown();
    }

    static FlagModel* flags() { return FlagModel::getInstance(); }

    // The lobby slid in from the right and its entrance finished.
    HallLayer* enterLobby()
    {
        GameModel::getInstance()->setFinishFantasyTutorial(true);
        VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
        frames(45);
        HallLayer* layer = HallManager::getInstance()->getHallLayer();
        EXPECT_EQ(layer, runningLayer());
        return layer;
    }
    bool framesUntil(const std::function<bool()>& done)
    {
        return AppFixture::framesUntil(done, std::chrono::seconds(20), std::chrono::milliseconds(2));
    }
    // Whether the poller's check after ms of its clock asked for the flags (a poll time in another
    // millisecond than the last poll's: frames must run between two polls).
    static bool stepPolls(int ms)
    {
        const int64_t before = flags()->getLastPollTime();
        flags()->stepClock(ms);
        return flags()->getLastPollTime() != before;
    }
    static int handledReplies()
    {
        std::lock_guard<std::mutex> lock(logMutex);
        return flagLines;
    }
    // The method names of each batch the peer received, batch by batch.
    static std::vector<std::vector<std::string>> batches()
    {
        std::vector<std::vector<std::string>> out;
        for (const auto& request : peer.received()) {
            std::vector<std::string> methods;
            for (const auto& command : request.json["args"]["commands"]) {
                methods.push_back(command.value("method", ""));
            }
            out.push_back(methods);
        }
        return out;
    }
    static std::string renderFolder()
    {
        const char* folder = std::getenv("QUINTARA_RENDER_DIR");
        return folder != nullptr ? std::string(folder) + "/" : apptest::dumpFolder();
    }

    static peer::WebServicePeer peer;
};

peer::WebServicePeer FlagPollingTest::peer;

using Batches = std::vector<std::vector<std::string>>;

} // namespace

TEST_F(FlagPollingTest, TheIdleLobbyPollsInABatchOfItsOwnEveryPeriod)
{
    enterLobby();
    ASSERT_TRUE(flags()->isEnabled()) << "the lobby switched polling on";
    EXPECT_TRUE(peer.received().empty()) << "nothing else is going on";

    // Polling was off until the lobby came: the first check follows the next idle wake.
    ASSERT_TRUE(stepPolls(FlagModel::IDLE_PERIOD_MS));
    ASSERT_TRUE(framesUntil([] { return handledReplies() == 1; }));
    EXPECT_EQ(Batches{{"getFlag"}}, batches());

    ASSERT_TRUE(stepPolls(FlagModel::POLL_PERIOD_MS)) << "a poll's own reply skips no check";
    ASSERT_TRUE(framesUntil([] { return handledReplies() == 2; }));
    EXPECT_EQ((Batches{{"getFlag"}, {"getFlag"}}), batches());
    EXPECT_EQ(Json::array(), peer.received()[1].json["args"]["commands"][0]["args"]);
}

struct TableCase {
    const char* name;
    int deskType;
    bool polls;
};

class FlagPollingTableTest : public FlagPollingTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(FlagPollingTableTest, ATableScreenPollsOnlyWhenItsDeskIsPrivate)
{
    const TableCase& c = GetParam();
    enterLobby();
    GameDeskModel::getInstance()->setDeskType(c.deskType);
    VespraManager::getInstance()->startGame();
    frames(45);
    ASSERT_EQ(static_cast<engine::Node*>(MainGameManager::getInstance()->getGameLayer()), runningLayer());

    const int64_t before = flags()->getLastPollTime();
    flags()->stepClock(FlagModel::IDLE_PERIOD_MS);
    // No reply comes in between (no frame runs): the next check polls again if it may.
    flags()->stepClock(FlagModel::POLL_PERIOD_MS);
    EXPECT_EQ(c.polls, flags()->getLastPollTime() != before);
    if (c.polls) {
        ASSERT_TRUE(framesUntil([] { return handledReplies() == 1; }));
        EXPECT_EQ((Batches{{"getFlag", "getFlag"}}), batches());
    } else {
        frames(5);
        EXPECT_TRUE(peer.received().empty());
    }
    GameDeskModel::getInstance()->clearAllDeskData();
}

INSTANTIATE_TEST_SUITE_P(Desks, FlagPollingTableTest,
                         ::testing::Values(TableCase{"Public", 1, false}, TableCase{"PublicFourteen", 2, false},
                                           TableCase{"Private", 3, true}, TableCase{"PrivateFourteen", 4, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FlagPollingTest, APauseStopsPollingAndOnlyAResumeWithALoggedInUserStartsItAgain)
{
    int64_t now = 1000000;
    LifeCycle::setClock([&now] { return now; });
    enterLobby();

    LifeCycle::onPause();
    EXPECT_FALSE(flags()->isEnabled());
    EXPECT_FALSE(stepPolls(FlagModel::IDLE_PERIOD_MS));
    EXPECT_FALSE(stepPolls(FlagModel::IDLE_PERIOD_MS));

    // Still in the lobby, but the user record is gone.
    UserModel::getInstance()->clearData();
    now += 1000;
    LifeCycle::onResume();
    EXPECT_FALSE(flags()->isEnabled());
    EXPECT_FALSE(stepPolls(FlagModel::IDLE_PERIOD_MS));

    LifeCycle::onPause();
    UserModel::getInstance()->initUser(77, "sess-77");
    now += 1000;
    LifeCycle::onResume();
    EXPECT_TRUE(flags()->isEnabled());
    ASSERT_TRUE(stepPolls(FlagModel::IDLE_PERIOD_MS));
    ASSERT_TRUE(framesUntil([] { return handledReplies() == 1; }));
    EXPECT_EQ(Batches{{"getFlag"}}, batches());
}

TEST_F(FlagPollingTest, AQuitToLoginStopsPolling)
{
    enterLobby();
    VespraManager::getInstance()->quitToLogin(false);
    EXPECT_FALSE(flags()->isEnabled());
    // Polling itself is off: even on the lobby's id the poller keeps quiet.
    VespraManager::getInstance()->setCurLayerId(LAYER_ID_HALL);
    EXPECT_FALSE(stepPolls(FlagModel::IDLE_PERIOD_MS));
    VespraManager::getInstance()->setCurLayerId(LAYER_ID_LOGIN);
    LoginManager::getInstance()->quit();
}

TEST_F(FlagPollingTest, AFriendRequestFlagReloadsTheRequestsAndLightsTheLobbyBadge)
{
    peer::WebServicePeer::Envelope envelope;
    envelope.methodNoticeEvents["getFlag"] = 0x2;
    peer.setEnvelope(envelope);
    peer.setResult("Social", "loadFriendRequest",
                   Json::array({{{"userid", 501}, {"name", "Ilse"}, {"icon", 3}, {"facebookid", ""},
                                 {"requesttime", 1800000000}}}));
    HallLayer* lobby = enterLobby();
    ASSERT_FALSE(lobby->getMessageShining()->isVisible());

    ASSERT_TRUE(stepPolls(FlagModel::IDLE_PERIOD_MS));
    ASSERT_TRUE(framesUntil([lobby] { return lobby->getMessageShining()->isVisible(); }));
    EXPECT_TRUE(FriendModel::getInstance()->hasNewAddFriend());
    EXPECT_EQ((Batches{{"getFlag"}, {"loadFriendRequest"}}), batches());
    EXPECT_FALSE(lobby->getGiftShining()->isVisible());
    ASSERT_TRUE(director->saveFrameToPNG(renderFolder() + "lobby_friend_request_badge.png"));
}
