/*
 * Checks the app's start hook, launch, pause and resume by calling the delegate and the life-cycle
 * functions directly. A recording Java side answers the platform calls, a second recorder stands
 * for the Java statistics class, and a collector in this process receives the analytics posts.
 * Models, analytics and the collector live as long as the process, so the launch test has to run
 * before the pause test: it expects analytics not yet started and no post received. Times come
 * from a clock the tests set, so spans of hours take no real time.
 */
#include "app/AppFixture.h"

#include "app/AppDelegate.h"
#include "app/LayerSwitchManager.h"
#include "app/LifeCycle.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "engine/Application.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "jni/TestJvm.h"
#include "login/LoginLayer.h"
#include "login/LogoLayer.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallDialogManager.h"
#include "manager/StakeSelectManager.h"
#include "model/GameDeskModel.h"
#include "model/DeskRequests.h"
#include "model/GameConnection.h"
#include "model/GameModel.h"
#include "net/RequestController.h"
#include "platform/CrashDumpHandler.h"
#include "resources/RUtils.h"
#include "socket/DeskRequestSender.h"
#include "socket/GameConnectionRelay.h"
#include "engine/UserDefault.h"
#include "peer/CollectorPeer.h"
#include "stats/EventProcessor.h"
#include "stats/EventStore.h"
#include "stats/Stats.h"
#include "stats/StatsSettings.h"
#include "stats/StatsTestSupport.h"
#include "utils/ExceptionHandler.h"
#include "utils/LocalDataManager.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using apptest::AppFixture;

namespace {

// Recorded calls have the form name|arguments, and the part before the first bar is kept. A call
// without a bar stays whole, because find then returns npos and substr runs to the end.
std::vector<std::string> methods(const std::vector<std::string>& calls)
{
    std::vector<std::string> names;
    for (const std::string& call : calls) {
        names.push_back(call.substr(0, call.find('|')));
    }
    return names;
}

class LifeCycleTest : public AppFixture {
protected:
    // The Java side is reset before the canned answers are given, so that they stand when the test
    // begins. The answers starting with "sd." are what a restore of login data finds.
    void SetUp() override
    {
        AppFixture::SetUp();
        testjvm::loadJavaSide();
        testjvm::reset();
        testjvm::answer("getVersionCode", "7");
        testjvm::answer("sd.deviceId", "restored-device");
        testjvm::answer("sd.loginType", "1");
        testjvm::answer("sd.bind", "false");
        statstest::loadStatisticsTwin();
        statstest::twinReset();
        // The sender looks at its list every few seconds on a phone; here it looks at once. Analytics
        // is made first, so that at exit the sender's thread is joined before the store goes.
        Stats::getInstance();
        // With a pause of 20 milliseconds the sender notices a new envelope almost at once, which
        // keeps the waits in lastEvents short.
        EventProcessor::getInstance()->setRetryPause(std::chrono::milliseconds(20));
        // The launch starts analytics from its settings: this suite's collector, the default key.
        engine::UserDefault::getInstance()->setStringForKey(StatsSettings::COLLECTOR_URL_KEY, collector().url());
    }
    // The clock goes first, since the functions the tests install can refer to data that belongs
    // to the running test.
    void TearDown() override
    {
        LifeCycle::setClock(nullptr);
        AppFixture::TearDown();
    }
    // The start hook made the application object. The cast gives null if there is none or it is of
    // another type, which the start hook test checks.
    AppDelegate* delegate() const { return dynamic_cast<AppDelegate*>(engine::Application::getInstance()); }

    // One collector serves the whole process and its posts add up over the tests. A test that
    // waits for a new post must therefore take receivedCount first and wait for one more than
    // that.
    static peer::CollectorPeer& collector()
    {
        static peer::CollectorPeer instance("dev-stats-key");
        return instance;
    }
    // The events of the latest envelope, once count envelopes have arrived.
    static nlohmann::ordered_json lastEvents(std::size_t count)
    {
        // Waits up to 15 seconds, since envelopes are sent from another thread. A timeout is
        // recorded as a failure, but the function goes on.
        EXPECT_TRUE(collector().waitForPosts(count, 15000));
        const std::vector<peer::CollectorPeer::Received> posts = collector().received();
        if (posts.empty()) {
            // Becomes a JSON null, so that back() is not called on an empty vector.
            return nullptr;
        }
        EXPECT_TRUE(posts.back().signatureValid) << posts.back().body;
        return posts.back().json["data"];
    }
};

// The environment ran the hook before any test, so this looks at what it left: one log line, an
// installed handler and the delegate. A second install has to report false instead of replacing
// the handler.
TEST_F(LifeCycleTest, TheStartHookLogsInstallsTheCrashHandlerOnceAndMakesTheDelegate)
{
    const std::vector<std::string>& log = apptest::startLog();
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(0u, log[0].find("D/main: ")) << log[0];
    EXPECT_TRUE(platform::CrashDumpHandler::isInstalled());
    EXPECT_FALSE(platform::CrashDumpHandler::install(apptest::dumpFolder())) << "installed once";
    initExceptionHandler();
    EXPECT_NE(nullptr, delegate());
}

TEST_F(LifeCycleTest, LaunchMakesTheViewAndRunsTheCreateStepsInOrder)
{
    // Drops the window the fixture opened, so that the view found further down can only have been
    // made by the launch itself.
    director->purge();
    ASSERT_EQ(nullptr, director->getView());
    delegate()->initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(8, attrs.alphaBits);
    EXPECT_EQ(24, attrs.depthBits);
    EXPECT_EQ(8, attrs.stencilBits);

    // An empty device id is the condition for restoring the login data from the Java side. The
    // canned "restored-device" must then appear in local storage.
    LocalDataManager::getInstance()->saveDeviceID("");
    // The stored choice is type 2 and seat 2, while the manager is set to 1 and 3. The values
    // differ on purpose: finding 2 and 2 afterwards proves that the launch copied them over.
    LocalDataManager::getInstance()->saveDefaultDeskType(2);
    LocalDataManager::getInstance()->saveDefaultDeskSeat(2);
    StakeSelectManager::getInstance()->setDeskType(1);
    StakeSelectManager::getInstance()->setDeskSeat(3);
    HallDialogManager* lobbyDialogs = HallDialogManager::getInstance();
    // The environment already registered builders for the whole binary. Clearing them, and the
    // connection below, means that what is found later was set by this launch.
    lobbyDialogs->setBuilders(nullptr);
    GameConnection::set(nullptr);
    EXPECT_TRUE(delegate()->applicationDidFinishLaunching());
    // What the models and controllers reach before any screen: the game server's sender and
    // connection and the lobby's pop-up queue (asked without making it).
    EXPECT_NE(nullptr, dynamic_cast<DeskRequestSender*>(DeskRequests::get()));
    EXPECT_NE(nullptr, dynamic_cast<GameConnectionRelay*>(GameConnection::get()));
    EXPECT_NE(nullptr, dynamic_cast<HallAutoShowManager*>(AutoShowEvents::get()));
    // How the lobby's dialogs are made, before any lobby.
    engine::Node* lobby = engine::Node::create();
    // A bare node takes the place of the lobby: if the builders were registered, it ends up with
    // one child for each dialog id.
    lobbyDialogs->initDialog(lobby);
    EXPECT_EQ(size_t(HallDialogManager::DIALOG_COUNT), lobby->getChildrenCount());
    // The registry must let go of the dialogs, because their parent here is just a local node and
    // no lobby layer.
    lobbyDialogs->quit();
    // The remembered table choice reaches the lobby's stake choice.
    EXPECT_EQ(2, StakeSelectManager::getInstance()->getDeskType());
    EXPECT_EQ(2, StakeSelectManager::getInstance()->getDeskSeat());
    // Puts the stored and the live choice back to type 1 and seat 3, as later tests share both
    // singletons.
    LocalDataManager::getInstance()->saveDefaultDeskType(1);
    LocalDataManager::getInstance()->saveDefaultDeskSeat(3);
    StakeSelectManager::getInstance()->setDeskType(1);
    StakeSelectManager::getInstance()->setDeskSeat(3);

    engine::GLView* view = director->getView();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ("My Game", view->getTitle());
    EXPECT_EQ(engine::Size(1024, 614), view->getDesignResolutionSize());
    EXPECT_EQ(engine::ResolutionPolicy::NO_BORDER, view->getResolutionPolicy());
    EXPECT_DOUBLE_EQ(1.0 / 60, director->getAnimationInterval());
    EXPECT_FALSE(director->isDisplayStats());

    // Folders first, the restore of the login data right after (no device id was stored), the
    // version code once the texts and sounds are in.
    EXPECT_EQ((std::vector<std::string>{"mkAllDirs", "readSDCard", "getVersionCode"}), methods(testjvm::takeCalls()));
    EXPECT_EQ("restored-device", LocalDataManager::getInstance()->readDeviceID());
    // The Java side answered with the text "7", and the controller must hold it as the number 7.
    EXPECT_EQ(7, RequestController::getInstance()->getVersion());
    EXPECT_FALSE(RUtils::getInstance()->getString(R::string::ok_5).empty());
    EXPECT_TRUE(director->getScheduler()->isScheduledUpdate(UpdaterManager::getInstance()));
    // Analytics asks the statistics class for the device's facts; the launch waits in the cache
    // for the advertising id.
    EXPECT_EQ((std::vector<std::string>{"getUUID", "getPackageName", "getDeviceInfo", "getVersionCode",
                                        "getVersionName", "getAdid", "checkReferrerAfterInit"}),
              statstest::takeTwinCalls());
    // A newly made store object sees the event, so it was written to the cache and is not just
    // held in memory by the running analytics.
    const std::vector<std::string> events = EventStore().getEventsCached();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(R"({"method":"game_open"})", events.back());
    // No post may go out before the advertising id is known.
    EXPECT_EQ(0u, collector().receivedCount());

    // The launch only asked for the logo; one frame brings it up.
    frames(1);
    EXPECT_NE(nullptr, dynamic_cast<LogoLayer*>(runningLayer()));
    EXPECT_EQ(LAYER_ID_LOGO, VespraManager::getInstance()->getCurLayerId());

    // With a stored device id there is nothing to restore.
    LifeCycle::onCreate();
    // takeCalls also empties the record, so this list holds just the calls of the second onCreate.
    // The device id is stored by now, hence readSDCard is absent.
    EXPECT_EQ((std::vector<std::string>{"mkAllDirs", "getVersionCode"}), methods(testjvm::takeCalls()));
    EXPECT_TRUE(statstest::takeTwinCalls().empty()) << "analytics starts once";

    // The id arrives; the next pause sends both launches with the foreground time, signed.
    statstest::onJavaThread("onFetchAdid", "ad-1");
    // Expect three events: game_open from the launch, game_open from the second onCreate above,
    // and apk_time added by this pause.
    LifeCycle::onPause();
    const nlohmann::ordered_json sent = lastEvents(1);
    ASSERT_EQ(3u, sent.size()) << sent.dump();
    EXPECT_EQ("game_open", sent[0]["method"]);
    EXPECT_EQ("game_open", sent[1]["method"]);
    EXPECT_EQ("apk_time", sent[2]["method"]);
    EXPECT_EQ("ad-1", collector().received().back().json["adid"]);
    // Undoes the pause, so the engine and the analytics are back in the foreground for the tests
    // that follow.
    LifeCycle::onResume();
}

TEST_F(LifeCycleTest, PauseStoresTheTimeLeavesTheDeskAndStopsTheEngine)
{
    // A fixed clock lets the stored pause time be compared exactly.
    LifeCycle::setClock([] { return int64_t(1700000000000); });
    GameDeskModel::getInstance()->setDeskID(42);
    // The launch test normally starts analytics. When this test is run alone it has to do so
    // itself, or there would be no envelope to wait for.
    if (!Stats::getInstance()->isInitialised()) {
        Stats::getInstance()->init(StatsSettings::getCollectorUrl(), StatsSettings::getSigningKey(), true);
    }
    statstest::onJavaThread("onFetchAdid", "ad-1");
    // Posts of earlier tests are still counted, so the wait below is for this number plus one.
    const std::size_t posts = collector().receivedCount();
    LifeCycle::onPause();

    EXPECT_EQ(1700000000000, GameModel::getInstance()->getLastGamePauseTime());
    // Pausing gives up the desk: the id goes from 42 to -1.
    EXPECT_EQ(-1, GameDeskModel::getInstance()->getDeskID());
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ("apk_time", lastEvents(posts + 1).back()["method"]);
    const auto frame = director->getTotalFrames();
    // The loop is called five times, yet the frame counter must stay where it was.
    frames(5);
    EXPECT_EQ(frame, director->getTotalFrames()) << "no frames in the background";
}

// One case: when the app was paused, when it came back, both in milliseconds, and whether the
// login screen must follow.
struct Resume {
    int64_t pausedAt;
    int64_t resumedAt;
    bool backToLogin;
};

// Takes its set-up from LifeCycleTest and its times from the Spans list below.
class ResumeTest : public LifeCycleTest, public ::testing::WithParamInterface<Resume> {};

TEST_P(ResumeTest, OnlyAPauseOfMoreThanTwoHoursReturnsToAFreshLoginScreen)
{
    const Resume& c = GetParam();
    // Brings up a logo of its own and remembers the pointer. Finding the same pointer after the
    // resume shows that the screen was kept and not built anew.
    VespraManager::getInstance()->startLogoAct();
    LayerSwitchManager::getInstance()->update(apptest::kFrame);
    frames(1);
    engine::Node* logo = runningLayer();
    ASSERT_NE(nullptr, dynamic_cast<LogoLayer*>(logo));

    LifeCycle::setClock([&c] { return c.pausedAt; });
    LifeCycle::onPause();
    // Sets the stored time once more by hand, so the case's value counts whatever onPause saved.
    // The case with 0 depends on it.
    GameModel::getInstance()->setLastGamePauseTime(c.pausedAt);
    LifeCycle::setClock([&c] { return c.resumedAt; });
    LifeCycle::onResume();

    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(director->isAnimating());
    // A return to login is carried out by the switch manager. One update and one frame must be
    // enough, because this change may not be animated.
    LayerSwitchManager::getInstance()->update(apptest::kFrame);
    frames(1);
    EXPECT_FALSE(LayerSwitchManager::getInstance()->onAnimation()) << "never a slide";
    if (c.backToLogin) {
        EXPECT_EQ(LAYER_ID_LOGIN, VespraManager::getInstance()->getCurLayerId());
        EXPECT_NE(nullptr, dynamic_cast<LoginLayer*>(runningLayer()));
    } else {
        EXPECT_EQ(LAYER_ID_LOGO, VespraManager::getInstance()->getCurLayerId());
        // Pointer equality is stricter than the type check: a second logo layer would fail here.
        EXPECT_EQ(logo, runningLayer());
    }
}

// An arbitrary base time in milliseconds, large enough that 0 can mean that no pause was stored.
constexpr int64_t kPause = 1700000000000;
// Two hours are 7200000 ms. Exactly that span stays on the screen, and one millisecond more goes
// to login. A stored time of 0 stays although the difference is huge, and a clock that ran back by
// 5 ms gives a negative span, which stays as well.
INSTANTIATE_TEST_SUITE_P(Spans, ResumeTest,
                         ::testing::Values(Resume{0, kPause, false}, Resume{kPause, kPause + 7200000, false},
                                           Resume{kPause, kPause + 7200001, true},
                                           Resume{kPause, kPause - 5, false}));

// A JVM raises and handles memory faults of its own in normal work, for example for null checks. A
// crash handler that took these for crashes would leave .dmp files in the folder.
TEST_F(LifeCycleTest, TheJvmsOwnFaultsLeaveNoDump)
{
    // The JVM has run every test above with the handler installed before it started.
    EXPECT_TRUE(apptest::dumpFiles().empty());
}

} // namespace
