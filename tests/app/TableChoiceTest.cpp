// Choosing a table in the lobby: the table list with play now, the stake dialog and its buttons, and
// the road from a tap into a seat at the loopback game server, with the loopback web service naming
// the server. The screen flow runs in the 1024 x 614 window on the stepped clock.
#include "app/AppFixture.h"

#include "../jni/TestJvm.h"
#include "app/LayerSwitchManager.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "common/OnOffBtn.h"
#include "common/SelectedButton.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/KeyCode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/UserDefault.h"
#include "gamedialog/GameBackDialog.h"
#include "gamescene/MainGameLayer.h"
#include "hall/DeskSelectItem.h"
#include "hall/DeskSelectListTab.h"
#include "hall/HallLayer.h"
#include "hall/SelectStakeBtn.h"
#include "hall/StakeSelectDialog.h"
#include "hall/StoreBtnNode.h"
#include "login/LoginLayer.h"
#include "manager/GameAccountManager.h"
#include "manager/GameDialogManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "manager/MainGameManager.h"
#include "manager/StakeSelectManager.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/ResultRecordModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/DealerPeer.h"
#include "peer/GameServerPeer.h"
#include "peer/WebServicePeer.h"
#include "socket/RequestResponseManager.h"
#include "tutorial/TutorialDialog.h"
#include "tutorial/TutorialManager.h"
#include "utils/LocalDataManager.h"
#include "utils/Screen.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using apptest::AppFixture;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

// The user signed in by SetUp. The dealer's options and the scripted login reply use the same id,
// so the game server and the client agree on who sits down.
constexpr int kUserId = 1000;
// The frame id by which the tests pick a request for a seat out of what a peer has received.
constexpr int kJoinRequest = 12000;

// Makes one table row for configuration(). Level, fee and validate are the same in each row, as
// the tests vary just the id, type, seats, stake and buy-in limits.
Json desk(int did, int type, int seats, int stake, int64_t minBuyIn, int64_t maxBuyIn)
{
    return {{"did", did},           {"type", type},       {"seat", seats},       {"level", 2},
            {"smallblind", stake}, {"minbuyin", minBuyIn}, {"maxbuyin", maxBuyIn}, {"fee", 0},
            {"validate", 1}};
}

// Three standard stakes (the stake dialog shows three of its six buttons), a two-seat table and
// the fourteen-card tables.
Json configuration()
{
    // The arguments are id, type, seats, stake, lowest and highest buy-in. Type 1 with three seats
    // gives tables 14, 11 and 13 for the stakes 50, 100 and 500; they are listed out of order, so
    // sorted buttons prove something. The smallest minimum is 900, which makes 899 chips too few
    // for every table.
    Json desks = Json::array({desk(11, 1, 3, 100, 2000, 40000), desk(12, 1, 2, 100, 2500, 50000),
                              desk(13, 1, 3, 500, 9000, 0), desk(14, 1, 3, 50, 900, 9000),
                              desk(21, 2, 3, 100, 3000, 60000), desk(22, 2, 2, 100, 3000, 60000)});
    // The version is the largest signed 32-bit number and so lies above the saved version 0 that
    // SetUp writes before it loads this.
    return {{"dataversion", 2147483647}, {"constants", {{"url", Json::object()}}}, {"data", {{"cfg_desk", desks}}}};
}

// One web service for the whole file, created on first use. Its scripted replies and received
// requests last from test to test, so SetUp resets both.
peer::WebServicePeer& web()
{
    static peer::WebServicePeer instance;
    return instance;
}

// Guards logLines. Both live outside the fixture, so the sink needs no pointer to a test object;
// the lock has to be held for each access because lines may arrive from other threads.
std::mutex logMutex;
std::vector<std::string> logLines;

// Each test starts with a signed-in user with 50000 chips, finished lessons, the standard
// three-seat choice and the web service as its address. The helpers turn nodes into touches and
// read back what the client has sent.
class TableChoiceTest : public AppFixture {
protected:
    void SetUp() override
    {
        testjvm::loadJavaSide();
        testjvm::reset();
        testjvm::facebook::reset();
        AppFixture::SetUp();
        {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.clear();
        }
        engine::Log::setSink([](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
        web().resetScript();
        web().clearReceived();
        // The settings are read, changed in the address alone and written back, so the others keep
        // their values. The reset follows once the new address is in place.
        RequestController::TransferSettings transfer = RequestController::getInstance()->getTransferSettings();
        transfer.url = web().url();
        RequestController::getInstance()->setTransferSettings(transfer);
        RequestController::getInstance()->reset();
        // A lifecycle test of this binary may have left the connection paused.
        RequestResponseManager::getInstance()->onResume();
        GameModel* game = GameModel::getInstance();
        game->clearAllGameData();
        // Set after clearAllGameData(), which would otherwise wipe the flags. An unfinished lesson
        // opens in place of a table, so tests that want a table need both set.
        game->setFinishPineappleTutorial(true);
        game->setFinishFantasyTutorial(true);
        // A login of an earlier test may have cached a configuration of the same version.
        LocalDataManager::getInstance()->saveConfigVersion(0);
        ConfigModel::getInstance()->responseLoadConfigs(configuration());
        UserModel::getInstance()->initUser(kUserId, "sess-1000");
        UserModel::getInstance()->getUser()->setCoin(50000);
        StakeSelectManager* choice = StakeSelectManager::getInstance();
        // Type 1 with three seats and no seat switch: the stake dialog then lists 50, 100 and 500.
        choice->setDeskType(1);
        choice->setDeskSeat(3);
        choice->setEnableSelectSeat(false);
        HallManager* hall = HallManager::getInstance();
        hall->initManager();
        // These flags and drainNotices() are there to keep other pages and notices from covering
        // the cards the tests tap, and to keep the after-table reload out of the requests.
        hall->setNeedTipEditUserInfo(false);
        hall->setNeedLoadAfterDesk(false);
        hall->setHasShowPoster(true);
        drainNotices();
        // Started last, when the user, the configuration and the server address are in place.
        UpdaterManager::getInstance()->start();
    }
    void TearDown() override
    {
        // The sink goes first, so lines written while the connections close are not collected.
        engine::Log::setSink(nullptr);
        leaveTheServers();
        AppFixture::TearDown();
    }

    HallLayer* enterLobby()
    {
        // The 45 frames run out the slide. If the lobby is not the running layer by then, the test
        // is marked as failed but still gets the pointer.
        VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
        frames(45);
        HallLayer* lobby = HallManager::getInstance()->getHallLayer();
        EXPECT_EQ(lobby, runningLayer());
        return lobby;
    }
    static DeskSelectItem* card(int deskSelectId)
    {
        // Searches by id, as the strip's order is not the order of the ids. An unknown id gives
        // null, and callers use the result unchecked, so they must pass the id of a card in the
        // strip.
        for (DeskSelectItem* item : HallManager::getInstance()->getHallLayer()->getDeskSelectListTab()->getItems()) {
            if (item->getDeskSelectId() == deskSelectId) {
                return item;
            }
        }
        return nullptr;
    }
    // The middle of the node's box, kept inside the window.
    static engine::Vec2 centreOf(engine::Node* node)
    {
        // The node's origin in the window plus half its size gives the middle. The cap at 1014 is
        // for cards that run over the right edge: with cells 293 wide, the fourth one's middle
        // lies near 3 x 293 + 146 = 1025, outside the 1024 window, while 1014 is still on the
        // card.
        const engine::Vec2 corner = node->convertToWorldSpace(engine::Vec2());
        const engine::Size size = node->getContentSize();
        return engine::Vec2(std::min(corner.x + size.width / 2, 1014.0f), corner.y + size.height / 2);
    }
    // One frame runs between press and release and another after the release, so work that a
    // control leaves to the next frame is done before the caller checks.
    void touch(const engine::Vec2& point)
    {
        engine::EventDispatcher* events = director->getEventDispatcher();
        events->dispatchTouchBegan(1, point);
        frames(1);
        events->dispatchTouchEnded(1, point);
        frames(1);
    }
    void tapCard(int deskSelectId) { touch(centreOf(card(deskSelectId)->getCardSprite())); }
    // Gives null if the manager holds no such dialog. Callers do not check, so the lobby has to be
    // entered first.
    static StakeSelectDialog* stakeDialog()
    {
        return dynamic_cast<StakeSelectDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_STAKE_SELECT));
    }
    // Finds a button by its stake, not by its place in the grid. Buttons without a table hold
    // stake 0, so asking for a configured stake never lands on one of them; a stake that no button
    // holds gives null.
    static SelectStakeBtn* stakeButton(int stake)
    {
        for (SelectStakeBtn* button : stakeDialog()->getStakeBtns()) {
            if (button->getStake() == stake) {
                return button;
            }
        }
        return nullptr;
    }
    // The button's own circle centre, in the window.
    static engine::Vec2 circleCentre(SelectStakeBtn* button)
    {
        // The position is in the parent's space, so the parent converts it. Converting it through
        // the button itself would count the button's offset twice.
        return button->getParent()->convertToWorldSpace(button->getPosition());
    }
    StakeSelectDialog* openStakeDialog()
    {
        // Works just while the chips and the lessons allow the dialog to open. It returns after
        // the slide, because the controls are disabled until then and a touch would go nowhere.
        tapCard(DESK_SELECT_CASINO);
        StakeSelectDialog* dialog = stakeDialog();
        EXPECT_TRUE(dialog->isVisible());
        frames(40); // the slide of 0.5 s
        return dialog;
    }
    // The lesson table over the lobby, showing that lesson from its first step.
    static bool lessonOpened(int type)
    {
        // The first step is 0 for the pineapple lesson and 30 for the other one. Visibility is
        // asked before the dialog is dereferenced, and the type check keeps the two lessons apart.
        const TutorialDialog* dialog = TutorialManager::getInstance()->getDialog();
        return TutorialManager::getInstance()->isVisible() && dialog->getTutorialType() == type &&
               dialog->getStep() == (type == TUTORIAL_TYPE_PINEAPPLE ? 0 : 30);
    }
    void closeLesson()
    {
        // The lesson gets 30 frames to go away, so that it does not cover the taps that follow.
        TutorialManager::getInstance()->hideDialog();
        frames(30);
        EXPECT_FALSE(TutorialManager::getInstance()->isVisible());
    }
    // Returns the arguments of each command with that name since the last clearReceived(), in the
    // order of arrival. One request can carry several commands, hence the inner loop. Requests
    // that are no JSON object or have no command list are passed over.
    static std::vector<Json> sent(const std::string& method)
    {
        std::vector<Json> args;
        for (const auto& request : web().received()) {
            if (!request.json.is_object() || !request.json["args"].contains("commands")) {
                continue;
            }
            for (const auto& command : request.json["args"]["commands"]) {
                if (command.value("method", "") == method) {
                    args.push_back(command["args"]);
                }
            }
        }
        return args;
    }
    static bool logged(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(logMutex);
        for (const std::string& line : logLines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Scripts the reply that names the loopback server. With inDesk 0 the join goes ahead; with 1
    // the client first asks the user about going back to the table.
    static void serveAt(unsigned short port, int inDesk = 0)
    {
        web().setResult("Game", "choseGameServer",
                        {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", port}, {"inDesk", inDesk}});
    }
    // Desk 11 and stake 100 have to match the first row of configuration(). Turns of 10 s are long
    // enough to stay out of the way of short tests; the whole-hand test lowers the value to 3 s
    // because the timer plays its turns.
    static peer::DealerPeer::Options dealerOptions()
    {
        peer::DealerPeer::Options options;
        options.userId = kUserId;
        options.deskConfigId = 11;
        options.stake = 100;
        options.botIds = {2001};
        options.chips = 50000;
        options.turnMillis = 10000;
        return options;
    }
    // Both conditions are needed: the id changes as soon as the switch is asked for, while the
    // table becomes the running layer later, when its scene has arrived.
    bool atTable()
    {
        return VespraManager::getInstance()->getCurLayerId() == LAYER_ID_GAME &&
               dynamic_cast<MainGameLayer*>(runningLayer()) != nullptr;
    }
    // The box is there even when hidden, so its visibility decides. Null means that the lobby
    // shows no notice.
    NotificationDialog* shownNotice() const
    {
        NotificationDialog* box = HallManager::getInstance()->getHallLayer()->getNotificationDialog();
        return box->isVisible() ? box : nullptr;
    }
    // The environment variable wins and gets a slash added. Otherwise the fixture's own folder is
    // used and joined directly to the file name.
    static std::string renderFolder()
    {
        const char* folder = std::getenv("QUINTARA_RENDER_DIR");
        return folder != nullptr ? std::string(folder) + "/" : apptest::dumpFolder();
    }
    void render(const std::string& name)
    {
        EXPECT_TRUE(director->saveFrameToPNG(renderFolder() + name + ".png")) << name;
    }
};

} // namespace

TEST_F(TableChoiceTest, TheStripHoldsFourCardsInScreenOrderBuiltOnceAndLightsThePressedOne)
{
    HallLayer* lobby = enterLobby();
    DeskSelectListTab* list = lobby->getDeskSelectListTab();
    std::vector<int> ids;
    for (DeskSelectItem* item : list->getItems()) {
        ids.push_back(item->getDeskSelectId());
    }
    // The order on screen, which is not the order of the ids: the first card carries id 1.
    EXPECT_EQ(ids, (std::vector<int>{1, 0, 2, 3}));
    engine::TableView* view = list->getTableView();
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(view->getCellCount(), 4);
    // Cells are compared with the stored items by address. A card that scrolls out and back is
    // therefore the one built at the start, with its state intact.
    for (ptrdiff_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list->tableCellAtIndex(view, i), list->getItems()[size_t(i)]) << "the stored card, never another";
    }
    // 4 x 293 is wider than the window: the strip scrolls to the last card.
    view->setContentOffset(view->minContainerOffset());
    frames(1);
    EXPECT_EQ(view->cellAtIndex(3), list->getItems()[3]);
    // Scrolled back to the start before the touch points are worked out, as those depend on where
    // the cards are now.
    view->setContentOffset(view->maxContainerOffset());
    frames(1);

    engine::EventDispatcher* events = director->getEventDispatcher();
    const engine::Vec2 playNow = centreOf(card(DESK_SELECT_PLAY_NOW)->getCardSprite());
    // Press and release are sent separately here, since the light can be seen only while the
    // finger is down and touch() would already have let go.
    events->dispatchTouchBegan(1, playNow);
    frames(1);
    EXPECT_TRUE(card(DESK_SELECT_PLAY_NOW)->getHighLight()->isVisible());
    EXPECT_FALSE(card(DESK_SELECT_FOURTEEN)->getHighLight()->isVisible());
    // 217 of 255 is about 85 percent, so the pressed card is darkened a little; after the release
    // it must be back at full 255.
    EXPECT_EQ(card(DESK_SELECT_PLAY_NOW)->getCardSprite()->getColor(), engine::Color3B(217, 217, 217));
    render("table_list_pressed");
    // Sliding off is a drag, not a tap: the card unlights and nothing starts.
    events->dispatchTouchMoved(1, playNow + engine::Vec2(0, -60));
    events->dispatchTouchEnded(1, playNow + engine::Vec2(0, -60));
    frames(2);
    EXPECT_FALSE(card(DESK_SELECT_PLAY_NOW)->getHighLight()->isVisible());
    EXPECT_EQ(card(DESK_SELECT_PLAY_NOW)->getCardSprite()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(HallManager::getInstance()->isPlayNowLoadingVisible());
    EXPECT_TRUE(sent("choseGameServer").empty());
}

TEST_F(TableChoiceTest, PlayNowShowsTheOverlayAsksForAServerAndSeatsTheUserAfterThePing)
{
    // Made before the lobby, because its port goes into the scripted web reply.
    peer::DealerPeer dealer(dealerOptions());
    serveAt(dealer.port());
    HallLayer* lobby = enterLobby();
    tapCard(DESK_SELECT_PLAY_NOW);
    EXPECT_TRUE(lobby->isPlayNowLoadingVisible());
    render("play_now_loading");
    // The back key does nothing while the overlay is up.
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    frames(1);
    EXPECT_TRUE(lobby->isPlayNowLoadingVisible());
    EXPECT_FALSE(lobby->notificationIsVisible());

    ASSERT_TRUE(framesUntil([this] { return atTable(); }));
    const std::vector<Json> asked = sent("choseGameServer");
    ASSERT_EQ(asked.size(), 1u);
    // The comparison is on text, so the order of the keys and the quotes around the numbers count
    // as well. Play now names no particular table and sends did 0.
    EXPECT_EQ(asked[0].dump(), R"({"did":"0","type":"1"})");
    // This local name hides the fixture's frames() for the rest of the test, so frames can no
    // longer be pumped by that name below this line.
    const std::vector<peer::PeerFrame> frames = dealer.wire().frames();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_NE(frames[0].id, kJoinRequest) << "the handshake ping comes first";
    const auto joins = dealer.wire().framesWithId(kJoinRequest);
    // Exactly one request for a seat may go out, and the next check puts it later in time than the
    // first frame.
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_GT(joins[0].at, frames[0].at);
    EXPECT_TRUE(MainGameManager::getInstance()->getInGame());
}

TEST_F(TableChoiceTest, AStakeTapSendsItsTableAndSeatsTheUserWhileTheDialogSpins)
{
    peer::DealerPeer dealer(dealerOptions());
    serveAt(dealer.port());
    // The usual 50000 chips would lie above the table's maximum of 40000, and the tap would end in
    // a notice without a request.
    UserModel::getInstance()->getUser()->setCoin(30000); // within the 100 table's 2000 to 40000
    enterLobby();
    // Tapped directly instead of through openStakeDialog(), which would wait out the slide; the
    // controls have to be seen while they are still disabled.
    tapCard(DESK_SELECT_CASINO);
    StakeSelectDialog* dialog = stakeDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(stakeButton(100)->getEnable()) << "controls wait for the end of the slide";
    EXPECT_FALSE(dialog->getTypeBtn()->getRightButton()->isEnabled());
    frames(40);
    ASSERT_TRUE(stakeButton(100)->getEnable());
    // Three standard stakes: three buttons in stake order, the other three hidden.
    std::vector<int> stakes;
    for (SelectStakeBtn* button : dialog->getStakeBtns()) {
        // A hidden button is written as 0, so the list has six entries: the three stakes in rising
        // order and three zeros.
        stakes.push_back(button->isVisible() ? button->getStake() : 0);
    }
    EXPECT_EQ(stakes, (std::vector<int>{50, 100, 500, 0, 0, 0}));
    EXPECT_EQ(stakeButton(100)->getStakeLabel()->getString(), "$100");
    // Table 13 has a minimum buy-in of 9000, which the label shortens to $9K.
    EXPECT_EQ(stakeButton(500)->getMinLabel()->getString(), "$9K");
    render("stake_dialog");

    // The two frames inside touch() are enough for the joining state: the loading label is up,
    // while the back button and the other stakes are off.
    touch(circleCentre(stakeButton(100)));
    EXPECT_TRUE(dialog->getLoadingLabel()->isVisible());
    EXPECT_FALSE(dialog->getBackBtn()->isEnabled());
    EXPECT_FALSE(stakeButton(50)->getEnable());
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    frames(20);
    EXPECT_TRUE(dialog->isVisible()) << "the back key is ignored during a join";
    // Twenty frames into the join, the tapped button runs its loading pictures, the others have
    // faded out completely, and the tapped one has moved to (512, 307), the middle of the window.
    EXPECT_TRUE(stakeButton(100)->getLoadingFrames()[size_t(stakeButton(100)->getCurLoadingFrame())]->isVisible());
    EXPECT_EQ(stakeButton(50)->getOpacity(), 0);
    const engine::Vec2 middle = circleCentre(stakeButton(100));
    EXPECT_NEAR(middle.x, 512, 1);
    EXPECT_NEAR(middle.y, 307, 1);
    render("stake_dialog_joining");

    ASSERT_TRUE(framesUntil([this] { return atTable(); }));
    const std::vector<Json> asked = sent("choseGameServer");
    ASSERT_EQ(asked.size(), 1u);
    // Table 11 is the one with type 1, three seats and stake 100. Table 12 has the same type and
    // stake but two seats, so the seat choice matters here.
    EXPECT_EQ(asked[0].dump(), R"({"did":"11","type":"1"})");
    EXPECT_EQ(dealer.wire().framesWithId(kJoinRequest).size(), 1u);
    EXPECT_EQ(StakeSelectManager::getInstance()->getStakeSelectDialog(), nullptr) << "forgotten with the lobby";
}

TEST_F(TableChoiceTest, RefusedJoinsRestoreTheLobbyAndTheDialogWithTheirNotice)
{
    // One refusal: a name for the trace, the scripted reply and the notice it must raise, with -1
    // for no notice.
    struct Case {
        const char* name;
        Json reply;
        int notice;
    };
    const Case cases[] = {
        {"not enough chips", {{"errorcode", 40001}}, NOTICE_COIN_NOT_ENOUGH_ENTER_DESK},
        {"another error", {{"errorcode", 7}}, -1},
    };
    HallLayer* lobby = enterLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web().setResult("Game", "choseGameServer", c.reply);
        StakeSelectDialog* dialog = openStakeDialog();
        // With 50000 chips the stakes 50 and 100 are above their maximum and would be refused
        // before a request goes out. The 500 table lets the tap reach the web service, whose
        // answer is under test.
        touch(circleCentre(stakeButton(500)));
        ASSERT_TRUE(dialog->getLoadingLabel()->isVisible());
        // The label goes when the reply has been dealt with; two more frames give the notice time
        // to appear.
        ASSERT_TRUE(framesUntil([dialog] { return !dialog->getLoadingLabel()->isVisible(); }));
        frames(2);
        EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->getBackBtn()->isEnabled());
        for (SelectStakeBtn* button : dialog->getStakeBtns()) {
            // Buttons with a stake must be back on screen, while those without one hold 0 and stay
            // hidden. Opacity and enabling are restored for both kinds.
            EXPECT_EQ(button->isVisible(), button->getStake() != 0);
            EXPECT_EQ(button->getOpacity(), 255);
            EXPECT_TRUE(button->getEnable());
        }
        if (c.notice == -1) {
            EXPECT_EQ(shownNotice(), nullptr);
        } else {
            ASSERT_NE(shownNotice(), nullptr);
            EXPECT_EQ(shownNotice()->getType(), c.notice);
            shownNotice()->getButton(NotificationDialog::OK)->activate();
            frames(20);
        }
        // A refused join must not leave a connection that wants to be kept alive.
        EXPECT_FALSE(RequestResponseManager::getInstance()->needKeepAlive());
        // The dialog is closed and the received requests are dropped, so the second case starts as
        // the first did.
        dialog->hide();
        frames(40);
        web().clearReceived();
    }
}

TEST_F(TableChoiceTest, StillAtATableAsksToGoBackAndOkReconnectsWithoutASeatingRequest)
{
    peer::GameServerPeer server;
    // Both servers tell the same story: the ping is answered with 1 and the web reply has inDesk
    // 1, so the user still sits at a table.
    server.answerPing(1);
    serveAt(server.port(), 1);
    HallLayer* lobby = enterLobby();
    tapCard(DESK_SELECT_PLAY_NOW);
    ASSERT_TRUE(framesUntil([this] { return shownNotice() != nullptr; }));
    EXPECT_EQ(shownNotice()->getType(), NOTICE_BACK_TO_DESK);
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    // The question comes from the web reply alone; the game server must not be contacted before
    // the user agrees.
    EXPECT_EQ(server.connections(), 0);

    shownNotice()->getButton(NotificationDialog::OK)->activate();
    EXPECT_TRUE(GameModel::getInstance()->getIsBackToDesk());
    EXPECT_TRUE(lobby->isPlayNowLoadingVisible());
    // Waits for a first frame at the server, which shows that OK really opened the connection.
    ASSERT_TRUE(framesUntil([&server] { return !server.frames().empty(); }));
    // The answer says the user still sits there: the table controller takes it from here.
    ASSERT_TRUE(framesUntil([] { return RequestResponseManager::getInstance()->isConnected(); }));
    // A seating request sent by mistake would need time to arrive, so 30 more frames pass before
    // its absence is checked.
    frames(30);
    EXPECT_TRUE(server.framesWithId(kJoinRequest).empty());
    EXPECT_TRUE(server.framesWithId(18009).empty());
    EXPECT_TRUE(server.framesWithId(18013).empty());
}

TEST_F(TableChoiceTest, ChipsBelowEveryMinimumKeepPlayNowAndTheStakesClosedButNotThePrivateRooms)
{
    // One chip below 900, the smallest minimum in the configuration, so no table is within reach.
    UserModel::getInstance()->getUser()->setCoin(899);
    HallLayer* lobby = enterLobby();
    for (int id : {DESK_SELECT_PLAY_NOW, DESK_SELECT_CASINO, DESK_SELECT_FOURTEEN}) {
        SCOPED_TRACE("card " + std::to_string(id));
        tapCard(id);
        ASSERT_NE(shownNotice(), nullptr);
        EXPECT_EQ(shownNotice()->getType(), NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
        EXPECT_FALSE(stakeDialog()->isVisible());
        // The notice has to be closed in each round, or the next tap would not reach a card.
        shownNotice()->getButton(NotificationDialog::OK)->activate();
        frames(20);
    }
    tapCard(DESK_SELECT_PRIVATE_ROOM);
    EXPECT_TRUE(HallDialogManager::getInstance()->isVisible(HALL_DIALOG_PRIVATE_ROOM));
    EXPECT_EQ(shownNotice(), nullptr);
    // Some frames pass first, so that a request already on its way would be seen.
    frames(10);
    EXPECT_TRUE(sent("choseGameServer").empty());

    // With the stake dialog open, a table whose buy-in the chips miss gives the same notice.
    HallDialogManager::getInstance()->hideDialog(HALL_DIALOG_PRIVATE_ROOM);
    frames(40); // the page's slide of 0.5 s
    // 45000 is enough to open the stake dialog but more than table 11's maximum of 40000. Too many
    // chips give the same notice as too few.
    UserModel::getInstance()->getUser()->setCoin(45000);
    StakeSelectDialog* dialog = openStakeDialog();
    touch(circleCentre(stakeButton(100))); // at most 40000
    ASSERT_NE(shownNotice(), nullptr);
    EXPECT_EQ(shownNotice()->getType(), NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
    EXPECT_FALSE(dialog->getLoadingLabel()->isVisible());
    EXPECT_TRUE(stakeButton(100)->getEnable());
}

TEST_F(TableChoiceTest, UnfinishedLessonsComeBeforeATableAndGuideModeAnswersOnlyTheFourteenCardCard)
{
    GameModel* game = GameModel::getInstance();
    // One lesson is left open at a time, so it is clear which one holds back the table.
    game->setFinishPineappleTutorial(false);
    enterLobby();
    tapCard(DESK_SELECT_PLAY_NOW);
    EXPECT_TRUE(lessonOpened(TUTORIAL_TYPE_PINEAPPLE));
    EXPECT_FALSE(HallManager::getInstance()->isPlayNowLoadingVisible());
    closeLesson();
    // The stake card still opens its dialog with a lesson unfinished; it is the tap on a stake
    // that leads to the lesson.
    openStakeDialog();
    touch(circleCentre(stakeButton(100)));
    EXPECT_TRUE(lessonOpened(TUTORIAL_TYPE_PINEAPPLE));
    EXPECT_FALSE(stakeDialog()->getLoadingLabel()->isVisible());
    closeLesson();
    // Fantasyland chosen while its lesson is unfinished: any stake opens lesson 2.
    game->setFinishPineappleTutorial(true);
    game->setFinishFantasyTutorial(false);
    // The right button picks type 2, whose lesson is the open one now. The left button below
    // restores type 1.
    stakeDialog()->getTypeBtn()->getRightButton()->activate();
    touch(circleCentre(stakeButton(50)));
    EXPECT_TRUE(lessonOpened(TUTORIAL_TYPE_FANTASY));
    EXPECT_FALSE(stakeDialog()->getLoadingLabel()->isVisible());
    closeLesson();
    frames(10);
    // None of the four diverted taps may have asked for a server.
    EXPECT_TRUE(sent("choseGameServer").empty());
    stakeDialog()->getTypeBtn()->getLeftButton()->activate();
    stakeDialog()->hide();
    frames(40);

    {
        std::lock_guard<std::mutex> lock(logMutex);
        logLines.clear();
    }
    HallManager::getInstance()->guideFantasyland();
    DeskSelectListTab* list = HallManager::getInstance()->getHallLayer()->getDeskSelectListTab();
    EXPECT_EQ(list->getItems()[0]->getCardSprite()->getOpacity(), 255);
    // 153 of 255 is 60 percent: the three cards that do not answer in guide mode are dimmed, and
    // the first one stays at full strength.
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(list->getItems()[i]->getCardSprite()->getOpacity(), 153);
    }
    render("table_list_guide");
    engine::EventDispatcher* events = director->getEventDispatcher();
    const engine::Vec2 playNow = centreOf(card(DESK_SELECT_PLAY_NOW)->getCardSprite());
    events->dispatchTouchBegan(1, playNow);
    frames(1);
    EXPECT_FALSE(card(DESK_SELECT_PLAY_NOW)->getHighLight()->isVisible()) << "only the fourteen-card card lights";
    events->dispatchTouchEnded(1, playNow);
    tapCard(DESK_SELECT_CASINO);
    EXPECT_FALSE(stakeDialog()->isVisible());
    EXPECT_FALSE(TutorialManager::getInstance()->isVisible());
    // The fantasy lesson is still unfinished here, so the one card that answers opens it and
    // starts no join.
    tapCard(DESK_SELECT_FOURTEEN);
    EXPECT_TRUE(lessonOpened(TUTORIAL_TYPE_FANTASY));
    EXPECT_FALSE(HallManager::getInstance()->isPlayNowLoadingVisible());
    frames(10);
    EXPECT_TRUE(sent("choseGameServer").empty());
}

TEST_F(TableChoiceTest, TheSwitchesAreStoredAtOnceSurviveARestartAndTheSeatSwitchShiftsTheGrid)
{
    HallLayer* lobby = enterLobby();
    StakeSelectDialog* dialog = openStakeDialog();
    EXPECT_FALSE(dialog->getSeatBtn()->isVisible());
    // Kept as a number, because the buttons themselves go away with the lobby further down.
    const float withoutSwitch = circleCentre(stakeButton(50)).x;
    dialog->hide();
    frames(40);
    // A lobby built after a login that offers two-seat tables.
    HallManager::getInstance()->quit();
    StakeSelectManager::getInstance()->setEnableSelectSeat(true);
    lobby = enterLobby();
    dialog = openStakeDialog();
    ASSERT_TRUE(dialog->getSeatBtn()->isVisible());
    const float sx = Screen::getCurrentScreen()->getFitScreenScaleX();
    // The seat switch moves the grid 25 design units to the left, scaled by the window's
    // horizontal fit factor.
    EXPECT_NEAR(circleCentre(stakeButton(50)).x, withoutSwitch - 25 * sx, 0.5f);
    EXPECT_TRUE(dialog->getTypeBtn()->isSelectLeft());
    EXPECT_FALSE(dialog->getSeatBtn()->getState());

    dialog->getTypeBtn()->getRightButton()->activate();
    // The off button stands for two seats and the on button for three. The switch's getState()
    // runs the other way: it is false with three seats and true with two.
    dialog->getSeatBtn()->getOffButton()->activate();
    EXPECT_EQ(StakeSelectManager::getInstance()->getDeskType(), 2);
    EXPECT_EQ(StakeSelectManager::getInstance()->getDeskSeat(), 2);
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + engine::UserDefault::kFileName;
    // A second object on the same file reads what has been written to disk, not what the running
    // app holds in memory. This is how the test plays a restart without one.
    engine::UserDefault restarted(file);
    EXPECT_EQ(restarted.getIntegerForKey("default_desk_type_key", 0), 2);
    EXPECT_EQ(restarted.getIntegerForKey("default_desk_seat_key", 0), 2);
    render("stake_dialog_seats");

    // Reopened, the dialog shows the same choice; a Fantasyland two-seat stake asks for table 22.
    dialog->hide();
    frames(40);
    dialog = openStakeDialog();
    EXPECT_FALSE(dialog->getTypeBtn()->isSelectLeft());
    EXPECT_TRUE(dialog->getSeatBtn()->getState());
    // An error reply ends the join after the request, which is what the test wants to see. The
    // lobby and the dialog stay for the last part.
    web().setResult("Game", "choseGameServer", {{"errorcode", 7}});
    touch(circleCentre(stakeButton(100)));
    ASSERT_TRUE(framesUntil([] { return !sent("choseGameServer").empty(); }));
    // Type 2 has stake 100 twice, at table 21 with three seats and at table 22 with two, so both
    // switches must count for this answer.
    EXPECT_EQ(sent("choseGameServer")[0].dump(), R"({"did":"22","type":"2"})");
    ASSERT_TRUE(framesUntil([dialog] { return !dialog->getLoadingLabel()->isVisible(); }));

    // Goes back to type 1 and three seats. The file is read afresh for each value, which checks
    // the way back and leaves the usual choice on disk for later tests.
    dialog->getTypeBtn()->getLeftButton()->activate();
    dialog->getSeatBtn()->getOnButton()->activate();
    EXPECT_EQ(engine::UserDefault(file).getIntegerForKey("default_desk_type_key", 0), 1);
    EXPECT_EQ(engine::UserDefault(file).getIntegerForKey("default_desk_seat_key", 0), 3);
    EXPECT_EQ(lobby, HallManager::getInstance()->getHallLayer());
}

TEST_F(TableChoiceTest, AStakeButtonAnswersInsideItsCircleOnlyAndLeavesNoLightBehind)
{
    enterLobby();
    openStakeDialog();
    SelectStakeBtn* button = stakeButton(100);
    engine::EventDispatcher* events = director->getEventDispatcher();
    const engine::Vec2 centre = circleCentre(button);
    const float radius = button->getRadius();
    // The corner of its box lies outside the circle.
    const engine::Vec2 corner = centre + engine::Vec2(radius * 0.9f, radius * 0.9f);
    events->dispatchTouchBegan(1, corner);
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(button->getHighLight()->isVisible());
    events->dispatchTouchEnded(1, corner);

    // 0.6 radius is well inside, so the button lights. The cancel must then clear both the light
    // and the pressed state.
    events->dispatchTouchBegan(2, centre + engine::Vec2(radius * 0.6f, 0));
    EXPECT_TRUE(button->getHighLight()->isVisible());
    events->dispatchTouchCancelled(2, centre);
    EXPECT_FALSE(button->getHighLight()->isVisible());
    EXPECT_FALSE(button->isPressed());

    // The finger goes 1.2 radii out and is lifted back at the centre. Leaving the circle once
    // spoils the tap, even if the finger returns.
    events->dispatchTouchBegan(3, centre);
    events->dispatchTouchMoved(3, centre + engine::Vec2(radius * 1.2f, 0));
    EXPECT_FALSE(button->getHighLight()->isVisible());
    events->dispatchTouchEnded(3, centre);
    frames(5);
    EXPECT_FALSE(stakeDialog()->getLoadingLabel()->isVisible()) << "a touch that left the circle is no tap";
    EXPECT_TRUE(sent("choseGameServer").empty());
}

TEST_F(TableChoiceTest, LeavingTheTableReturnsToTheLobbyWhichReloadsItsAfterTableData)
{
    peer::DealerPeer dealer(dealerOptions());
    serveAt(dealer.port());
    enterLobby();
    tapCard(DESK_SELECT_PLAY_NOW);
    ASSERT_TRUE(framesUntil([this] { return atTable(); }));
    // Lets the slide to the table finish before the button in the back menu is used.
    frames(40);
    auto* back = dynamic_cast<GameBackDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_BACK));
    ASSERT_NE(back, nullptr);
    // The button is activated directly, so the menu need not be opened first.
    back->getLobbyBtn()->activate();
    ASSERT_TRUE(framesUntil([this] {
        return VespraManager::getInstance()->getCurLayerId() == LAYER_ID_HALL &&
               dynamic_cast<HallLayer*>(runningLayer()) != nullptr;
    }));
    // SetUp had switched this reload off, so the request seen here comes from leaving the table.
    ASSERT_TRUE(framesUntil([] { return !sent("loadAfterDesk").empty(); }));
    EXPECT_FALSE(MainGameManager::getInstance()->getInGame());
    EXPECT_FALSE(HallManager::getInstance()->isPlayNowLoadingVisible());
}

// The whole road: logo, guest login, lobby, play now, one hand against the loopback dealer that the
// turn timer plays, and back to the lobby.
TEST_F(TableChoiceTest, FromTheLogoThroughLoginAndPlayNowToAWholeHandAndBackToTheLobby)
{
    // Turns are shortened to 3 s, because nobody plays them and the timer has to run out each
    // time.
    peer::DealerPeer::Options options = dealerOptions();
    options.turnMillis = 3000;
    peer::DealerPeer dealer(options);
    serveAt(dealer.port());
    // The id has to be the dealer's user, or the seat would be meant for someone else. The session
    // is a new one, not the one given by SetUp.
    web().setLoginResult(
        {{"errorcode", 0}, {"userid", kUserId}, {"sessionid", "sess-road"}, {"time", 1800000000}, {"isnew", 0}});
    // guide1 and guide2 mark the lessons as done. They are needed because the flags from SetUp are
    // cleared below, and an open lesson would take the place of the table.
    web().setResult("User", "loadBeforeIn",
                    {{"userinfo", {{"name", "Rowan"}, {"coin", 50000}, {"level", 3}, {"guide1", 1}, {"guide2", 1}}},
                     {"config", configuration()},
                     {"dailyreward", {{"rewards", {{"1", 10}}}, {"logindays", 1}, {"reward", 0}}}});
    // Undoes what SetUp had prepared, so that lessons, configuration and chips have to come from
    // the login replies. The 50000 chips checked in the lobby prove that they did.
    GameModel::getInstance()->clearAllGameData();
    LocalDataManager::getInstance()->saveConfigVersion(0);
    UserModel::getInstance()->getUser()->setCoin(0);

    // Nothing in this test asks for the login screen: the updater started in SetUp leads there
    // while frames are pumped.
    ASSERT_TRUE(framesUntil([] { return LoginManager::getInstance()->getLoginLayer() != nullptr &&
                                        VespraManager::getInstance()->getCurLayerId() == LAYER_ID_LOGIN; }));
    frames(40);
    LoginManager::getInstance()->getLoginLayer()->getGuestButton()->activate();
    ASSERT_TRUE(framesUntil([this] {
        return VespraManager::getInstance()->getCurLayerId() == LAYER_ID_HALL &&
               dynamic_cast<HallLayer*>(runningLayer()) != nullptr;
    }));
    frames(45);
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), 50000);
    // Entering the lobby after a real login can bring up notices and pages, so they are cleared
    // away before the card is tapped.
    drainNotices();
    for (int id = 0; id < HallDialogManager::DIALOG_COUNT; ++id) {
        HallDialogManager::getInstance()->hideDialog(id);
    }
    frames(40);

    tapCard(DESK_SELECT_PLAY_NOW);
    ASSERT_TRUE(framesUntil([this] { return atTable(); }));
    // The hand starts when the dealer has seen the user get ready, not merely when the table is on
    // screen.
    ASSERT_TRUE(framesUntil([&dealer] { return dealer.userReady(); }));
    dealer.startHand();
    // The wait is set to 60 s because the hand consists of turns that each run out the 3 s timer.
    ASSERT_TRUE(framesUntil([&dealer] { return dealer.hands().size() == 1; }, 60s));
    // The dealer's count tells only that the hand is over on the server. The client is done when
    // it has stored a result and the chip accounting has stopped.
    ASSERT_TRUE(framesUntil([] {
        return !ResultRecordModel::getInstance()->getResultRecords().empty() &&
               !GameAccountManager::getInstance()->getAccounting();
    }));
    // What the dealer noted during the hand is printed if the list is not empty, which tells more
    // than a bare failure.
    EXPECT_TRUE(dealer.problems().empty()) << testing::PrintToString(dealer.problems());
    render("road_after_hand");

    auto* back = dynamic_cast<GameBackDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_BACK));
    ASSERT_NE(back, nullptr);
    back->getLobbyBtn()->activate();
    ASSERT_TRUE(framesUntil([this] {
        return VespraManager::getInstance()->getCurLayerId() == LAYER_ID_HALL &&
               dynamic_cast<HallLayer*>(runningLayer()) != nullptr;
    }));
    ASSERT_TRUE(framesUntil([] { return !sent("loadAfterDesk").empty(); }));
}
