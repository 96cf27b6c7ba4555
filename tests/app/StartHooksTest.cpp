/*
 * Checks how controllers and models behave while their builders, hooks and links are unset: calls
 * have to return empty answers, change nothing and leave a log line that names the missing piece.
 * SetUp takes away what the app's start registers and collects log lines in a list under a mutex,
 * which logged() searches. TearDown registers everything again, so tests that run later in the
 * same program find a complete app. The response outlet is put back from a saved pointer, the rest
 * through the install functions.
 */
#include "app/AppFixture.h"

#include "app/ScreenBuilders.h"
#include "common/BaseButton.h"
#include "common/MainLayer.h"
#include "common/NotificationDialog.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gamedialog/GameBackDialog.h"
#include "manager/ControllerLinks.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/LobbyControl.h"
#include "manager/LoginManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "manager/PrivateRoomManager.h"
#include "manager/ScreenSwitch.h"
#include "manager/TableControl.h"
#include "model/CurrentScreen.h"
#include "model/FriendModel.h"
#include "model/FriendModelLinks.h"
#include "model/GameConnection.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/ModelLinks.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/PlayerModelLinks.h"
#include "model/StoreModel.h"
#include "model/UserModel.h"
#include "model/UserModelLinks.h"
#include "net/Command.h"
#include "resources/ServerInterfaces.h"
#include "socket/BaseResponse.h"
#include "socket/GameConnectionRelay.h"
#include "socket/ResponseOutlet.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using apptest::AppFixture;
using NB = NotificationDialog;

namespace {

// A message without content that reports its own destruction through the caller's flag. The flag
// is held by reference, so it has to outlive the message.
class ProbeResponse : public BaseResponse {
public:
    explicit ProbeResponse(bool& gone) : gone_(gone) {}
    ~ProbeResponse() override { gone_ = true; }
    void read(int /*bodyLength*/, mina::IOBuffer* /*buffer*/) override {}
    std::string toString() override { return "probe"; }
    void dealInGLThread() override {}

private:
    bool& gone_;
};

// Adds nothing to the base layer; the notice test uses it for the notification dialog that comes
// with the base.
class BareScreen : public MainLayer {
public:
    static BareScreen* create()
    {
        auto* layer = new BareScreen();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

// The controllers as they are before the app's start has handed them anything.
class StartHooksTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so whatever it registers is taken away by the calls below.
        AppFixture::SetUp();
        // The sink captures this, so TearDown has to remove it before the fixture goes. The lock
        // allows for lines logged on other threads.
        engine::Log::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
        });
        LoginManager::setScreenBuilder(nullptr);
        HallManager::setScreenBuilder(nullptr);
        HallManager::setOnQuit(nullptr);
        GameBackDialog::setTutorialLobbyHook(nullptr);
        HallManager::setLevelUpFiller(nullptr);
        HallManager::setPosterFiller(nullptr);
        MainGameManager::setScreenBuilder(nullptr);
        GameDialogManager::setDialogsBuilder(nullptr);
        GameButtonManager::setCountdownBuilder(nullptr);
        GameAccountManager::setBadgeBuilder(nullptr);
        // An empty group clears the seat builders in one call, and setActions below does the same
        // for the notice actions.
        PlayerManager::setSeatBuilders({});
        ScreenSwitch::setEnterHall(nullptr);
        ScreenSwitch::setStartGame(nullptr);
        ScreenSwitch::setQuitToLogin(nullptr);
        NotificationDialog::setActions({});
        GameConnection::set(nullptr);
        LobbyControl::setSource(nullptr);
        TableControl::setSource(nullptr);
        HallDialogManager::setManagersQuit(nullptr);
        PlayerManager::setAutoReadyQuery(nullptr);
        UserModelLinks::set(nullptr);
        PlayerModelLinks::set(nullptr);
        FriendModelLinks::set(nullptr);
        // Read before it is cleared; the other way round TearDown would put back null.
        outlet = ResponseOutlet::get();
        ResponseOutlet::install(nullptr);
    }
    void TearDown() override
    {
        // The installs come before the base teardown, which therefore runs with the hooks in place
        // again.
        ScreenBuilders::install();
        ControllerLinks::install();
        GameConnectionRelay::install();
        ModelLinks::install();
        ResponseOutlet::install(outlet);
        // Removed while the mutex and the list still exist, so lines logged during the base
        // teardown do not reach this fixture.
        engine::Log::setSink(nullptr);
        AppFixture::TearDown();
    }
    // A substring search over the lines since SetUp, whichever call wrote them. A test that wants
    // to pin a line to one call has to look for a text that names that call.
    bool logged(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Guards lines, which the sink appends to and logged() reads.
    std::mutex mutex;
    std::vector<std::string> lines;
    // The outlet found by SetUp, kept so that TearDown can install the same one.
    ResponseOutlet* outlet = nullptr;
};

TEST_F(StartHooksTest, WithoutBuildersNoScreenIsMadeAndEachSaysWhy)
{
    // Quitting first makes sure that the getters below cannot hand out a screen made while the
    // builders were still set.
    LoginManager::getInstance()->quit();
    HallManager::getInstance()->quit();
    MainGameManager::getInstance()->quit();

    EXPECT_EQ(nullptr, LoginManager::getInstance()->getLoginLayer());
    EXPECT_EQ(nullptr, HallManager::getInstance()->getHallLayer());
    EXPECT_EQ(nullptr, MainGameManager::getInstance()->getGameLayer());
    EXPECT_TRUE(logged("no login screen builder is set"));
    EXPECT_TRUE(logged("no lobby screen builder is set"));
    EXPECT_TRUE(logged("no table screen builder is set"));
    EXPECT_TRUE(logged("no lobby-quit hook is set"));

    // The forwards of a lobby and a table that were never made stay quiet.
    HallManager::getInstance()->refreshUserInfo();
    HallManager::getInstance()->showPlayNowLoading(true);
    EXPECT_FALSE(HallManager::getInstance()->isPlayNowLoadingVisible());
    MainGameManager::getInstance()->setFantasyVisible(true);
    EXPECT_FALSE(MainGameManager::isFantasyVisible());

    // A bare node serves as the parent for what the initialisers below would add. Its empty child
    // list then shows that neither dialogs nor seats were made.
    engine::Node* table = engine::Node::create();
    running()->addChild(table);
    GameDialogManager* dialogs = GameDialogManager::getInstance();
    dialogs->initDialog(table);
    EXPECT_TRUE(logged("no table dialogs builder is set"));
    EXPECT_EQ(nullptr, dialogs->getDialog(GAME_DIALOG_PLAYER));
    // These calls follow an initialisation that made no dialogs, so each has to cope with a
    // missing dialog. A crash here would be the failure, as most of them have no result to
    // compare.
    dialogs->showDialog(GAME_DIALOG_STORE, true);
    dialogs->showPlayerDialog(1);
    dialogs->showInviteDialog(true);
    dialogs->addChatRecord();
    dialogs->setStandUpEnable(false);
    EXPECT_FALSE(dialogs->haveDialogVisible());
    EXPECT_EQ(0u, table->getChildren().size());
    // Each manager is quit after its checks, so the state from its failed initialisation is not
    // carried into the next test.
    dialogs->quit();

    PlayerManager* seats = PlayerManager::getInstance();
    seats->initPlayers(table);
    seats->initFantasyPlayer(table);
    EXPECT_TRUE(logged("the seat builders are not set"));
    EXPECT_EQ(0u, table->getChildren().size());
    EXPECT_EQ(nullptr, seats->getSeatNode(2));
    EXPECT_EQ(nullptr, seats->getChatNode(0));
    EXPECT_EQ(nullptr, seats->getFantasyPlayerNode());
    // Layout and hiding have no seats to work on and must simply return.
    seats->layoutPlayerPendant(0);
    seats->hideAllChatNode();
    seats->quit();

    GameButtonManager* buttons = GameButtonManager::getInstance();
    buttons->initButton(table);
    EXPECT_TRUE(logged("no auto-ready countdown builder is set"));
    buttons->setAutoReadyBtnVisible(false);
    EXPECT_FALSE(buttons->autoReadyBtnIsVisible());
    buttons->quit();

    GameAccountManager* account = GameAccountManager::getInstance();
    // No seat boards are passed: the missing badge is what counts here, and the node getter has to
    // answer null without it.
    account->initAccount(table, std::vector<SeatBoard*>{});
    EXPECT_TRUE(logged("no chip badge builder is set"));
    EXPECT_EQ(nullptr, account->getGiveCoinNode());
    account->quit();
}

TEST_F(StartHooksTest, WithoutLinksTheSmallerManagersReachNoControllerAndSaySo)
{
    HallManager* hall = HallManager::getInstance();
    // The front of the notice queue is read before createDesk and compared afterwards. Its
    // addNotification is dropped for want of a lobby controller, so the front must not change.
    const int queued = hall->getFrontNotification();
    PrivateRoomManager::getInstance()->createDesk(1, 0, "", {});
    EXPECT_EQ(queued, hall->getFrontNotification());
    EXPECT_TRUE(logged("no lobby controller registered; addNotification ignored"));

    std::vector<std::string> calls;
    // The listener holds a local vector by reference and is therefore removed again before the
    // vector goes. An empty vector shows that the button's callback never reached the table
    // controller.
    MainGameManager::getInstance()->setHandlerListener([&calls](const std::string& call) { calls.push_back(call); });
    GameButtonManager::getInstance()->switchCallback(nullptr);
    MainGameManager::getInstance()->setHandlerListener(nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(logged("no table controller registered; setFantasyVisible ignored"));

    HallDialogManager::getInstance()->quit();
    EXPECT_TRUE(logged("no managers-quit hook is set"));
}

TEST_F(StartHooksTest, WithoutMovesTheScreenStays)
{
    // The screen id is taken before the three moves. Each of them must leave it as it is and name
    // itself in the log.
    const int screen = CurrentScreen::get();
    ScreenSwitch::enterHall(SWITCH_TYPE_FROM_RIGHT);
    ScreenSwitch::startGame();
    ScreenSwitch::quitToLogin(true);
    EXPECT_EQ(screen, CurrentScreen::get());
    EXPECT_TRUE(logged("no enterHall move is set"));
    EXPECT_TRUE(logged("no startGame move is set"));
    EXPECT_TRUE(logged("no quitToLogin move is set"));
}

TEST_F(StartHooksTest, WithoutAConnectionEachCallOnlyLogs)
{
    // Unregistered, the connection answers as a closed one: not connected, so the user's
    // reconnect is asked for; no keep-alive, so a ping away from a table ends there.
    MainGameManager* table = MainGameManager::getInstance();
    table->reconnectFromUser();
    EXPECT_TRUE(logged("no connection registered; isConnected ignored"));
    EXPECT_TRUE(logged("no connection registered; reconnectFromUser ignored"));
    // Leaving the table comes before the ping, because the keep-alive question below is the one
    // asked away from a table.
    table->quit();
    EXPECT_TRUE(logged("no connection registered; stopKeepAlive ignored"));
    table->pingResponsed(false);
    EXPECT_TRUE(logged("no connection registered; needKeepAlive ignored"));
}

// The lesson's back menu must not fall through to leaving a table the user is not at.
TEST_F(StartHooksTest, TheLessonsBackMenuWithoutItsHookOnlyClosesItself)
{
    GameBackDialog* menu = GameBackDialog::create();
    ASSERT_NE(nullptr, menu);
    running()->addChild(menu);
    // Lesson mode has to be set before the callback, since it decides which way the lobby button
    // goes.
    menu->setIsTutorial(true);
    menu->show();
    menu->lobbyCallback(nullptr);
    EXPECT_FALSE(menu->getIsShow());
    EXPECT_TRUE(logged("no tutorial-lobby hook is set"));
    // Leaving a real table would have asked the connection, which is unset as well and would have
    // logged this text. Its absence proves that the menu took the lesson's way.
    EXPECT_FALSE(logged("no connection registered"));
}

TEST_F(StartHooksTest, WithoutAnOutletAMessageIsDroppedWithALine)
{
    // The test never deletes the message. With no outlet to pass it to, doProcess has to destroy
    // it, and the destructor then sets this flag.
    bool gone = false;
    (new ProbeResponse(gone))->doProcess(nullptr);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(logged("BaseResponse: no connection registered; probe dropped"));
}

TEST_F(StartHooksTest, ANoticeButtonWithoutItsActionOnlyClosesTheBox)
{
    BareScreen* screen = BareScreen::create();
    running()->addChild(screen);
    NotificationDialog* box = screen->getNotificationDialog();
    ASSERT_NE(nullptr, box);
    // One row: the notice to show, the button to press and the action name expected in the log.
    struct Press {
        int type;
        NB::Button button;
        const char* action;
    };
    // A notice type appears twice where two of its buttons lead to different actions.
    const Press presses[] = {
        {NOTICE_RECONNECT_ERROR, NB::RECONNECT, "reconnectFromUser"},
        {NOTICE_RECONNECT_ERROR, NB::CANCEL, "exitMainGame"},
        {NOTICE_BIND_FB_CONFIRM, NB::YES, "loginContinue"},
        {NOTICE_BIND_FB_CONFIRM, NB::NO, "loginStop"},
        {NOTICE_COIN_NOT_ENOUGH_ENTER_DESK, NB::STORE, "showHallStore"},
        {NOTICE_RATE_NOW, NB::RATE, "rate"},
        {NOTICE_LOGOUT_CONFIRM, NB::YES, "logout"},
        {NOTICE_FORCE_QUIT_DESK, NB::OK, "clientExitMainGame"},
        {NOTICE_QUIT_DESK_LOOSER, NB::STORE, "showGameStore"},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.action);
        screen->showNotification(p.type);
        // The box gets 30 frames to open before it is pressed, and 30 more after the press before
        // the next notice uses the same box.
        frames(30);
        ASSERT_TRUE(box->getIsShow());
        box->getButton(p.button)->activate();
        // Checked without a frame in between: the box has to count as closed at once, even though
        // its action is missing.
        EXPECT_FALSE(box->getIsShow());
        // For the first row this looks for "no reconnectFromUser action is set". The leading "no "
        // matters: "exitMainGame" with it cannot match a line about "clientExitMainGame", and no
        // row can pass on another row's line.
        EXPECT_TRUE(logged(std::string("no ") + p.action + " action is set"));
        frames(30);
    }
}

TEST_F(StartHooksTest, WithoutModelLinksTheLowerModelsOnlyLog)
{
    UserModel::getInstance()->initUser(4242, "links");
    GameModel* game = GameModel::getInstance();
    StoreModel* store = StoreModel::getInstance();
    GameDeskModel* desk = GameDeskModel::getInstance();
    // These three values live in singletons shared with other tests, so they are saved here and
    // written back at the end.
    const bool pineappleDone = game->getFinishPineappleTutorial();
    const bool monthOffer = store->getHaveBuyMonthOffer();
    const int gameType = desk->getGameType();
    // Both flags start as false, so a setter that got through in spite of the missing links would
    // show as true.
    game->setFinishPineappleTutorial(false);
    store->setHaveBuyMonthOffer(false);
    // This reply makes the user model call both setters through its links, as the two log lines
    // below confirm.
    UserModel::getInstance()->responseLoadUserInfo({{"guide1", 1}, {"guide2", 1}, {"paymonth", 30}});
    EXPECT_FALSE(game->getFinishPineappleTutorial());
    EXPECT_FALSE(store->getHaveBuyMonthOffer());
    EXPECT_TRUE(logged("UserModelLinks: no model links registered; setFinishPineappleTutorial ignored"));
    EXPECT_TRUE(logged("UserModelLinks: no model links registered; setHaveBuyMonthOffer ignored"));

    // A friend list without the partner keeps the conversation.
    MessageModel* messages = MessageModel::getInstance();
    messages->addFriendMsg("hi", 77, 1);
    ASSERT_NE(nullptr, messages->getMessage(77));
    const char* social = ServerInterfaces::Classes::PHP_SOCIAL;
    Command load(FriendModel::getInstance(), social, ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND,
                 nlohmann::ordered_json::object());
    // The reply is an empty friend list, so partner 77 is not in it and the friend model asks for
    // the removal of that conversation. Without links the request is dropped and the message
    // stays.
    FriendModel::getInstance()->processResult(ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND,
                                              nlohmann::ordered_json::array(), &load);
    EXPECT_NE(nullptr, messages->getMessage(77));
    EXPECT_TRUE(logged("FriendModelLinks: no model links registered; removeNotFriMsg ignored"));

    // No game type: a seat in Fantasyland at a pineapple desk is not taken for a winner.
    desk->setGameType(GAME_TYPE_PINEAPPLE);
    PlayerModel* seats = PlayerModel::getInstance();
    // The seat is in Fantasyland and the desk is a pineapple one, so the answer hangs on the game
    // type alone. Without links that type reads as 0, and the seat is no winner.
    seats->addPlayer(std::make_unique<Player>(4243, 0, 500, PLAYER_STATE_SEATED))->setInFantasy(true);
    EXPECT_FALSE(seats->isWinFantasy(4243));
    EXPECT_TRUE(logged("PlayerModelLinks: no model links registered; getGameType answers 0"));

    // Seat and desk stay as they are and just the links are added. The answer turning true shows
    // that the earlier false came from the missing link.
    ModelLinks::install();
    EXPECT_TRUE(seats->isWinFantasy(4243));
    // Clears the seats, the conversation and the user made here, then writes the saved values
    // back, so later tests find the singletons as they were.
    seats->clearData();
    messages->deleteMsgByUid(77);
    UserModel::getInstance()->clearData();
    desk->setGameType(gameType);
    store->setHaveBuyMonthOffer(monthOffer);
    game->setFinishPineappleTutorial(pineappleDone);
}

} // namespace
