// The lobby screen with its controller, dialog registry and pop-up queue: built by the screen flow in
// the 1024 x 614 window, driven frame by frame, with the recording Java side for the platform calls.
#include "app/AppFixture.h"

#include "../jni/TestJvm.h"
#include "app/LayerSwitchManager.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "common/BaseTab.h"
#include "common/HeadIconNode.h"
#include "common/NotificationDialog.h"
#include "common/NumberChangableNode.h"
#include "common/ProgressBar.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "friend/FriendDialog.h"
#include "hall/DeskSelectItem.h"
#include "hall/DeskSelectListTab.h"
#include "hall/HallLayer.h"
#include "hall/PlayNowLoading.h"
#include "hall/PostDialog.h"
#include "hall/PromotionNode.h"
#include "hall/ShiningNode.h"
#include "hall/StoreBtnNode.h"
#include "hall/UserInfoNode.h"
#include "login/LoginLayer.h"
#include "manager/HallAutoShowManager.h"
#include "mission/MissionDialog.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/PosterData.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/WebServicePeer.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/ResourceManager.h"
#include "resources/ServerInterfaces.h"
#include "resources/TextureConstants.h"
#include "store/PosterOfferDialog.h"
#include "support/TouchAreas.h"
#include "net/DynamicImage.h"
#include "utils/LocalDataManager.h"
#include "utils/VespraUtil.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

using apptest::AppFixture;
using Json = nlohmann::ordered_json;

namespace {

// Compares the whole recorded text, so it finds calls recorded without arguments. A call such as
// saveSDCard, which is recorded with a bar and arguments, has to be matched by its prefix.
int countCalls(const std::vector<std::string>& calls, const std::string& name)
{
    return int(std::count(calls.begin(), calls.end(), name));
}

// Gives every test a logged-in user called Rowan with 12345 chips at level 3, no queued notices
// and a running updater. Tests call enterLobby themselves, so they can queue things or change
// flags before the lobby is built.
class LobbyTest : public AppFixture {
protected:
    // The models are cleared before the user is created, so nothing from an earlier test is mixed
    // into the new record. The updater starts last, and from then on plain frames also carry
    // screen switches forward.
    void SetUp() override
    {
        testjvm::loadJavaSide();
        testjvm::reset();
        testjvm::facebook::reset();
        AppFixture::SetUp();
        GameModel::getInstance()->clearAllGameData();
        FriendModel::getInstance()->clearData();
        MessageModel::getInstance()->clearData();
        UserModel::getInstance()->initUser(77, "sess-77");
        User* user = UserModel::getInstance()->getUser();
        user->setUserName("Rowan");
        user->setCoin(12345);
        // Level 3 with 40 of 200 points; the panel tests expect "Lv.3" and "40/200" from these
        // numbers.
        user->setUserLevelInfo(3, 40, 200);
        HallManager* hall = HallManager::getInstance();
        hall->initManager();
        // With these two off, entering the lobby neither opens the user info dialog nor counts as
        // a return from a table. The poster mark is cleared below because it otherwise lasts for
        // the whole process.
        hall->setNeedTipEditUserInfo(false);
        hall->setNeedLoadAfterDesk(false);
        hall->setHasShowPoster(false);
        while (hall->getFrontNotification() != -1) {
            hall->frontNotificationProceed();
        }
        LocalDataManager::getInstance()->saveLoginType(1);
        UpdaterManager::getInstance()->start();
    }
    // The updater stops before the base class runs, since that steps the screen switches itself.
    void TearDown() override
    {
        UpdaterManager::getInstance()->stop();
        testjvm::facebook::reset();
        AppFixture::TearDown();
    }

    // The lobby slid in from the right and its entrance finished.
    HallLayer* enterLobby(bool lessonDone = true)
    {
        // Must be set before enterHall, because the lobby decides on guide mode while it is being
        // entered.
        GameModel::getInstance()->setFinishFantasyTutorial(lessonDone);
        VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_RIGHT);
        // 45 frames are three quarters of a second, enough for the slide and the entrance after
        // it.
        frames(45);
        HallLayer* layer = HallManager::getInstance()->getHallLayer();
        EXPECT_EQ(layer, runningLayer());
        // Throws away the Java calls made on the way in, so a test counts just those it causes
        // itself.
        testjvm::takeCalls();
        return layer;
    }
    static HallDialogManager* dialogs() { return HallDialogManager::getInstance(); }
    // Gives null for an id outside the registry and after the lobby has been quit.
    static BaseDialog* dialog(int id) { return dialogs()->getDialog(id); }
    // Pictures go to the directory named by QUINTARA_RENDER_DIR, where they can be looked at after
    // the run. Without it they land in the test's own temporary folder.
    static std::string renderFolder()
    {
        const char* folder = std::getenv("QUINTARA_RENDER_DIR");
        return folder != nullptr ? std::string(folder) + "/" : apptest::dumpFolder();
    }
    // The node's rectangle in window coordinates, measured from its lower left corner. The size is
    // multiplied by the node's own scale, not by that of its parents, so it suits nodes whose
    // parents are unscaled.
    static engine::Rect box(engine::Node* node)
    {
        return engine::Rect(node->convertToWorldSpace(engine::Vec2()), node->getContentSize() * node->getScale());
    }
};

} // namespace

// Positions are measured from the window edges, with y counting upwards. In this window, for
// example, the panel's middle is at 614 - 72 = 542 and the settings button ends at 1024 - 16 =
// 1008.
TEST_F(LobbyTest, TheLobbyPlacesItsWidgetsFromTheWindowCornersAndBuildsTwentyDialogs)
{
    HallLayer* lobby = enterLobby();
    const float width = 1024;
    const float height = 614;
    const engine::Rect panel = lobby->getUserInfoNode()->getBoundingBox();
    EXPECT_NEAR(27, panel.getMinX(), 0.5f);
    EXPECT_NEAR(height - 72, panel.getMidY(), 0.5f);
    const engine::Rect store = lobby->getStoreBtnNode()->getBoundingBox();
    EXPECT_NEAR(362, store.getMinX(), 0.5f);
    EXPECT_NEAR(height - 72, store.getMidY(), 0.5f);
    EXPECT_NEAR(width - 268, lobby->getPromotionNode()->getBoundingBox().getMaxX(), 0.5f);
    const engine::Rect settings = lobby->getSettingBtn()->getBoundingBox();
    EXPECT_NEAR(width - 16, settings.getMaxX(), 0.5f);
    // The top buttons form a chain from the right: friends ends 6 before settings begins, and
    // missions ends 6 before friends. Moving settings therefore moves the other two.
    EXPECT_NEAR(settings.getMinX() - 6, lobby->getFriendBtn()->getBoundingBox().getMaxX(), 0.5f);
    EXPECT_NEAR(lobby->getFriendBtn()->getBoundingBox().getMinX() - 6,
                lobby->getMissionBtn()->getBoundingBox().getMaxX(), 0.5f);
    const engine::Rect gift = lobby->getGiftShining()->getBoundingBox();
    EXPECT_NEAR(width - 103, gift.getMidX(), 0.5f);
    EXPECT_NEAR(height - 18, gift.getMidY(), 0.5f);
    const engine::Rect mission = lobby->getMissionShining()->getBoundingBox();
    EXPECT_NEAR(gift.getMinX() - 36, mission.getMaxX(), 0.5f);
    EXPECT_NEAR(gift.getMidY(), mission.getMidY(), 0.5f);
    // Each badge sits over its own button.
    const engine::Rect missions = lobby->getMissionBtn()->getBoundingBox();
    const engine::Rect friends = lobby->getFriendBtn()->getBoundingBox();
    EXPECT_TRUE(mission.getMidX() > missions.getMinX() && mission.getMidX() < missions.getMaxX());
    EXPECT_TRUE(gift.getMidX() > friends.getMinX() && gift.getMidX() < friends.getMaxX());
    EXPECT_NEAR(403, lobby->getDiscountShining()->getBoundingBox().getMidX(), 0.5f);
    const engine::Rect list = lobby->getDeskSelectListTab()->getBoundingBox();
    // The table list sits 44 below the middle of the window, at 307 - 44 = 263.
    EXPECT_NEAR(height / 2 - 44, list.getMidY(), 0.5f);
    EXPECT_EQ(HallLayer::OVERLAY_Z, lobby->getPlayNowLoading()->getLocalZOrder());
    // The lobby's per-frame work, such as showing notices and queued pop-ups, depends on this
    // registration.
    EXPECT_TRUE(director->getScheduler()->isScheduledUpdate(lobby));

    for (int id = 0; id < HallDialogManager::DIALOG_COUNT; ++id) {
        ASSERT_NE(nullptr, dialog(id)) << id;
        EXPECT_EQ(lobby, dialog(id)->getParent()) << id;
        EXPECT_EQ(HallDialogManager::DIALOG_Z, dialog(id)->getLocalZOrder()) << id;
        EXPECT_FALSE(dialog(id)->isVisible()) << id;
    }
    // Ids run from 0 to 19, so the values just outside on both sides must give null and not read
    // past the registry.
    EXPECT_EQ(nullptr, dialog(-1));
    EXPECT_EQ(nullptr, dialog(20));
    const engine::Rect invite = dialog(HALL_DIALOG_INVITE_TO_ROOM)->getBoundingBox();
    EXPECT_NEAR(19, invite.getMinX(), 0.5f);
    EXPECT_NEAR(25, invite.getMinY(), 0.5f);
    // Registered: the pop-ups, the offer wall without a dialog, and the three that hold the queue.
    HallAutoShowManager* autoShow = HallAutoShowManager::getInstance();
    EXPECT_EQ(dialog(HALL_DIALOG_POST), autoShow->getDialog(HALL_DIALOG_POST));
    EXPECT_EQ(dialog(HALL_DIALOG_STORE), autoShow->getDialog(HALL_DIALOG_STORE));
    // The friends dialog is not registered with the queue, which is why it does not hold back
    // pop-ups when it is open.
    EXPECT_EQ(nullptr, autoShow->getDialog(HALL_DIALOG_FRIEND));
    autoShow->registToAutoShow(HALL_DIALOG_POST, dialog(HALL_DIALOG_FRIEND));
    EXPECT_EQ(dialog(HALL_DIALOG_POST), autoShow->getDialog(HALL_DIALOG_POST)) << "the first registration stays";

    // Both registries must forget their dialogs together with the lobby; otherwise they would keep
    // pointers to nodes that are gone.
    HallManager::getInstance()->quit();
    EXPECT_EQ(nullptr, dialog(0));
    EXPECT_EQ(nullptr, autoShow->getDialog(HALL_DIALOG_POST));
}

// Tells whether a button belongs to a widget of type T by walking up its parents. The walk begins
// at the button itself, so a button that is a T also counts.
template <typename T>
bool under(const touchareas::Button& button)
{
    for (const engine::Node* node = button.item; node != nullptr; node = node->getParent()) {
        if (dynamic_cast<const T*>(node) != nullptr) return true;
    }
    return false;
}

// A tap reaches the button drawn under it and no other, on the bare lobby and on each dialog as it
// opens.
TEST_F(LobbyTest, EveryButtonOfTheLobbyAndItsDialogsAnswersWhereItIsDrawn)
{
    HallLayer* lobby = enterLobby();
    UserModel::getInstance()->getUser()->setBankruptcyLeftCount(1);
    // The user panel is 340 wide from x 27 and the store button begins at x 362: the store, drawn
    // above, takes the 5-pixel strip they share.
    auto allowed = [](const touchareas::Button& a, const touchareas::Button& b) {
        // Tested both ways round, because the pair may come in either order. The strip is 27 + 340
        // - 362 = 5 pixels wide.
        return (under<UserInfoNode>(a) && under<StoreBtnNode>(b)) || (under<StoreBtnNode>(a) && under<UserInfoNode>(b));
    };
    auto expectNoFaults = [&](engine::Node* root, const std::string& where) {
        const std::vector<touchareas::Button> found = touchareas::buttons(root);
        // An empty list would have no faults and pass unnoticed, so finding no buttons is a
        // failure of its own.
        EXPECT_FALSE(found.empty()) << where;
        for (const std::string& fault : touchareas::faults(found, allowed)) {
            ADD_FAILURE() << where << ": " << fault;
        }
    };
    // Posters open only once their picture is there; a picture of a poster's size stands in for it.
    for (DynamicImage* picture :
         {static_cast<PostDialog*>(dialog(HALL_DIALOG_POST))->getPicture(),
          static_cast<PosterOfferDialog*>(dialog(HALL_DIALOG_DAILY_SPECIAL_OFFER))->getPicture(),
          static_cast<PosterOfferDialog*>(dialog(HALL_DIALOG_MIN_SPECIAL_OFFER))->getPicture()}) {
        picture->setContentSize(engine::Size(760, 460));
    }
    // The dialogs cover the lobby and take its taps; each is checked on its own.
    for (int id = 0; id < HallDialogManager::DIALOG_COUNT; ++id) {
        // Everything is hidden and laid out before the first check, so the lobby's own buttons are
        // judged without a dialog over them.
        dialog(id)->setVisible(false);
        dialog(id)->layout();
    }
    expectNoFaults(lobby, "the lobby");
    for (int id = 0; id < HallDialogManager::DIALOG_COUNT; ++id) {
        if (id == HALL_DIALOG_START_TUTORIAL) continue; // made, never shown
        SCOPED_TRACE(id);
        dialogs()->showDialog(id);
        // 40 frames give the opening animation time to end; before that, buttons are not yet at
        // their final place or size.
        frames(40);
        if (!dialog(id)->isVisible()) {
            // Recorded without stopping the test, so the remaining dialogs are still checked.
            ADD_FAILURE() << "dialog " << id << " did not open";
            continue;
        }
        expectNoFaults(dialog(id), "dialog " + std::to_string(id));
        // Without a web service a load fails with a notice, whose box then takes every tap; notices
        // appear only on a frame, so none comes between this and the next tap.
        auto closeNotices = [&] {
            // Hiding a box takes frames, and another notice may turn up during them. The loop
            // therefore empties the queue after each round and ends when no box is visible.
            for (drainNotices(); lobby->notificationIsVisible(); drainNotices()) {
                expectNoFaults(lobby->getNotificationDialog(), "the notice box");
                lobby->getNotificationDialog()->hide();
                frames(30);
            }
        };
        // The tabbed dialogs, page by page.
        auto pages = [&](auto* tabbed) {
            // Works for both tabbed dialogs, which share no type here but offer the same getTabs.
            for (size_t page = 0; page < tabbed->getTabs().size(); ++page) {
                const engine::Rect tab = touchareas::worldBox(tabbed->getTabs()[page]->getMenuItem());
                const engine::Vec2 at(tab.getMidX(), tab.getMidY());
                // Has to come right before the tap: an open notice box would take the touch and
                // the page would not change.
                closeNotices();
                // A tap is a touch that begins and ends at the same point with the same id. It
                // goes through the event dispatcher, so it reaches whatever really lies on top
                // there.
                director->getEventDispatcher()->dispatchTouchBegan(1, at);
                director->getEventDispatcher()->dispatchTouchEnded(1, at);
                frames(20);
                // Shows that the tap arrived and chose the page; otherwise the check below would
                // look at the previous page again.
                EXPECT_TRUE(tabbed->getTabs()[page]->getSelectedSprite()->isVisible()) << page;
                expectNoFaults(dialog(id), "dialog " + std::to_string(id) + " page " + std::to_string(page));
            }
        };
        if (id == HALL_DIALOG_MISSION) pages(static_cast<MissionDialog*>(dialog(id)));
        if (id == HALL_DIALOG_FRIEND) pages(static_cast<FriendDialog*>(dialog(id)));
        dialogs()->hideDialog(id);
        // The dialog must be gone before the next one opens, or its buttons would still cover the
        // window.
        frames(40);
    }
}

TEST_F(LobbyTest, TheRenderedLobbyShowsThePanelTheChipsAndTheTableList)
{
    enterLobby();
    ASSERT_TRUE(director->saveFrameToPNG(renderFolder() + "lobby.png"));
    // The scene is drawn a second time into an offscreen target, from which single pixels can be
    // read.
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    director->drawScene(*renderer);
    const engine::Image frame = renderer->readPixels();
    HallLayer* lobby = HallManager::getInstance()->getHallLayer();
    // Row 600 from the top is 14 pixels above the lower edge; this point is taken as bare
    // background.
    const engine::Color4B background = frame.getPixel(512, 600);
    // Pixels are read top-down; each widget draws something other than the bare background along the
    // middle line of its box (the chip count's middle glyph is a comma, blank at its centre).
    auto differs = [&](engine::Node* node) {
        const engine::Rect area = box(node);
        for (int x = int(area.getMinX()) + 1; x < int(area.getMaxX()); ++x) {
            // Nodes count y upwards and the image counts rows downwards, hence 614 minus y. A
            // middle at y 542, for example, is read in row 72.
            const engine::Color4B pixel = frame.getPixel(x, int(614 - area.getMidY()));
            if (pixel.r != background.r || pixel.g != background.g || pixel.b != background.b) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(differs(lobby->getUserInfoNode()->getNameLabel()));
    EXPECT_TRUE(differs(lobby->getStoreBtnNode()->getCoinLabel()));
    EXPECT_TRUE(differs(lobby->getDeskSelectListTab()->getItems()[1]->getCardSprite()));
    // The chip label holds glyph codes and not plain text: the colon draws the chip mark and the
    // semicolon the thousands separator.
    EXPECT_EQ(":12;345", lobby->getStoreBtnNode()->getCoinLabel()->getString());
    EXPECT_EQ("Rowan", lobby->getUserInfoNode()->getNameLabel()->getString());
    EXPECT_EQ("Lv.3", lobby->getUserInfoNode()->getLevelLabel()->getString());
}

TEST_F(LobbyTest, AGuestLoginReachesTheLobbyShowingTheRepliesNameLevelAndChips)
{
    // One server for the process, so its script and its received requests are cleared before use.
    static peer::WebServicePeer peer;
    peer.resetScript();
    peer.clearReceived();
    // The two replies feed two steps: the login gives the user id and session, and loadBeforeIn
    // then gives the name, chips and level that the lobby shows.
    peer.setLoginResult({{"errorcode", 0}, {"userid", 78}, {"sessionid", "sess-78"}, {"time", 1800000000},
                         {"isnew", 0}});
    peer.setResult("User", "loadBeforeIn",
                   {{"userinfo", {{"name", "Marisol Quenby-Oakhart"}, {"icon", 4}, {"coin", 1005000}, {"level", 7},
                                  {"exp", 30}, {"exp2next", 120}, {"guide1", 1}, {"guide2", 1}}},
                    {"dailyreward", {{"rewards", Json::object()}, {"logindays", 1}, {"reward", 0}}}});
    RequestController::TransferSettings transfer = RequestController::getInstance()->getTransferSettings();
    transfer.url = peer.url();
    RequestController::getInstance()->setTransferSettings(transfer);
    // The controller is reset after the address has changed, so this test begins without requests
    // or a session from before.
    RequestController::getInstance()->reset();
    LoginManager::getInstance()->initManager();
    VespraManager::getInstance()->quitToLogin(true);
    frames(2);
    LoginManager::getInstance()->getLoginLayer()->getGuestButton()->activate();
    // The server answers on its own thread, so frames run until the lobby is the current layer,
    // for at most ten seconds. The assertion after it turns a timeout into a failure.
    framesUntil([] { return VespraManager::getInstance()->getCurLayerId() == LAYER_ID_HALL; }, std::chrono::seconds(10),
                std::chrono::milliseconds(2));
    ASSERT_EQ(LAYER_ID_HALL, VespraManager::getInstance()->getCurLayerId());
    frames(45);
    HallLayer* lobby = HallManager::getInstance()->getHallLayer();
    ASSERT_EQ(lobby, runningLayer());
    // The reply marks both guides as done with guide1 and guide2, so the lobby must open without
    // its guide shade.
    EXPECT_FALSE(lobby->getGuideShade()->isVisible());
    UserInfoNode* panel = lobby->getUserInfoNode();
    const std::string name = panel->getNameLabel()->getString();
    EXPECT_EQ(0u, name.rfind("Marisol", 0)) << name;
    // The full name is too long for the panel. The label may be cut, but it must still begin with
    // the first name and may exceed the nominal width by at most 30.
    EXPECT_LE(panel->getNameLabel()->getContentSize().width, UserInfoNode::NAME_WIDTH + 30);
    EXPECT_EQ("Lv.7", panel->getLevelLabel()->getString());
    EXPECT_EQ("30/120", panel->getExpBar()->getInfo()->getString());
    EXPECT_EQ(":1;005;000", lobby->getStoreBtnNode()->getCoinLabel()->getString());
    ASSERT_TRUE(director->saveFrameToPNG(renderFolder() + "lobby_after_login.png"));
    LoginManager::getInstance()->quit();
}

TEST_F(LobbyTest, NoticesQueuedAwayAppearInOrderOnePerFrameRestylingTheOpenBox)
{
    // Queued at the table; the lobby shows them once its entrance has finished.
    HallManager* hall = HallManager::getInstance();
    // Queued before the lobby exists, so they have to survive until it is built.
    hall->addNotification(NOTICE_QUIT_DESK_OFFLINE);
    hall->addNotification(NOTICE_BACK_TO_DESK);
    GameModel::getInstance()->setFinishFantasyTutorial(true);
    VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_LEFT);
    HallLayer* lobby = hall->getHallLayer();
    // Goes frame by frame instead of calling enterLobby, because its 45 frames could run past the
    // moment when the first notice is shown and the second still waits.
    for (int i = 0; i < 60 && !lobby->notificationIsVisible(); ++i) {
        frames(1);
    }
    ASSERT_TRUE(lobby->notificationIsVisible());
    EXPECT_EQ(NOTICE_QUIT_DESK_OFFLINE, lobby->getNotificationDialog()->getType());
    // The second notice is still in the queue in this frame, which shows that one frame takes just
    // one.
    EXPECT_EQ(NOTICE_BACK_TO_DESK, hall->getFrontNotification());
    frames(1);
    EXPECT_EQ(NOTICE_BACK_TO_DESK, lobby->getNotificationDialog()->getType()) << "the open box takes the next one";
    EXPECT_EQ(-1, hall->getFrontNotification());
}

// Two things wait for the store: the queued reward pop-up and the running up of the chip number.
// After it closes they come one after the other, the pop-up first.
TEST_F(LobbyTest, AnOpenStoreHoldsPopUpsAndTheChipAnimationUntilItCloses)
{
    HallLayer* lobby = enterLobby();
    HallAutoShowManager* autoShow = HallAutoShowManager::getInstance();
    dialogs()->showDialog(HALL_DIALOG_STORE);
    autoShow->addAutoShowTask(HALL_DIALOG_LOGIN_REWARD);
    // The model has 20000 at once, while the number on screen must stay at 12345 for as long as
    // the store is open.
    UserModel::getInstance()->getUser()->setCoin(20000);
    HallManager::getInstance()->changeUserCoinNum();
    frames(30);
    EXPECT_FALSE(dialog(HALL_DIALOG_LOGIN_REWARD)->isVisible());
    EXPECT_EQ(12345, lobby->getCoinNode()->getDisplayValue());
    EXPECT_EQ(":12;345", lobby->getStoreBtnNode()->getCoinLabel()->getString());

    dialogs()->hideDialog(HALL_DIALOG_STORE);
    // The store zooms out; the queue waits for its hide to play out.
    for (int i = 0; i < 60 && dialog(HALL_DIALOG_STORE)->isVisible(); ++i) {
        frames(1);
    }
    ASSERT_FALSE(dialog(HALL_DIALOG_STORE)->isVisible());
    // The very next frame must show the reward. As that is again an open dialog, the chip number
    // goes on waiting.
    frames(1);
    EXPECT_TRUE(dialog(HALL_DIALOG_LOGIN_REWARD)->isVisible()) << "the queue goes first";
    EXPECT_EQ(12345, lobby->getCoinNode()->getDisplayValue()) << "the reward dialog is a lobby dialog";
    dialogs()->hideDialog(HALL_DIALOG_LOGIN_REWARD);
    // Two seconds of frames cover both the closing of the reward dialog and the chip animation.
    frames(120);
    EXPECT_EQ(20000, lobby->getCoinNode()->getDisplayValue());
    EXPECT_EQ(":20;000", lobby->getStoreBtnNode()->getCoinLabel()->getString());
    // The new chip text may change the node's width, but its left edge must stay at 362.
    EXPECT_NEAR(362, lobby->getStoreBtnNode()->getBoundingBox().getMinX(), 0.5f);
}

// The queue holds five entries: the offer wall, the reward, the unknown id 99 and the poster
// twice. The test follows it frame by frame to see what each frame takes off.
TEST_F(LobbyTest, TheQueueShowsOnePerFrameOverUnregisteredDialogsAndTheOfferWallFirst)
{
    enterLobby();
    HallAutoShowManager* autoShow = HallAutoShowManager::getInstance();
    dialogs()->showDialog(HALL_DIALOG_FRIEND);
    for (int id : {AUTO_SHOW_OFFER_WALL, HALL_DIALOG_LOGIN_REWARD, 99, HALL_DIALOG_POST, HALL_DIALOG_POST}) {
        autoShow->addAutoShowTask(id);
    }
    frames(1);
    // The offer wall is shown by the Java side and has no dialog here. It uses up its frame but
    // does not hold the queue, so the reward can follow in the next one.
    EXPECT_EQ(1, countCalls(testjvm::takeCalls(), "showOfferWallDialog"));
    EXPECT_FALSE(dialog(HALL_DIALOG_LOGIN_REWARD)->isVisible());
    frames(1);
    EXPECT_TRUE(dialog(HALL_DIALOG_LOGIN_REWARD)->isVisible()) << "the friends dialog does not hold it";
    // The reward is open now, and three more frames must not bring up the poster.
    frames(3);
    EXPECT_FALSE(dialog(HALL_DIALOG_POST)->isVisible());
    // A closing dialog holds the queue until its hide has played out.
    auto closeAndWait = [this](int id) {
        // The assertion inside this lambda leaves just the lambda when it fails; the test itself
        // goes on.
        dialogs()->hideDialog(id);
        for (int i = 0; i < 120 && dialog(id)->isVisible(); ++i) {
            frames(1);
        }
        ASSERT_FALSE(dialog(id)->isVisible());
    };
    closeAndWait(HALL_DIALOG_LOGIN_REWARD);
    frames(1);
    // This frame took 99 off the queue, for which no dialog is registered. The two posters remain,
    // and the first appears in the next frame.
    EXPECT_EQ((std::deque<int>{HALL_DIALOG_POST, HALL_DIALOG_POST}), autoShow->getAutoShowTasks())
        << "the unknown id went without showing anything";
    frames(1);
    EXPECT_TRUE(dialog(HALL_DIALOG_POST)->isVisible());
    closeAndWait(HALL_DIALOG_POST);
    frames(2);
    EXPECT_TRUE(dialog(HALL_DIALOG_POST)->isVisible()) << "queued twice, shown twice";
    EXPECT_TRUE(autoShow->getAutoShowTasks().empty());
}

// In guide mode the lobby is not registered for updates. That one fact keeps both the queued
// notice and the queued pop-up from appearing, and both were queued before the lobby was entered.
TEST_F(LobbyTest, GuideModeShadesTheLobbyAndRunsNoFrameWork)
{
    HallManager::getInstance()->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
    HallAutoShowManager::getInstance()->addAutoShowTask(HALL_DIALOG_LOGIN_REWARD);
    HallLayer* lobby = enterLobby(false);
    frames(10);
    EXPECT_TRUE(lobby->getGuideShade()->isVisible());
    // All three menus have to be off, since the top row, the user panel and the store button each
    // have a menu of their own.
    EXPECT_FALSE(lobby->getTopMenu()->isEnabled());
    EXPECT_FALSE(lobby->getUserInfoNode()->getMenu()->isEnabled());
    EXPECT_FALSE(lobby->getStoreBtnNode()->getMenu()->isEnabled());
    EXPECT_TRUE(lobby->getDeskSelectListTab()->isGuideMode());
    EXPECT_FALSE(director->getScheduler()->isScheduledUpdate(lobby));
    EXPECT_FALSE(lobby->notificationIsVisible());
    EXPECT_FALSE(dialog(HALL_DIALOG_LOGIN_REWARD)->isVisible());
    EXPECT_EQ(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK, HallManager::getInstance()->getFrontNotification())
        << "the notice waits for a normal visit";
    ASSERT_TRUE(director->saveFrameToPNG(renderFolder() + "lobby_guide.png"));
}

TEST_F(LobbyTest, AFirstGuestLoginOpensTheUserInfoDialogAndDefersGuideMode)
{
    HallManager::getInstance()->setNeedTipEditUserInfo(true);
    HallLayer* lobby = enterLobby(false);
    EXPECT_TRUE(dialog(HALL_DIALOG_USER_INFO)->isVisible());
    EXPECT_FALSE(lobby->getGuideShade()->isVisible()) << "the dialog enters guide mode when it closes";
    // Called directly in place of closing the dialog, to check that the lobby can still enter
    // guide mode later.
    HallManager::getInstance()->guideFantasyland();
    EXPECT_TRUE(lobby->getGuideShade()->isVisible());
}

TEST_F(LobbyTest, TheBackKeyAsksForExitOnlyWhenNothingIsOpen)
{
    HallLayer* lobby = enterLobby();
    auto exits = [lobby] {
        // Clears the record first, so the count covers this one key press. The result is 1 if the
        // exit question was asked and 0 if something open took the key.
        testjvm::takeCalls();
        lobby->onKeyReleased(engine::KeyCode::BACK);
        return countCalls(testjvm::takeCalls(), "showExit");
    };
    EXPECT_EQ(1, exits());
    dialogs()->showDialog(HALL_DIALOG_SETTING);
    EXPECT_EQ(0, exits());
    dialogs()->hideDialog(HALL_DIALOG_SETTING);
    frames(45); // the panel slides out before it counts as closed
    EXPECT_EQ(1, exits());
    // The loading overlay is no dialog, but it has to block the exit question just the same. The
    // same goes for the notice box below.
    lobby->showPlayNowLoading(true);
    EXPECT_EQ(0, exits());
    lobby->showPlayNowLoading(false);
    lobby->showNotification(NOTICE_NETWORK_ERROR);
    EXPECT_EQ(0, exits());
    // Hidden at once and without the closing animation, so no frames are needed before the next
    // key press.
    lobby->getNotificationDialog()->setVisible(false);
    EXPECT_EQ(1, exits());
}

TEST_F(LobbyTest, AFacebookLogoutReturnsToLoginAndOneThatNeverAnswersStillDoesAfterTheWait)
{
    for (const std::string outcome : {"closed", "none"}) {
        SCOPED_TRACE(outcome);
        // With "closed" the Java side reports the end of the Facebook session; with "none" it
        // never answers, and the lobby has to go on by its own timer.
        testjvm::facebook::setLogoutOutcome(outcome);
        LocalDataManager::getInstance()->saveLoginType(2);
        HallLayer* lobby = enterLobby();
        HallManager::getInstance()->logout();
        EXPECT_TRUE(lobby->isPlayNowLoadingVisible());
        frames(2);
        if (outcome == "none") {
            EXPECT_EQ(LAYER_ID_HALL, VespraManager::getInstance()->getCurLayerId());
            // Counted with the 2 frames above, this stops 8 frames short of the wait, and the
            // lobby must still be there. The 12 frames below go 4 past it.
            frames(int(HallManager::LOGOUT_WAIT_SECONDS * 60) - 10);
            EXPECT_EQ(LAYER_ID_HALL, VespraManager::getInstance()->getCurLayerId()) << "not before the wait ends";
            frames(12);
        }
        EXPECT_EQ(LAYER_ID_LOGIN, VespraManager::getInstance()->getCurLayerId());
        // Zero means that no kind of login is remembered, so the next start cannot log in by
        // itself.
        EXPECT_EQ(0, LocalDataManager::getInstance()->readLoginType());
        const std::vector<std::string> calls = testjvm::takeCalls();
        // The login data kept on the Java side must be written exactly once per logout. The call
        // is recorded with its arguments, so it is matched by prefix.
        EXPECT_EQ(1, std::count_if(calls.begin(), calls.end(),
                                   [](const std::string& call) { return call.rfind("saveSDCard|", 0) == 0; }));
        frames(40);
        EXPECT_NE(nullptr, dynamic_cast<LoginLayer*>(runningLayer()));
        // The logout ended the session, so the user is set up again for the second round.
        UserModel::getInstance()->initUser(77, "sess-77");
    }
}

TEST_F(LobbyTest, TheRatePromptWaitsMoreThanThreeDaysAndNeverAfterRating)
{
    HallLayer* lobby = enterLobby();
    LocalDataManager* settings = LocalDataManager::getInstance();
    HallManager* hall = HallManager::getInstance();
    RequestController* clock = RequestController::getInstance();
    // Exactly three days: tried again when the server second turned during the call.
    int64_t now = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        lobby->getNotificationDialog()->setVisible(false);
        now = clock->getServerTime();
        // Stores a time exactly one interval ago. The prompt needs more than the interval, so it
        // must stay hidden.
        settings->saveRateShowTime(now - HallManager::RATE_INTERVAL);
        hall->showRateNotification();
        // If the server's second has not changed, the call really saw exactly the interval and the
        // result counts. Otherwise it saw one second more, and the try is repeated.
        if (clock->getServerTime() == now) {
            break;
        }
    }
    EXPECT_FALSE(lobby->notificationIsVisible()) << "exactly three days";
    // A prompt that was not shown must not move the stored time, or the wait would start afresh on
    // each visit.
    EXPECT_EQ(now - HallManager::RATE_INTERVAL, settings->readRateShowTime());
    settings->saveRateShowTime(now - HallManager::RATE_INTERVAL - 2);
    hall->showRateNotification();
    EXPECT_TRUE(lobby->notificationIsVisible());
    EXPECT_EQ(NOTICE_RATE_NOW, lobby->getNotificationDialog()->getType());
    // Showing the prompt stores the current time and so starts the next wait. Two seconds of
    // tolerance allow for the clock moving on during the test.
    EXPECT_NEAR(double(now), double(settings->readRateShowTime()), 2.0);

    lobby->getNotificationDialog()->setVisible(false);
    hall->rate();
    // A stored time of 0 lies far more than the interval back, so it is the rating alone that
    // keeps the prompt away.
    settings->saveRateShowTime(0);
    hall->showRateNotification();
    EXPECT_FALSE(lobby->notificationIsVisible());
    EXPECT_EQ(0, settings->readRateShowTime());
    // The mark is kept in the stored settings, and later tests need the prompt to be possible
    // again.
    engine::UserDefault::getInstance()->setBoolForKey("have_rate_key", false);
}

TEST_F(LobbyTest, TheRatePromptTimeIsKeptIn64BitsAndOldStoredCountsReadAsTheyAre)
{
    LocalDataManager* settings = LocalDataManager::getInstance();
    // 5000000000 is more than 32 bits can hold, so a value cut short on the way in or out would
    // come back different.
    settings->saveRateShowTime(int64_t(5000000000));
    EXPECT_EQ(int64_t(5000000000), settings->readRateShowTime());
    // Written as a plain integer under the same key, the way an older store holds it. Reading must
    // accept this form too.
    engine::UserDefault::getInstance()->setIntegerForKey("rate_show_time_key", 1800000000);
    EXPECT_EQ(1800000000, settings->readRateShowTime());
    settings->saveRateShowTime(0);
}

// After quit the manager has no lobby layer. Each call below would normally reach the layer, so
// the test is that none of them follows the missing pointer.
TEST_F(LobbyTest, ForwardsWithoutALobbyDoNothingAndNoticesWait)
{
    HallManager* hall = HallManager::getInstance();
    hall->quit();
    hall->refreshUserInfo();
    hall->changeUserCoinNum();
    hall->changeUserName();
    hall->changeUserIcon();
    hall->checkShining();
    hall->refresh30MinOfferShining();
    hall->setPromotionBtn();
    hall->showPlayNowLoading(true);
    hall->guideFantasyland();
    hall->checkLevelUpReward();
    hall->showRateNotification();
    hall->showLogoutNotification();
    hall->joinDeskFailed(HallManager::JOIN_FAILED_MONEY);
    hall->moneyNotEnouthEnterGame();
    EXPECT_FALSE(hall->isPlayNowLoadingVisible());
    EXPECT_FALSE(hall->notificationIsVisible());
    EXPECT_EQ(-1, hall->getFrontNotification()) << "a failed join without a lobby queues nothing";
    // The rate prompt was asked for above, but without a lobby it was not shown, so no show time
    // may be stored.
    EXPECT_EQ(0, LocalDataManager::getInstance()->readRateShowTime());
}

// Three reasons are mapped to a notice or to none, where -1 stands for none. No frames run in
// between, so the notices stay in the queue where the test can read them.
TEST_F(LobbyTest, TableJoinFailuresHideTheOverlayAndQueueTheirNotice)
{
    HallLayer* lobby = enterLobby();
    HallManager* hall = HallManager::getInstance();
    struct Case {
        int reason;
        int notice;
    };
    for (const Case& c : {Case{HallManager::JOIN_FAILED_IN_DESK, NOTICE_BACK_TO_DESK},
                          Case{HallManager::JOIN_FAILED_MONEY, NOTICE_COIN_NOT_ENOUGH_ENTER_DESK},
                          Case{HallManager::JOIN_FAILED_OTHER, -1}}) {
        hall->showPlayNowLoading(true);
        hall->joinDeskFailed(c.reason);
        EXPECT_FALSE(lobby->isPlayNowLoadingVisible()) << c.reason;
        EXPECT_EQ(c.notice, hall->getFrontNotification()) << c.reason;
        // Takes the notice off before the next case. After the last case the queue is already
        // empty, and the call must cope with that.
        hall->frontNotificationProceed();
    }
    GameModel::getInstance()->setCurGameModel(GAME_MODE_QUICK_PLAY);
    hall->showPlayNowLoading(true);
    // A failed connection is announced through the notification centre. Unlike the join failures
    // it opens the box at once, without the queue and without a frame.
    engine::NotificationCenter::getInstance()->postNotification(Messages::MINA_CONNECT_ERROR);
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    EXPECT_TRUE(lobby->notificationIsVisible());
    EXPECT_EQ(NOTICE_NETWORK_ERROR, lobby->getNotificationDialog()->getType());
}

TEST_F(LobbyTest, BankruptcyReliefIsQueuedOnlyBelowTheLowestBuyInWithReliefsLeft)
{
    HallLayer* lobby = enterLobby();
    User* user = UserModel::getInstance()->getUser();
    HallAutoShowManager* autoShow = HallAutoShowManager::getInstance();
    struct Case {
        int64_t coin;
        int reliefs;
        bool queued;
    };
    // Without a configuration the lowest buy-in is 0.
    for (const Case& c : {Case{0, 1, false}, Case{-1, 1, true}, Case{-1, 0, false}}) {
        // Empties the pop-up queue, so an entry from the case before is not taken for this one.
        autoShow->leaveHall();
        user->setCoin(c.coin);
        user->setBankruptcyLeftCount(c.reliefs);
        lobby->checkBankruptcy();
        EXPECT_EQ(c.queued, !autoShow->getAutoShowTasks().empty()) << c.coin << " " << c.reliefs;
    }
}

TEST_F(LobbyTest, BadgeLightsFollowTheModelsAndTheMessageLightWins)
{
    HallLayer* lobby = enterLobby();
    namespace functions = ServerInterfaces::Functions;
    // A waiting gift lights the gift badge first. The gift is still there when the friend request
    // arrives below, yet its light must then go out in favour of the message light.
    FriendModel::getInstance()->processResult(functions::FUNCTION_LOAD_GIFT,
                                              Json::array({{{"type", 1}, {"fromuid", 5}, {"giftcoin", 100}}}), nullptr);
    lobby->checkShining();
    EXPECT_TRUE(lobby->getGiftShining()->isVisible());
    EXPECT_FALSE(lobby->getMessageShining()->isVisible());
    FriendModel::getInstance()->processResult(functions::FUNCTION_LOAD_FRIEND_REQUEST,
                                              Json::array({{{"userid", 9}, {"name", "Ash"}}}), nullptr);
    // Goes through the manager this time, which has to pass the call on to the same lobby.
    HallManager::getInstance()->checkShining();
    EXPECT_TRUE(lobby->getMessageShining()->isVisible());
    EXPECT_FALSE(lobby->getGiftShining()->isVisible());
    EXPECT_FALSE(lobby->getMissionShining()->isVisible());
    EXPECT_FALSE(lobby->getDiscountShining()->isVisible());
}

// No frames run after the reply, so everything checked here must have happened inside
// processResult: the chips, the level text and the reward dialog. It also sets this path apart
// from changeUserCoinNum, which waits for the store to close.
TEST_F(LobbyTest, TheAfterTableReplySetsTheChipsAtOnceAndOpensTheLevelUpRewardDirectly)
{
    HallLayer* lobby = enterLobby();
    dialogs()->showDialog(HALL_DIALOG_STORE);
    GameModel::getInstance()->processResult(
        ServerInterfaces::Functions::FUNCTION_LOAD_AFTER_DESK,
        {{"userinfo", {{"coin", 99000}, {"level", 8}, {"exp", 5}, {"exp2next", 300}}},
         {"levelreward", Json::array({{{"level", 8}, {"reward", 2000}}})}},
        nullptr);
    EXPECT_EQ(99000, lobby->getCoinNode()->getDisplayValue()) << "a refresh does not wait for the open store";
    EXPECT_EQ(":99;000", lobby->getStoreBtnNode()->getCoinLabel()->getString());
    EXPECT_EQ("Lv.8", lobby->getUserInfoNode()->getLevelLabel()->getString());
    // The store is still open, and a queued pop-up would have to wait for it. That the reward is
    // visible shows it took the direct way.
    EXPECT_TRUE(dialog(HALL_DIALOG_LEVEL_UP_REWARD)->isVisible()) << "not through the pop-up queue";
    EXPECT_FALSE(lobby->notificationIsVisible()) << "no rate prompt while a level-up reward waits";
}

// The run is limited by the manager's mark and not by success: the first check takes one poster
// off the list and sets the mark, and the second check must then leave the other poster alone.
TEST_F(LobbyTest, APosterIsHandedOverOncePerProcessRun)
{
    enterLobby();
    HallManager* hall = HallManager::getInstance();
    GameModel* game = GameModel::getInstance();
    game->addPosterInfo(new PosterData(POSTER_TYPE_NORMAL_POST, 0, "http://p/3", 2));
    game->addPosterInfo(new PosterData(POSTER_TYPE_FREE_CHIP, 0, "http://p/6", 3));
    ASSERT_EQ(2u, game->getPosterCount());
    hall->checkPoster();
    EXPECT_TRUE(hall->getHasShowPoster());
    EXPECT_EQ(1u, game->getPosterCount());
    // The time is stored under the poster's type when it is handed over, not when its picture has
    // loaded.
    EXPECT_GT(LocalDataManager::getInstance()->readPosterShowTime(POSTER_TYPE_NORMAL_POST), 0);
    hall->checkPoster();
    EXPECT_EQ(1u, game->getPosterCount()) << "the picture never came; still no second poster";
    // Clears the stored time, which would otherwise stay in the settings for the tests that
    // follow.
    LocalDataManager::getInstance()->savePosterShowTime(0, POSTER_TYPE_NORMAL_POST);
}

// The text picks glyphs from a number font: a colon for the chip mark, a less-than sign for minus
// and a semicolon between groups of three digits. So -1000 becomes ":<1;000", while 999 has no
// separator.
TEST(StoreBtnNodeTest, TheChipTextUsesTheChipMarkMinusAndGroupGlyphs)
{
    struct Case {
        int64_t coin;
        const char* text;
    };
    for (const Case& c : {Case{0, ":0"}, Case{-5, ":<5"}, Case{1005000, ":1;005;000"}, Case{-1000, ":<1;000"},
                          Case{999, ":999"}}) {
        EXPECT_EQ(c.text, StoreBtnNode::getCoinStr(c.coin)) << c.coin;
    }
}

TEST_F(LobbyTest, AWideChipCountShrinksToItsMaximumAndTheNodeGrowsByTheShrunkWidth)
{
    // The last argument is the widest the chip label may be, here 100.
    StoreBtnNode* node = StoreBtnNode::create(1, 1, [](engine::Ref*) {}, 100);
    ASSERT_NE(nullptr, node);
    node->setCoin(5);
    const float buttonWidth = node->getStoreBtn()->getContentSize().width;
    const float narrow = node->getCoinLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(1, node->getCoinLabel()->getScale());
    // A short count keeps its scale of 1, and the node is as wide as the button, the label and a
    // gap of 2.
    EXPECT_NEAR(buttonWidth + narrow + 2, node->getContentSize().width, 0.01f);
    node->setCoin(int64_t(1234567890123));
    EXPECT_LT(node->getCoinLabel()->getScale(), 1);
    // The label is now shrunk to exactly 100, and the node must count that width. Using the
    // label's unscaled width would make the node too wide and shift its neighbours.
    EXPECT_NEAR(buttonWidth + 100 + 2, node->getContentSize().width, 0.01f);
    // Switching the node off must reach the menu and both of its buttons.
    node->setEnable(false);
    EXPECT_FALSE(node->getMenu()->isEnabled());
    EXPECT_FALSE(node->getStoreBtn()->isEnabled());
    EXPECT_FALSE(node->getCoinBtn()->isEnabled());
}

TEST_F(LobbyTest, TheUserPanelScalesTheBarByTheLevelLabelAndShowsBuiltInAvatarsOnly)
{
    HallLayer* lobby = enterLobby();
    UserInfoNode* panel = lobby->getUserInfoNode();
    EXPECT_EQ("40/200", panel->getExpBar()->getInfo()->getString());
    // A six-digit level makes the label wider than the room meant for it, which the assertion
    // below makes sure of.
    UserModel::getInstance()->getUser()->setUserLevelInfo(123456, 1, 2);
    HallManager::getInstance()->refreshUserInfo();
    const float labelWidth = panel->getLevelLabel()->getContentSize().width;
    ASSERT_GT(labelWidth, UserInfoNode::LEVEL_LABEL_WIDTH);
    const float barWidth = panel->getExpBar()->getContentSize().width;
    // The bar gives up what the label takes too much. If a bar were 200 wide and the label 20 over
    // its limit, the scale would be 180 / 200 = 0.9.
    EXPECT_NEAR((barWidth - (labelWidth - UserInfoNode::LEVEL_LABEL_WIDTH)) / barWidth,
                panel->getExpBar()->getScale(), 1e-4);

    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->postNotification(Messages::CHANGE_USER_NAME, std::string("Sage"));
    EXPECT_EQ("Sage", panel->getNameLabel()->getString());
    // Avatars are told apart by the texture of the sprite shown, since the panel offers no icon
    // number to compare.
    auto shownTexture = [panel] { return panel->getHeadIcon()->getHeadIconPoint()->getPictureSprite()->getTexture(); };
    const engine::Sprite* avatar10 =
        ResourceManager::getInstance()->createSprite(panel, VespraUtil::getNormalHeadIconStr(10));
    ASSERT_NE(nullptr, avatar10);
    // The message carries the icon as a number, while the model below stores it as text; both ways
    // have to end in the same picture.
    center->postNotification(Messages::CHANGE_USER_ICON, 10);
    EXPECT_EQ(avatar10->getTexture(), shownTexture());
    UserModel::getInstance()->getUser()->setIcon("3");
    HallManager::getInstance()->changeUserIcon();
    const auto avatar3 = shownTexture();
    EXPECT_NE(avatar10->getTexture(), avatar3);
    // 11 is outside the built-in avatars, so the panel must ignore it and keep showing number 3.
    center->postNotification(Messages::CHANGE_USER_ICON, 11);
    EXPECT_EQ(avatar3, shownTexture()) << "not a built-in avatar";
}

// The light starts hidden at creation. Showing it begins at full opacity with a single running
// action, and hiding it must stop that action too, so an unseen light costs no work per frame.
TEST_F(LobbyTest, ABadgeLightPulsesWhileShownAndStopsWhenHidden)
{
    ShiningNode* light = ShiningNode::create(TextureConstants::image::en::hallscene::shining::GIFT);
    ASSERT_NE(nullptr, light);
    EXPECT_FALSE(light->isVisible());
    light->show();
    EXPECT_TRUE(light->isVisible());
    EXPECT_EQ(255, light->getLight()->getOpacity());
    EXPECT_EQ(1u, light->getLight()->getNumberOfRunningActions());
    light->hide();
    EXPECT_FALSE(light->isVisible());
    EXPECT_EQ(0u, light->getLight()->getNumberOfRunningActions());
}
