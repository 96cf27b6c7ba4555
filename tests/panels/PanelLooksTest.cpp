// The panels of the table's top buttons on a headless table with a stepped clock: how they grow from
// their buttons, what the chat panel draws, the history rows and the bubble's sizes, the stored
// switches and the back menu's tutorial form.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/OnOffBtn.h"
#include "common/SelectedButton.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/UserDefault.h"
#include "gamedialog/ChatDialog.h"
#include "gamedialog/ChatNode.h"
#include "gamedialog/ChatRecordListItem.h"
#include "gamedialog/ChatRecordListTab.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/GameSettingDialog.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "model/ChatRecordModel.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "resources/TextureConstants.h"
#include "table/TableFixture.h"
#include "utils/LayoutUtil.h"
#include "utils/LocalDataManager.h"

namespace {

using engine::Color3B;
using engine::Vec2;

// Id of the second seated player; history lines added under it count as somebody else's, those
// under modeltest::kUserId as the user's own.
constexpr int kOther = 2001;

// Every test starts with desk 7 idle and two players in the model, but no table entered yet. A
// test that needs one calls enterCentred itself, so that it can load the configuration or set the
// switches before the panels exist.
class PanelLooksTest : public tabletest::TableFixture {
protected:
    // Both seats are filled before refreshClientSeats, so that it sees both players. Desk 7 is
    // checked again at the end of the tutorial test.
    void SetUp() override {
        TableFixture::SetUp();
        GameDeskModel::getInstance()->setDeskID(7);
        GameDeskModel::getInstance()->setGameType(GAME_TYPE_PINEAPPLE);
        GameDeskModel::getInstance()->setDeskState(DESK_STATE_IDLE);
        seat(modeltest::kUserId, 0, PLAYER_STATE_SEATED);
        seat(kOther, 1, PLAYER_STATE_SEATED);
        PlayerModel::getInstance()->refreshClientSeats();
    }
    // The records are cleared and the table is quit before the base fixture is torn down. The quit
    // also runs when a test has already quit and entered again, and for the bubble test, which
    // never enters a table.
    void TearDown() override {
        ChatRecordModel::getInstance()->clearData();
        MainGameManager::getInstance()->quit();
        TableFixture::TearDown();
    }
    // The table on the stage as the slide leaves it.
    void enterCentred() {
        // The layer is put at the centre directly, without playing the slide. The expected world
        // positions and the sampled pixels hold only with the layer there.
        enterTable();
        LayoutUtil::layoutParentCenter(MainGameManager::getInstance()->getGameLayer());
    }
    // The cast is unchecked, so the id and T must belong together. Fetch the pointer again after
    // the table has been quit and entered, as the switches test does.
    template <typename T>
    static T* dialog(int id) { return static_cast<T*>(GameDialogManager::getInstance()->getDialog(id)); }
    // The order matters: the manager's call carries no line, so the record must already be in the
    // model when the panel is told. Ownership of the record passes to the model.
    static void addLine(int uid, const std::string& name, const std::string& text) {
        ChatRecordModel::getInstance()->addChatRecord(std::make_unique<ChatRecord>(uid, name, text));
        GameDialogManager::getInstance()->addChatRecord();
    }
    // Takes a point as fractions of the node's size, from (0, 0) at the bottom left to (1, 1) at
    // the top right. Values outside that range give a point beside the node. The node's current
    // scale counts, which the zoom checks rely on.
    static Vec2 world(engine::Node* node, float fx, float fy) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width * fx, size.height * fy));
    }
    // A placeholder's fill: inside its border, clear of its centred name.
    static engine::Color4B colourOf(const char* picture) {
        engine::Image image;
        const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(picture);
        // A picture that cannot be loaded gives a default colour and raises no failure here, so it
        // shows up only in the comparison made with it.
        return image.initWithFile(path) ? image.getPixel(3, 3) : engine::Color4B();
    }
    // World y grows upwards while image rows count from the top, so y is flipped: in a frame 614
    // high, y 538 is row 614 - 1 - 538 = 75. Fractions are cut off, and the point must lie within
    // the frame.
    static engine::Color4B pixel(const engine::Image& frame, const Vec2& at) {
        return frame.getPixel(int(at.x), frame.getHeight() - 1 - int(at.y));
    }
    // QUINTARA_LOOK_DIR names a folder to keep the rendered frames in, to be looked at by eye.
    static void keep(const engine::Image& frame, const std::string& name) {
        // Without the variable nothing is written and nothing is checked; with it, a picture that
        // cannot be saved fails the test.
        if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
            EXPECT_TRUE(frame.saveToPNG(std::string(folder) + "/" + name));
        }
    }
};

// Runs each panel through one opening and closing, and checks that the point at its seam on the
// top edge stays put while the content grows.
TEST_F(PanelLooksTest, TopButtonPanelsGrowFromTheTopOfTheirSeam)
{
    enterCentred();
    struct Case {
        int id;
        // Serves both as the anchor's x and as the place of the fixed point: for the back panel,
        // 200 wide, 0.25 lies 50 from its left edge.
        float seam; // of the panel's width
        engine::Size size;
    };
    for (const Case& c : {Case{GAME_DIALOG_CHAT, 0.5f, {384, 527}}, Case{GAME_DIALOG_SETTING, 0.5f, {280, 221}},
                          Case{GAME_DIALOG_BACK, 0.25f, {200, 210}}}) {
        // Puts the dialog id into any failure message, as all three cases share the same checks.
        SCOPED_TRACE(c.id);
        BaseDialog* panel = GameDialogManager::getInstance()->getDialog(c.id);
        engine::Node* content = panel->getAnimationNode();
        EXPECT_EQ(panel->getContentSize(), c.size);
        EXPECT_EQ(content->getAnchorPoint(), Vec2(c.seam, 1));
        // Taken from the panel and before it opens. Only the content node is scaled, so this stays
        // a steady reference for the checks during the zoom.
        const Vec2 grownFrom = world(panel, c.seam, 1);
        GameDialogManager::getInstance()->showOrHide(c.id);
        // Stops in the middle of the zoom, where the scale must be strictly between 0 and 1. The
        // further 0.2 s below bring the total to 0.25 s, by which time it must be exactly 1.
        step(0.05f);
        EXPECT_GT(content->getScale(), 0.0f);
        EXPECT_LT(content->getScale(), 1.0f);
        // Scaling leaves only the anchor point in place. With another anchor the seam would drift
        // while the panel grows, though it would still end up right at full scale.
        EXPECT_NEAR(world(content, c.seam, 1).x, grownFrom.x, 0.01f);
        EXPECT_NEAR(world(content, c.seam, 1).y, grownFrom.y, 0.01f);
        step(0.2f);
        EXPECT_FLOAT_EQ(content->getScale(), 1.0f);
        EXPECT_TRUE(panel->isVisible());
        // The panel is closed before the next case opens its own, and gets time for the closing to
        // run before it must be invisible.
        panel->hide();
        step(0.25f);
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(PanelLooksTest, TheOpenChatPanelDrawsItsHalvesSelectorAndTextBox)
{
    // The presets are loaded before the table is entered. The mid is worked out before the row is
    // added, so the four rows get 1 to 4; validate is 1 because rows with 0 are left out of the
    // list.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const char* line : {"Good luck!", "Nice hand", "Well played", "Hurry up, please"}) {
        rows.push_back({{"mid", rows.size() + 1}, {"msg", line}, {"revision", 1}, {"validate", 1}});
    }
    ConfigModel::getInstance()->responseLoadConfigs({{"dataversion", 2147483647},
                                                     {"constants", {{"url", nlohmann::ordered_json::object()}}},
                                                     {"data", {{"cfg_message", rows}}}});
    enterCentred();
    // Both the name and the line are long, so that the history picture kept at the end shows a
    // shortened name and a wrapped message.
    addLine(kOther, "Winifred Longname-Smythe", "a line long enough to wrap in the column right of the name");
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_CHAT);
    // The zoom has to be over before the frame is rendered, because the samples below are taken at
    // the panel's full size.
    step(0.3f);
    auto* chat = dialog<ChatDialog>(GAME_DIALOG_CHAT);
    const engine::Image frame = director->renderToImage();
    keep(frame, "chat_shortcuts.png");
    using namespace TextureConstants::image::en::gamescene::dialog;
    // The panel's top-right corner sits 51 in and 76 down from the table's.
    EXPECT_NEAR(world(chat, 1, 1).x, 1024 - 51, 0.5f);
    // The corner is expected at (973, 538). With its size of 384 by 527, the panel covers x from
    // 589 to 973 and y from 11 to 538.
    EXPECT_NEAR(world(chat, 1, 1).y, 614 - 76, 0.5f);
    const engine::Color4B bg = colourOf(BG);
    EXPECT_EQ(pixel(frame, world(chat, 0.1f, 0.97f)), bg);  // left half
    EXPECT_EQ(pixel(frame, world(chat, 0.9f, 0.97f)), bg);  // the mirrored right half
    // The point is 0.02 * 384 = 7.68 left of the panel. Without this check, a frame filled with
    // the background colour all over would pass the two above.
    EXPECT_FALSE(pixel(frame, world(chat, -0.02f, 0.97f)) == bg); // the table beside it
    // These samples sit close to a corner of each node, away from the name in the middle of a
    // placeholder, because the colours are compared exactly.
    EXPECT_EQ(pixel(frame, world(chat->getEditBox(), 0.02f, 0.9f)), colourOf(CHAT_INPUT));
    EXPECT_EQ(pixel(frame, world(chat->getSelector(), 0.01f, 0.9f)), colourOf(CHAT_TITLE));
    EXPECT_EQ(pixel(frame, world(chat->getOkBtn(), 0.05f, 0.9f)), colourOf(CHAT_OK_A));

    // Switches to the history page for the second picture, which is for the eye only: its pixels
    // are not checked.
    chat->getSelector()->getRightButton()->activate();
    step(0.05f);
    keep(director->renderToImage(), "chat_history.png");
}

// The page chosen with the selector must survive closing and reopening, and the selector must
// still agree with the page shown.
TEST_F(PanelLooksTest, TheHistoryPageComesBackAsItWasLeft)
{
    enterCentred();
    auto* chat = dialog<ChatDialog>(GAME_DIALOG_CHAT);
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_CHAT);
    step(0.3f);
    chat->getSelector()->getRightButton()->activate();
    EXPECT_FALSE(chat->getChatNode()->isVisible());
    EXPECT_TRUE(chat->getDealerNode()->isVisible());
    // The first call closes the open panel and the second opens it again, each with time for its
    // animation to finish.
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_CHAT);
    step(0.3f);
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_CHAT);
    step(0.3f);
    EXPECT_TRUE(chat->getIsShow());
    EXPECT_TRUE(chat->getDealerNode()->isVisible());
    EXPECT_FALSE(chat->getSelector()->isSelectLeft());

    // A preset index the configuration does not hold sends nothing and leaves the panel open.
    engine::NotificationCenter::getInstance()->postNotification(Messages::SEND_CHAT_TEXT_IN_TAB,
                                                                engine::NotificationCenter::Index{99});
    step(0.3f);
    EXPECT_TRUE(chat->getIsShow());
}

TEST_F(PanelLooksTest, HistoryRowsColourTheSenderAndWrapBesideTheName)
{
    // The table is entered first because the rows are read from its chat panel, which takes each
    // line as addLine reports it. The panel itself is never opened here.
    enterCentred();
    auto* history = dialog<ChatDialog>(GAME_DIALOG_CHAT)->getChatRecordListTab();
    addLine(modeltest::kUserId, "me", "hi");
    addLine(kOther, "Winifred Longname-Smythe",
            "a long line that wraps: it goes on and on past the width of the column");
    // An ASSERT, since the rows are indexed below: the user's line is row 0 and the other player's
    // is row 1, in order of arrival.
    ASSERT_EQ(history->getItems().size(), 2u);

    const ChatRecordListItem* mine = history->getItems()[0];
    EXPECT_EQ(mine->getNameLabel()->getColor(), Color3B(0x48, 0xE8, 0xF8));
    EXPECT_EQ(mine->getNameLabel()->getString(), "me:");
    EXPECT_EQ(mine->getMessageLabel()->getColor(), Color3B(255, 255, 255));

    const ChatRecordListItem* theirs = history->getItems()[1];
    engine::Label* name = theirs->getNameLabel();
    engine::Label* message = theirs->getMessageLabel();
    EXPECT_EQ(name->getColor(), Color3B(0x63, 0xD0, 0x25));
    const std::string shown = name->getString();
    // A name too long for its column is cut and ends in dots, with the colon kept after them. A
    // text shorter than four characters would make substr throw instead of failing the comparison.
    EXPECT_EQ(shown.substr(shown.size() - 4), "...:");
    EXPECT_GT(message->getStringNumLines(), 1);
    // The message gets what the name leaves of 360: beside a name 100 wide it may be 260 wide at
    // most. The half unit allows for rounding.
    EXPECT_LE(message->getContentSize().width, 360 - name->getContentSize().width + 0.5f);
    // The 4 are two margins of 2. The name's top is 2 below the row's top and the message shares
    // that edge, which leaves 2 below the message.
    EXPECT_FLOAT_EQ(theirs->getContentSize().height, message->getContentSize().height + 4);
    // The message starts on the name's first line, right after it.
    EXPECT_NEAR(message->getBoundingBox().getMinX(), name->getBoundingBox().getMaxX(), 0.01f);
    EXPECT_NEAR(message->getBoundingBox().getMaxY(), name->getBoundingBox().getMaxY(), 0.01f);
    EXPECT_NEAR(name->getBoundingBox().getMinX(), 5, 0.01f);
    EXPECT_NEAR(name->getBoundingBox().getMaxY(), theirs->getContentSize().height - 2, 0.01f);
}

TEST_F(PanelLooksTest, TheHistoryMovesOnlyOnceItOverflowsAndThenShowsTheNewest)
{
    enterCentred();
    auto* history = dialog<ChatDialog>(GAME_DIALOG_CHAT)->getChatRecordListTab();
    engine::TableView* view = history->getTableView();
    // Five rows do not fill the view. The list must then rest at its minimum offset and not at the
    // bottom.
    for (int i = 0; i < 5; ++i) {
        addLine(kOther, "p", "line " + std::to_string(i));
    }
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset()); // the first row at the top
    for (int i = 5; i < 60; ++i) {
        addLine(kOther, "p", "line " + std::to_string(i));
    }
    // Makes sure that the 60 rows really overflow; otherwise the checks after it would say nothing
    // about scrolling.
    EXPECT_GT(view->getContentSize().height, view->getViewSize().height);
    // Offset (0, 0) puts the bottom of the content at the bottom of the view, so the newest row,
    // index 59, has a cell and the first row, scrolled out, has none.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_NE(view->cellAtIndex(59), nullptr);
    EXPECT_EQ(view->cellAtIndex(0), nullptr);

    // A new table visit starts with an empty history.
    MainGameManager::getInstance()->quit();
    // The seats have to be set up again after this, so the user is seated once more before
    // entering desk 8.
    GameDeskModel::getInstance()->clearAllDeskData();
    EXPECT_EQ(ChatRecordModel::getInstance()->getLastChatRecord(), nullptr);
    seat(modeltest::kUserId, 0, PLAYER_STATE_SEATED);
    GameDeskModel::getInstance()->setDeskID(8);
    enterCentred();
    EXPECT_TRUE(dialog<ChatDialog>(GAME_DIALOG_CHAT)->getChatRecordListTab()->getItems().empty());
}

TEST_F(PanelLooksTest, TheBubbleFitsItsTextAndWrapsPastTwoHundredAndFive)
{
    ChatNode* bubble = ChatNode::create(0);
    ChatNode* mirrored = ChatNode::create(1);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(mirrored->getAnchorPoint(), Vec2(1, 0));

    // One letter needs less than the smallest bubble, so the width stays at 50. The height has no
    // such floor here: it is the label's plus 29.
    bubble->setString("a");
    const float oneLine = bubble->getLabel()->getContentSize().height;
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, 50);
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, oneLine + 29);

    // The longest run of letters that stays on one line, and one letter more.
    std::string text = "m";
    // Grows the text until one more letter would wrap. On leaving the loop, text still fits on one
    // line and text + "m" does not.
    for (;;) {
        bubble->setString(text + "m");
        if (bubble->getLabel()->getStringNumLines() > 1) break;
        text += "m";
    }
    // The last try in the loop left the longer string in the bubble, so the fitting one has to be
    // set again before it is measured.
    bubble->setString(text);
    EXPECT_EQ(bubble->getLabel()->getStringNumLines(), 1);
    EXPECT_LE(bubble->getLabel()->getContentSize().width, 205);
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, bubble->getLabel()->getContentSize().width + 16);
    bubble->setString(text + "m m");
    EXPECT_GT(bubble->getLabel()->getStringNumLines(), 1);
    // The widest bubble is the 205 a line may take plus the 16 around it, 221. Longer text can
    // only add height.
    EXPECT_LE(bubble->getContentSize().width, 221);
    EXPECT_GT(bubble->getContentSize().height, oneLine + 29);
}

TEST_F(PanelLooksTest, SwitchesStartFromTheStoreAndAreStoredOnEveryTap)
{
    // The flags as a fresh install loads them.
    LocalDataManager::getInstance()->setSoundEnable(true);
    LocalDataManager::getInstance()->setVibrateEnable(false);
    LocalDataManager::getInstance()->setChatBubblesEnable(true);
    // Entered only after the flags are set, because the switches are expected to show them from
    // the start.
    enterCentred();
    auto* settings = dialog<GameSettingDialog>(GAME_DIALOG_SETTING);
    EXPECT_TRUE(settings->getSoundBtn()->getState());
    EXPECT_FALSE(settings->getVibrateBtn()->getState());
    EXPECT_TRUE(settings->getChatBtn()->getState());

    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_SETTING);
    step(0.3f);
    keep(director->renderToImage(), "settings.png");
    // The button tapped is the one for the current state: the on button turns sound off, and the
    // off button turns vibration on.
    settings->getSoundBtn()->getOnButton()->activate();
    settings->getVibrateBtn()->getOffButton()->activate();
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + engine::UserDefault::kFileName;
    // A second store opened on the same file, so the checks see what was really written and not
    // what the running one holds in memory.
    engine::UserDefault onDisk(file);
    // Each default is the opposite of the expected value, so a key missing from the file fails the
    // check too.
    EXPECT_FALSE(onDisk.getBoolForKey(Constants::SOUND_ENABLE_KEY, true));
    EXPECT_TRUE(onDisk.getBoolForKey(Constants::VIBRATE_ENABLE_KEY, false));
    EXPECT_FALSE(LocalDataManager::getInstance()->getSoundEnable()); // the next sound hears of it
    EXPECT_TRUE(LocalDataManager::getInstance()->getVibrateEnable());

    // The next table reads what was stored.
    MainGameManager::getInstance()->quit();
    enterCentred();
    settings = dialog<GameSettingDialog>(GAME_DIALOG_SETTING);
    EXPECT_FALSE(settings->getSoundBtn()->getState());
    EXPECT_TRUE(settings->getVibrateBtn()->getState());
    // Puts back the values the test began with, as it has stored others on disk. It uses only
    // EXPECT checks, so a failed one does not skip these lines.
    LocalDataManager::getInstance()->saveSoundEnable(true);
    LocalDataManager::getInstance()->saveVibrateEnable(false);
}

TEST_F(PanelLooksTest, TheBackMenuLooksAndItsTutorialForm)
{
    enterCentred();
    auto* back = dialog<GameBackDialog>(GAME_DIALOG_BACK);
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_BACK);
    step(0.3f);
    // Greyed only for the picture, then enabled again, so the icon and ring checks below also
    // prove that the greyed look is undone.
    back->setStandupEnable(false);
    keep(director->renderToImage(), "back_menu.png");
    back->setStandupEnable(true);
    EXPECT_NEAR(world(back, 0, 1).x, 8, 0.5f);
    EXPECT_NEAR(world(back, 0, 1).y, 614 - 76, 0.5f);
    EXPECT_EQ(back->getStandUpIcon()->getOpacity(), 255);
    EXPECT_FALSE(back->getStandUpDisabledRing()->isVisible());
    back->hide();
    step(0.3f);

    // The tutorial's own instance: the auto-ready runs on, and "To Lobby" leaves nothing.
    GameBackDialog* tutorial = GameBackDialog::create();
    // This instance is added by hand and not fetched from the manager, so it is separate from the
    // back panel used above.
    layer->addChild(tutorial);
    tutorial->setIsTutorial(true);
    tutorial->setLobbyEnable(true);
    tutorial->setStandupEnable(false);
    int confirmations = 0;
    // The lambda holds a reference to the local counter, so the observer must be removed before
    // the test ends. There is no ASSERT in between that could return early.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [&confirmations](const auto&) { ++confirmations; }, Messages::CONFITRM_FORCE_QUIT_DESK);
    GameButtonManager::getInstance()->setAutoReadyBtnVisible(true);
    tutorial->show();
    EXPECT_TRUE(GameButtonManager::getInstance()->autoReadyBtnIsVisible());
    step(0.3f);
    // A user who is playing is the case where the ordinary back menu asks before leaving, so a
    // count of 0 shows that the tutorial form skips the question.
    PlayerModel::getInstance()->getUser()->setState(PLAYER_STATE_PLAYING);
    tutorial->lobbyCallback(nullptr);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EXPECT_EQ(confirmations, 0);
    // The entry only closes the panel: the game goes on at desk 7, the desk set in SetUp.
    EXPECT_FALSE(tutorial->getIsShow());
    EXPECT_TRUE(MainGameManager::getInstance()->getInGame());
    EXPECT_EQ(GameDeskModel::getInstance()->getDeskID(), 7);
}

} // namespace
