// From the logo to the lobby: the splash timeline, the login screen, and the login road against the
// loopback web service and the recording Facebook helper, on the stepped clock.
#include "app/AppFixture.h"

#include "../jni/TestJvm.h"
#include "app/LayerSwitchManager.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/KeyCode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "login/LoginLayer.h"
#include "login/LoginLoading.h"
#include "login/LogoLayer.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "model/GameModel.h"
#include "net/RequestController.h"
#include "peer/WebServicePeer.h"
#include "utils/LocalDataManager.h"
#include "utils/Screen.h"

#include <cstdlib>
#include <mutex>

using apptest::AppFixture;
using apptest::kFrame;
using Json = nlohmann::ordered_json;

namespace {

// Drives the running app from the splash to the lobby by stepping frames, and checks what the
// player sees, what the web service received and what was logged. A typical test scripts the
// service's login answer, opens a fresh login screen, activates a button and runs frames until the
// lobby layer is current or a notice shows. Stored settings, managers, the game model and the one
// web service peer outlive a single test, so the fixture puts them back to a known state before
// each one. Scripted answers therefore have to be set after the fixture's SetUp and before the tap
// that causes the request.
std::mutex logMutex;
// Guarded by logMutex, both when the sink appends and when a test counts.
std::vector<std::string> logLines;

// Base for the plain tests and for the two parameterised suites below, which add only their case
// type.
class LoginFlowTest : public AppFixture {
protected:
    // Clears what an earlier test may have left behind, then starts the updater last, once the
    // service address, the managers and the log sink are in place.
    void SetUp() override
    {
        testjvm::loadJavaSide();
        testjvm::reset();
        testjvm::facebook::reset();
        LocalDataManager* settings = LocalDataManager::getInstance();
        // A stored type of 2 would make the next login screen start a Facebook login by itself,
        // and a stored bound flag would hide the guest button. Both are written by tests below, so
        // they must go back to the unset state here.
        settings->saveLoginType(0);
        settings->saveIsBinded(false);
        settings->saveCurOrder(0);
        for (int type = 1; type <= 6; ++type) {
            settings->savePosterShowTime(0, type);
        }
        AppFixture::SetUp();
        GameModel::getInstance()->clearAllGameData();
        HallAutoShowManager::getInstance()->leaveHall();
        peer.resetScript();
        peer.clearReceived();
        // The settings are read, changed and written back, so only the address differs and the
        // other transfer values stay as they were.
        RequestController::TransferSettings transfer = RequestController::getInstance()->getTransferSettings();
        transfer.url = peer.url();
        RequestController::getInstance()->setTransferSettings(transfer);
        RequestController::getInstance()->reset();
        LoginManager::getInstance()->initManager();
        HallManager::getInstance()->initManager();
        // Starts at false so that a true seen later must come from the login under test.
        HallManager::getInstance()->setNeedTipEditUserInfo(false);
        {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.clear();
        }
        // The lambda captures nothing and writes to file-level storage, so it does not depend on
        // the lifetime of any fixture object.
        engine::Log::setSink([](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
        UpdaterManager::getInstance()->start();
    }
    void TearDown() override
    {
        // The updater stops first, and the sink is removed before the managers quit, so lines
        // logged while quitting are not collected.
        UpdaterManager::getInstance()->stop();
        engine::Log::setSink(nullptr);
        LoginManager::getInstance()->quit();
        AppFixture::TearDown();
    }

    // Counts lines, not occurrences: a line holding the text twice adds 1. Tests use it with 1 to
    // prove that something happened once, and with 0 to prove that a session id or token never
    // reached the log.
    static int logCount(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(logMutex);
        int count = 0;
        for (const std::string& line : logLines) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Frames (the web service answers in its own time) until the condition holds.
    bool framesUntil(const std::function<bool()>& done)
    {
        // The qualified name is required, because this one-argument version hides the base's
        // version inside the class.
        return AppFixture::framesUntil(done, std::chrono::seconds(10), std::chrono::milliseconds(2));
    }
    // Straight to a fresh login screen in the running scene.
    LoginLayer* openLogin()
    {
        // Also works from the lobby, which lets one test log in twice. The frames let the layer
        // switch finish before the manager is asked for its layer.
        VespraManager::getInstance()->quitToLogin(true);
        frames(2);
        return LoginManager::getInstance()->getLoginLayer();
    }
    static std::string renderFolder()
    {
        const char* folder = std::getenv("QUINTARA_RENDER_DIR");
        // Only the environment value gets a slash added: "/tmp/out" gives
        // "/tmp/out/login_wide.png". The fallback is used as it stands, so it has to end in its
        // own separator.
        return folder != nullptr ? std::string(folder) + "/" : apptest::dumpFolder();
    }
    void render(const std::string& name)
    {
        // An EXPECT, so a picture that can't be saved is reported by name while the rest of the
        // test still runs.
        EXPECT_TRUE(director->saveFrameToPNG(renderFolder() + name + ".png")) << name;
    }
    // Scripts a login answer with error code 0. The flag becomes isnew 1 or 0, which decides
    // between the name tip and the reward pop-up for a guest. The session id is a distinctive
    // string so that the log can be searched for it.
    static void scriptGoodLogin(bool firstLogin)
    {
        peer.setLoginResult({{"errorcode", 0}, {"userid", 77}, {"sessionid", "sess-secret-77"},
                             {"time", 1800000000}, {"isnew", firstLogin ? 1 : 0}});
    }
    // Lists the methods in the order they were sent, so comparing the result checks order as well
    // as content. The request must really be a batch: indexing a const JSON object with a key it
    // lacks is undefined in this library.
    static std::vector<std::string> batchMethods(const peer::WebServicePeer::Received& request)
    {
        std::vector<std::string> methods;
        for (const auto& command : request.json["args"]["commands"]) {
            methods.push_back(command["method"].get<std::string>());
        }
        return methods;
    }
    bool inLobby() const { return VespraManager::getInstance()->getCurLayerId() == LAYER_ID_HALL; }

    // Static, so one service is shared by all tests of the fixture and its subclasses, and the
    // static scriptGoodLogin can reach it. Its script and its list of received requests are
    // therefore cleared in SetUp.
    static peer::WebServicePeer peer;
};

peer::WebServicePeer LoginFlowTest::peer;

} // namespace

// Frame counts add up from the start of the test at 60 to the second: 18, 42, 72, 150, 258 and 264
// frames are 0.3, 0.7, 1.2, 2.5, 4.3 and 4.4 s. Changing one step shifts every later check.
TEST_F(LoginFlowTest, TheSplashPlaysItsTimelineThenEntersLoginExactlyOnce)
{
    auto* logo = dynamic_cast<LogoLayer*>(runningLayer());
    ASSERT_NE(nullptr, logo);
    // Holds a reference across the switch to login, so the pointer stays valid until the release
    // at the end.
    logo->retain();
    // The seven pictures in their order, the line (z 1) last.
    std::vector<engine::Sprite*> pictures;
    // Only sprites are collected, since other kinds of child would shift the fixed indexes 0, 2
    // and 6 used below.
    for (engine::Node* child : logo->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            pictures.push_back(sprite);
        }
    }
    ASSERT_EQ(7u, pictures.size());
    engine::Sprite* logoPicture = pictures[0];
    engine::Sprite* initials = pictures[2];
    engine::Sprite* line = pictures[6];
    EXPECT_FLOAT_EQ(0.1f, line->getScaleX());
    EXPECT_FALSE(logoPicture->isVisible());

    frames(18); // 0.3 s: the line sweeps
    EXPECT_GT(line->getScaleX(), 0.5f);
    EXPECT_FALSE(logoPicture->isVisible());
    render("logo_0_3s");
    frames(24); // 0.7 s: the logo's frames play
    EXPECT_TRUE(logoPicture->isVisible());
    EXPECT_FALSE(initials->isVisible());
    frames(30); // 1.2 s: the initials fade in
    EXPECT_TRUE(initials->isVisible());
    render("logo_1_2s");
    frames(78); // 2.5 s: the highlights
    render("logo_2_5s");
    // The last look before the switch: 4.3 s is still the logo, and six frames later the current
    // layer is already login.
    frames(108); // 4.3 s: the base pictures are fading out
    EXPECT_EQ(LAYER_ID_LOGO, VespraManager::getInstance()->getCurLayerId());
    EXPECT_EQ(logo, runningLayer());

    frames(6); // 4.4 s
    EXPECT_EQ(LAYER_ID_LOGIN, VespraManager::getInstance()->getCurLayerId());
    frames(60);
    auto* login = dynamic_cast<LoginLayer*>(runningLayer());
    ASSERT_NE(nullptr, login);
    render("login_after_logo");
    // Four more seconds give a repeated switch time to show. A second move would build another
    // login layer, so the same pointer means there was just one.
    frames(240);
    EXPECT_EQ(login, runningLayer()) << "a second move to login";
    EXPECT_FALSE(LayerSwitchManager::getInstance()->onAnimation());
    logo->release();
}

namespace {

// One window size and whether it should get the wide layout's offsets.
struct LayoutCase {
    const char* name;
    int width;
    int height;
    bool wide;
};

class LoginLayoutTest : public LoginFlowTest, public ::testing::WithParamInterface<LayoutCase> {};

} // namespace

// The window size is set before the login screen opens, because the layer has to be laid out for
// the size under test.
TEST_P(LoginLayoutTest, ScreenRatioChoosesTheBackgroundAndTheOffsets)
{
    const LayoutCase& layout = GetParam();
    engine::GLView* view = director->getView();
    view->setFrameSize(float(layout.width), float(layout.height));
    view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
    Screen::init(float(layout.width), float(layout.height));
    LoginLayer* login = openLogin();
    ASSERT_NE(nullptr, login);

    const engine::Size size = login->getContentSize();
    // Offsets are measured from the middle of the layer and grow with the background's scale. At
    // scale 1 the wide layout puts the Facebook button 116 right of and 64 above the middle, the
    // narrow one 121 and 27.
    const float s = login->getBackground()->getScale();
    const engine::Vec2 facebook = login->getFacebookButton()->getPosition();
    const engine::Vec2 expected = layout.wide ? engine::Vec2(116 * s, 64 * s) : engine::Vec2(121 * s, 27 * s);
    EXPECT_NEAR(size.width / 2 + expected.x, facebook.x, 0.01f);
    EXPECT_NEAR(size.height / 2 + expected.y, facebook.y, 0.01f);
    const engine::Rect guest = login->getGuestButton()->getBoundingBox();
    const engine::Rect fb = login->getFacebookButton()->getBoundingBox();
    // The guest button sits below the Facebook button, with a gap of 12 that is not multiplied by
    // the background's scale.
    EXPECT_NEAR(fb.getMinY() - 12, guest.getMaxY(), 0.01f);
    // The background covers the window.
    const engine::Rect background = login->getBackground()->getBoundingBox();
    EXPECT_LE(background.getMinX(), 0.01f);
    EXPECT_GE(background.getMaxX(), size.width - 0.01f);
    EXPECT_GE(background.getMaxY(), size.height - 0.01f);
    render(std::string("login_") + layout.name);

    // The view and Screen keep their size after the test, so the usual 1024 by 614 is put back.
    view->setFrameSize(1024, 614);
    view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
    Screen::init(1024, 614);
}

// The ratios are about 1.67, 1.47 and 1.33. The first two must be wide and the last narrow, so the
// change-over lies between 1.33 and 1.47, and "limit" guards its wide side. The names become part
// of the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ratios, LoginLayoutTest,
                         ::testing::Values(LayoutCase{"wide", 1024, 614, true}, LayoutCase{"limit", 900, 614, true},
                                           LayoutCase{"narrow", 1024, 768, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LoginFlowTest, GuestButtonOnlyWhileUnboundAndTheLoadingTextCycles)
{
    LoginLayer* login = openLogin();
    EXPECT_TRUE(login->getGuestButton()->isVisible());
    EXPECT_TRUE(login->getFacebookButton()->isVisible());
    EXPECT_FALSE(login->getLoading()->isVisible());

    LocalDataManager::getInstance()->saveIsBinded(true);
    // Reads the stored flag again, so the change takes effect without opening a new screen.
    login->initBtnVisibility();
    EXPECT_FALSE(login->getGuestButton()->isVisible());
    // A bound account after a failed login: only the Facebook button comes back.
    login->getFacebookButton()->setVisible(false);
    login->startLoading();
    login->loginFailed();
    EXPECT_FALSE(login->getGuestButton()->isVisible());
    EXPECT_TRUE(login->getFacebookButton()->isVisible());
    EXPECT_FALSE(login->getLoading()->isVisible());
    login->getNotificationDialog()->hideImmediately();

    const engine::Label* label = login->getLoading()->getLabel();
    std::vector<std::string> texts{label->getString()};
    // Each step is 19/60, about 0.317 s, so four steps come to 1.267 s: past the fourth 0.3 s mark
    // and short of the fifth. The first mark leaves the text without dots, which is why "Loading"
    // appears twice. The text advances even though the loading view is hidden here.
    for (int step = 0; step < 4; ++step) {
        frames(19); // a little over 0.3 s
        texts.push_back(label->getString());
    }
    EXPECT_EQ((std::vector<std::string>{"Loading", "Loading", "Loading.", "Loading..", "Loading..."}), texts);
}

TEST_F(LoginFlowTest, BackKeyAsksToExitOnlyWhenNothingRunsOrIsShown)
{
    LoginLayer* login = openLogin();
    // Throws away calls recorded while the screen opened, so the first list holds only what the
    // back key caused.
    testjvm::takeCalls();
    auto back = [this] {
        director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
        return testjvm::takeCalls();
    };
    EXPECT_EQ((std::vector<std::string>{"showExit"}), back());
    login->startLoading();
    EXPECT_TRUE(back().empty());
    // Ends the loading state, so in the last case the notice alone must be what holds back the
    // exit question.
    login->restoreButtons();
    login->showNotification(NOTICE_NETWORK_ERROR);
    EXPECT_TRUE(back().empty());
}

TEST_F(LoginFlowTest, GuestTapLogsInSendsOneEightCommandBatchAndEntersTheLobbyOnce)
{
    scriptGoodLogin(false);
    LoginLayer* login = openLogin();
    login->getGuestButton()->activate();
    EXPECT_FALSE(login->getGuestButton()->isVisible());
    EXPECT_FALSE(login->getFacebookButton()->isVisible());
    EXPECT_TRUE(login->getLoading()->isVisible());
    render("login_loading");
    ASSERT_TRUE(framesUntil([this] { return inLobby(); }));
    // One more second after arrival, so that a second lobby entry or an extra request would be
    // caught by the counts below.
    frames(60);

    const auto received = peer.received();
    ASSERT_EQ(2u, received.size());
    EXPECT_EQ("Login.processLogin", received[0].json["tUri"]);
    // The login type travels as a string: "1" for a guest, "2" for Facebook.
    EXPECT_EQ("1", received[0].json["args"]["logintype"]);
    EXPECT_EQ("Command.sendCommand", received[1].json["tUri"]);
    EXPECT_EQ((std::vector<std::string>{"loadBeforeIn", "loadMission", "loadFriend", "loadFriendRequest", "loadGift",
                                        "loadPackShow", "loadMessage", "loadHandResult"}),
              batchMethods(received[1]));
    EXPECT_EQ(1, logCount("entering the lobby"));
    // A later login without today's reward taken: the login-reward pop-up is queued.
    EXPECT_EQ((std::deque<int>{HALL_DIALOG_LOGIN_REWARD}), HallAutoShowManager::getInstance()->getAutoShowTasks());
    EXPECT_EQ(0, logCount("sess-secret-77"));
}

// The opposite of a returning guest: isnew 1 raises the name tip and leaves the pop-up queue
// empty.
TEST_F(LoginFlowTest, AFirstGuestLoginGetsTheNameTipAndNoRewardPopUp)
{
    scriptGoodLogin(true);
    openLogin()->getGuestButton()->activate();
    ASSERT_TRUE(framesUntil([this] { return inLobby(); }));
    EXPECT_TRUE(HallManager::getInstance()->getNeedTipEditUserInfo());
    EXPECT_TRUE(HallAutoShowManager::getInstance()->getAutoShowTasks().empty());
}

TEST_F(LoginFlowTest, AFacebookLogoutFromTheLobbyReturnsToLogin)
{
    scriptGoodLogin(false);
    openLogin()->getGuestButton()->activate();
    ASSERT_TRUE(framesUntil([this] { return inLobby(); }));
    frames(40);
    // The session was opened as a guest. Changing the stored type is enough to send logout down
    // the Facebook road, where the helper has to answer before the lobby closes.
    LocalDataManager::getInstance()->saveLoginType(2);
    HallManager::getInstance()->logout();
    EXPECT_TRUE(inLobby()) << "the close arrives from the Java thread, at the next frame";
    frames(40);
    EXPECT_EQ(LAYER_ID_LOGIN, VespraManager::getInstance()->getCurLayerId());
    EXPECT_EQ(0, LocalDataManager::getInstance()->readLoginType());
    EXPECT_NE(nullptr, dynamic_cast<LoginLayer*>(runningLayer()));
    EXPECT_TRUE(GameModel::getInstance()->getLoginRewards().empty()) << "the session's data went";
}

TEST_F(LoginFlowTest, StoredFacebookLoginStartsWithoutButtonsThroughTheHelper)
{
    LocalDataManager::getInstance()->saveLoginType(2);
    LocalDataManager::getInstance()->saveIsBinded(true);
    // These answers must be in place before the login screen opens, because a stored type of 2
    // starts the login without a tap.
    testjvm::facebook::answer("getId", "fb-100");
    testjvm::facebook::answer("getToken", "token-secret");
    testjvm::facebook::answer("getName", "Ann");
    testjvm::facebook::answer("getGender", "female");
    testjvm::facebook::setLoginOutcome("success");
    scriptGoodLogin(true);

    LoginLayer* login = openLogin();
    EXPECT_FALSE(login->getGuestButton()->isVisible());
    EXPECT_FALSE(login->getFacebookButton()->isVisible());
    EXPECT_TRUE(login->getLoading()->isVisible());
    // With the two frames run by openLogin this makes 29, about 0.48 s, and the helper still must
    // not have been called.
    frames(27); // 0.45 s: not yet
    EXPECT_TRUE(testjvm::facebook::takeCalls().empty());
    ASSERT_TRUE(framesUntil([this] { return inLobby(); }));

    const auto received = peer.received();
    ASSERT_EQ(2u, received.size());
    const Json& args = received[0].json["args"];
    EXPECT_EQ("2", args["logintype"]);
    EXPECT_EQ("fb-100", args["facebookid"]);
    EXPECT_EQ("token-secret", args["accesstoken"]);
    // The helper's "female" is sent as "2".
    EXPECT_EQ("2", args["usergender"]);
    EXPECT_FALSE(args.contains("dropguest"));
    // A first Facebook login: neither the name tip nor the reward pop-up.
    EXPECT_FALSE(HallManager::getInstance()->getNeedTipEditUserInfo());
    EXPECT_TRUE(HallAutoShowManager::getInstance()->getAutoShowTasks().empty());
    EXPECT_EQ(0, logCount("token-secret"));
    EXPECT_EQ(0, logCount("sess-secret-77"));
}

// The service answers 10003, the player is asked, and loginContinue stands for the yes. Three
// requests result: the refused login, the same login with dropguest, and the lobby batch.
TEST_F(LoginFlowTest, ReplacingTheGuestAccountAsksFirstAndYesResendsWithDropGuest)
{
    testjvm::facebook::setLoginOutcome("success");
    peer.setLoginResult({{"errorcode", 10003}});
    LoginLayer* login = openLogin();
    login->getFacebookButton()->activate();
    ASSERT_TRUE(framesUntil([&] { return login->notificationIsVisible(); }));
    EXPECT_EQ(NOTICE_BIND_FB_CONFIRM, login->getNotificationDialog()->getType());

    // The new answer has to be scripted before loginContinue, or the repeated login would be
    // refused with 10003 again.
    scriptGoodLogin(false);
    LoginManager::getInstance()->loginContinue();
    ASSERT_TRUE(framesUntil([this] { return inLobby(); }));
    const auto received = peer.received();
    ASSERT_EQ(3u, received.size());
    EXPECT_FALSE(received[0].json["args"].contains("dropguest"));
    EXPECT_EQ(1, received[1].json["args"]["dropguest"]);
}

TEST_F(LoginFlowTest, TheLobbyDataLandsInTheModelAndASecondLoginSwapsPosterAndOfferWall)
{
    // Kept apart from the other events because it is the entry that appears on one login and not
    // on the next. Its nexttime is 3600 above the time in the scripted login answer.
    const Json dailyOffer = {{"type", 4}, {"productid", "daily.1"}, {"price", 199}, {"coin", 50000}, {"oprice", 499},
                             {"image", "http://img/offer.png"}, {"show", 1}, {"nexttime", 1800003600},
                             {"poster", "http://img/daily.png"}, {"interval", 0}, {"priority", 4}};
    // Braced pairs that start with a string become a JSON object, so the rewards are keyed "1" to
    // "5", while the list of events becomes an array. A reward of 0 is read as already taken,
    // which keeps the login-reward pop-up out of the queue.
    peer.setResult("User", "loadBeforeIn",
                   {{"dailyreward", {{"rewards", {{"1", 10}, {"2", 20}, {"3", 30}, {"4", 40}, {"5", 50}}},
                                     {"logindays", 2}, {"reward", 0}}},
                    {"events", {{{"type", 3}, {"endtime", 1900000000}, {"poster", "http://p/3"}, {"interval", 0},
                                 {"priority", 9}},
                                dailyOffer,
                                {{"type", 6}, {"endtime", 1900000000}, {"poster", "http://p/6"}, {"interval", 0},
                                 {"priority", 1}}}}});
    // The stored order decides which login shows the offer poster and which the offer wall.
    // Starting at 1, the first login gets the poster and the second the wall.
    LocalDataManager::getInstance()->saveCurOrder(1);
    scriptGoodLogin(false);
    auto login = [this] {
        // Going back to login first matters on the second call: from the lobby the wait below
        // would be satisfied at once.
        LoginLayer* layer = openLogin();
        layer->getGuestButton()->activate();
        return framesUntil([this] { return inLobby(); });
    };
    ASSERT_TRUE(login());
    GameModel* model = GameModel::getInstance();
    EXPECT_EQ((std::vector<int>{10, 20, 30, 40, 50}), model->getLoginRewards());
    EXPECT_EQ(2, model->getLoginDays());
    EXPECT_TRUE(model->getHasReveiveLoginReward());
    std::vector<int> types;
    // Takes the posters off one by one until none is left. They come out by rising priority value,
    // 1, 4, 9, which gives types 6, 4, 3 whatever order the service sent. It also leaves the queue
    // empty before the second login.
    for (; model->getFrontPoster() != nullptr; model->deleteFrontPoster()) {
        types.push_back(model->getFrontPoster()->getType());
    }
    EXPECT_EQ((std::vector<int>{6, 4, 3}), types);
    EXPECT_TRUE(HallAutoShowManager::getInstance()->getAutoShowTasks().empty());

    ASSERT_TRUE(login());
    EXPECT_EQ(2u, model->getPosterCount()) << "no daily-offer poster this time";
    EXPECT_EQ((std::deque<int>{AUTO_SHOW_OFFER_WALL}), HallAutoShowManager::getInstance()->getAutoShowTasks());
}

// Declining is the user's choice: the buttons come back without the network notice.
TEST_F(LoginFlowTest, DecliningTheBindQuestionRestoresTheButtonsWithoutANotice)
{
    testjvm::facebook::setLoginOutcome("success");
    peer.setLoginResult({{"errorcode", 10003}});
    LoginLayer* login = openLogin();
    login->getFacebookButton()->activate();
    ASSERT_TRUE(framesUntil([&] { return login->notificationIsVisible(); }));
    login->getNotificationDialog()->hideImmediately();
    // Stands for the "no" answer. The question was closed by hand just before, so a dialog visible
    // after this would be a new notice.
    LoginManager::getInstance()->loginStop();
    EXPECT_TRUE(login->getFacebookButton()->isVisible());
    EXPECT_TRUE(login->getGuestButton()->isVisible());
    EXPECT_FALSE(login->getLoading()->isVisible());
    EXPECT_FALSE(login->notificationIsVisible());
}

TEST_F(LoginFlowTest, AFacebookLoginThatFailsOrNeverAnswersGivesTheButtonsBack)
{
    // Two ways to get no login: the helper reports a failure, which is handled within two frames,
    // or it stays silent until the wait runs out.
    testjvm::facebook::setLoginOutcome("failure");
    LoginLayer* login = openLogin();
    login->getFacebookButton()->activate();
    frames(2);
    EXPECT_TRUE(login->getFacebookButton()->isVisible());
    EXPECT_EQ(NOTICE_NETWORK_ERROR, login->getNotificationDialog()->getType());
    EXPECT_TRUE(login->notificationIsVisible());

    login->getNotificationDialog()->hideImmediately();
    testjvm::facebook::setLoginOutcome("none");
    login->getFacebookButton()->activate();
    // About 1770 frames, then 60 more, so the wait must end between roughly 29.5 and 30.5 s after
    // the tap. The cast drops any part of a frame.
    frames(int(29.5f / kFrame));
    EXPECT_FALSE(login->getFacebookButton()->isVisible()) << "still waiting";
    frames(int(1.0f / kFrame));
    EXPECT_TRUE(login->getFacebookButton()->isVisible());
    EXPECT_FALSE(login->getLoading()->isVisible());
    EXPECT_TRUE(login->notificationIsVisible());
    // Without a successful answer from the helper, no login request goes out to the web service.
    EXPECT_TRUE(peer.received().empty());
}

namespace {

// An error code for the service's envelope and the notice the player should see for it.
struct BatchFailureCase {
    const char* name;
    int errorCode;
    int notice;
};

class BatchFailureTest : public LoginFlowTest, public ::testing::WithParamInterface<BatchFailureCase> {};

} // namespace

// The login itself succeeds and the batch after it is refused, so the player must stay on the
// login screen with the matching notice.
TEST_P(BatchFailureTest, ABatchRefusedGivesItsNoticeAndNoLobby)
{
    const BatchFailureCase& failure = GetParam();
    scriptGoodLogin(false);
    peer::WebServicePeer::Envelope envelope;
    envelope.errorCode = failure.errorCode;
    peer.setEnvelope(envelope);
    LoginLayer* login = openLogin();
    login->getGuestButton()->activate();
    // Both conditions are needed: the second request reaches the service before the client has
    // handled its reply, so the count alone would be too early to read the notice.
    ASSERT_TRUE(framesUntil([&] { return peer.received().size() == 2 && login->notificationIsVisible(); }));
    // Half a second more, so that a late move to the lobby would still be seen.
    frames(30);
    EXPECT_EQ(failure.notice, login->getNotificationDialog()->getType());
    EXPECT_FALSE(inLobby());
    EXPECT_EQ(0, logCount("entering the lobby"));
}

// Codes 3, 4 and 5 each have a notice of their own, while 7 gets the same network notice as a
// failed Facebook login.
INSTANTIATE_TEST_SUITE_P(Codes, BatchFailureTest,
                         ::testing::Values(BatchFailureCase{"SessionInvalid", 3, NOTICE_SESSION_INVALID},
                                           BatchFailureCase{"ServerInvalid", 4, NOTICE_SERVER_INVALID},
                                           BatchFailureCase{"Upgrade", 5, NOTICE_FORCE_UPDATE},
                                           BatchFailureCase{"Refused", 7, NOTICE_NETWORK_ERROR}),
                         [](const auto& test) { return std::string(test.param.name); });
