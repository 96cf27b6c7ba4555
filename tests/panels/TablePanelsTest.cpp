// The panels of the table's top buttons against the loopback dealer, which echoes the user's chat
// lines as the server broadcasts them: chat sent, recorded, bubbled and listed; blocked players
// filtered; the bubble switch; the back menu's stand-up and lobby entries.
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "common/OnOffBtn.h"
#include "e2e/HandDriver.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "gamedialog/ChatDialog.h"
#include "gamedialog/ChatListItem.h"
#include "gamedialog/ChatListTab.h"
#include "gamedialog/ChatNode.h"
#include "gamedialog/ChatRecordListItem.h"
#include "gamedialog/ChatRecordListTab.h"
#include "gamedialog/GameBackDialog.h"
#include "gamedialog/GameSettingDialog.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/MainGameLayer.h"
#include "manager/GameDialogManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "model/BlacklistModel.h"
#include "model/ChatRecordModel.h"
#include "model/ConfigModel.h"
#include "model/PlayerModel.h"
#include "peer/WireBytes.h"
#include "utils/LocalDataManager.h"

using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kOther = 2001;
// The ids of the messages the client sends for chat, standing up and quitting; sent() counts the
// frames the dealer received under them.
constexpr int kChat = 23000;
constexpr int kStandUp = 18003;
constexpr int kQuit = 18000;

// The user is already seated with one bot when a test begins. Taps go in through the touch
// dispatcher, outgoing messages are read from what the dealer received, and incoming ones are
// judged by the records, bubbles and history rows they leave.
class TablePanelsTest : public e2e::HandDriver {
protected:
    // The order matters: the presets and the bubble switch are in place before the table is
    // joined, and the options are filled in before the dealer is opened with them.
    void SetUp() override {
        HandDriver::SetUp();
        loadPresets();
        LocalDataManager::getInstance()->saveChatBubblesEnable(true);
        options.botIds = {kOther};
        options.turnMillis = 20000;
        openDealer(options);
        join();
    }
    // Undoes what the filter test changes outside the table: the block on the other player and the
    // stored bubble switch. Being here, it also runs when an ASSERT ends a test early.
    void TearDown() override {
        BlacklistModel::getInstance()->releasePlayerChat(kOther);
        LocalDataManager::getInstance()->saveChatBubblesEnable(true);
        HandDriver::TearDown();
    }
    static void loadPresets() {
        // The middle row has validate 0 and is left out, so the panel lists two presets and "Nice
        // hand", the third row here, is item 1.
        Json rows = Json::array({{{"mid", 1}, {"msg", "Good luck!"}, {"revision", 1}, {"validate", 1}},
                                 {{"mid", 2}, {"msg", "hidden"}, {"revision", 1}, {"validate", 0}},
                                 {{"mid", 3}, {"msg", "Nice hand"}, {"revision", 1}, {"validate", 1}}});
        Json config = {{"dataversion", 2147483647},
                       {"constants", {{"url", Json::object()}}},
                       {"data", {{"cfg_message", rows}}}};
        ConfigModel::getInstance()->responseLoadConfigs(config);
    }

    template <typename T>
    static T* dialog(int id) { return static_cast<T*>(GameDialogManager::getInstance()->getDialog(id)); }
    ChatDialog* chat() const { return dialog<ChatDialog>(GAME_DIALOG_CHAT); }

    // Sends a real touch to the middle of the node, so the node must be on the stage and reachable
    // there, unlike with a direct activate() or callback. The frames afterwards let the result
    // take effect.
    void tap(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::EventDispatcher* events = director->getEventDispatcher();
        events->dispatchTouchBegan(3, at);
        events->dispatchTouchEnded(3, at);
        frames(0.05f);
    }
    // A top button, as the player taps it.
    void tapTopButton(int dialogId) {
        // A top button carries the id of its panel as its tag. If none matches, nothing is tapped,
        // and the test notices only by the panel's state.
        for (BaseButton* button : screen()->getBtnNode()->getButtons()) {
            if (button->getTag() == dialogId) {
                tap(button);
            }
        }
        frames(0.3f); // the panel's zoom
    }
    // Counts over the whole test, not since the last call.
    size_t sent(int id) const { return dealer->wire().framesWithId(id).size(); }
    // The chat text of the n-th 23000 the dealer received (after the user id and session).
    std::string chatText(size_t n) const {
        // at() throws if the frame has not arrived, so wait on sent() first. The copy keeps the
        // iterators below valid.
        const std::vector<uint8_t> body = dealer->wire().framesWithId(kChat).at(n).body;
        // Skips the 4 bytes of the user id, then runs to the zero that ends the session. With a
        // two-letter session that zero is at index 6, so the text starts at 7 and goes on to the
        // next zero.
        size_t at = 4;
        while (at < body.size() && body[at] != 0) ++at;
        const auto start = body.begin() + static_cast<ptrdiff_t>(at + 1);
        return std::string(start, std::find(start, body.end(), uint8_t(0)));
    }
    // Keeps the game running while it waits, for 5 s at most, and returns false if the records do
    // not come. It accepts more than count, so an exact number needs its own check.
    bool recordsReach(size_t count) {
        return pumpUntil([&] { return ChatRecordModel::getInstance()->getChatRecords().size() >= count; }, 5s);
    }
    ChatNode* bubble(int clientSeat) const { return PlayerManager::getInstance()->getChatNode(clientSeat); }
    // Bubbles are looked up by client seat, so the player's id is turned into one first. The
    // player must be at the table.
    int otherSeat() const { return PlayerModel::getInstance()->getPlayer(kOther)->getClientSeat(); }
    size_t historyRows() const { return chat()->getChatRecordListTab()->getItems().size(); }
};

TEST_F(TablePanelsTest, APresetGoesOutOnceAndComesBackAsBubbleRecordAndRow)
{
    tapTopButton(GAME_DIALOG_CHAT);
    ASSERT_TRUE(chat()->getIsShow());
    ChatListTab* presets = chat()->getChatListTab();
    ASSERT_EQ(presets->getItems().size(), 2u); // the one not valid is left out
    EXPECT_EQ(presets->getItems()[1]->getLabel()->getString(), "Nice hand");

    // The dealer holds its echo back until the table has been looked at without it.
    dealer->wire().setReply(kChat, [](const peer::PeerFrame&) { return std::vector<uint8_t>{}; });
    // Picking a preset sends it and closes the panel at once, without waiting for the dealer.
    tap(presets->getItems()[1]);
    EXPECT_FALSE(chat()->getIsShow());
    ASSERT_TRUE(pumpUntil([&] { return sent(kChat) == 1; }, 5s));
    EXPECT_EQ(chatText(0), "Nice hand");
    // Gives a bubble or record made too early, on sending, time to show up before both are checked
    // to be absent.
    frames(0.2f);
    EXPECT_FALSE(bubble(e2e::kUserSeat)->isVisible()); // nothing shows before the echo
    EXPECT_TRUE(ChatRecordModel::getInstance()->getChatRecords().empty());

    // The reply was replaced by an empty one, so the echo is sent by hand. This single message
    // must produce the record, the bubble and the row.
    dealer->sendChat(modeltest::kUserId, "Nice hand");
    ASSERT_TRUE(recordsReach(1));
    const std::vector<ChatRecord*> records = ChatRecordModel::getInstance()->getChatRecords();
    EXPECT_EQ(records[0]->getPlayerID(), modeltest::kUserId);
    EXPECT_EQ(records[0]->getChatMsg(), "Nice hand");
    EXPECT_TRUE(bubble(e2e::kUserSeat)->isVisible());
    EXPECT_EQ(bubble(e2e::kUserSeat)->getLabel()->getString(), "Nice hand");
    ASSERT_EQ(historyRows(), 1u);
    const ChatRecordListItem* row = chat()->getChatRecordListTab()->getItems()[0];
    EXPECT_EQ(row->getMessageLabel()->getString(), "Nice hand");
    EXPECT_EQ(row->getNameLabel()->getColor(), engine::Color3B(0x48, 0xE8, 0xF8));
    // Counts again after some more frames: a second send, or a line added both locally and by the
    // echo, would make one of these 2.
    frames(0.2f);
    EXPECT_EQ(sent(kChat), 1u);
    EXPECT_EQ(ChatRecordModel::getInstance()->getChatRecords().size(), 1u);
    EXPECT_EQ(historyRows(), 1u);
}

TEST_F(TablePanelsTest, TypedTextIsSentOnlyFromOkAndOnlyWhenNotEmpty)
{
    tapTopButton(GAME_DIALOG_CHAT);
    engine::EditBox* box = chat()->getEditBox();
    EXPECT_EQ(box->getMaxLength(), 40);
    EXPECT_EQ(box->getDelegate(), nullptr); // the return key only ends the typing

    // With nothing typed, OK neither closes the panel nor sends; the count of 0 further down
    // covers this press as well.
    chat()->okCallback(nullptr);
    EXPECT_TRUE(chat()->getIsShow());

    box->openKeyboard();
    // Three blanks count as text: the return key does not send them, but OK does, and then empties
    // the box and closes the panel.
    box->insertText("   ");
    box->pressReturn();
    frames(0.2f);
    EXPECT_EQ(sent(kChat), 0u);
    EXPECT_TRUE(chat()->getIsShow());

    tap(chat()->getOkBtn());
    EXPECT_FALSE(chat()->getIsShow());
    EXPECT_EQ(box->getText(), "");
    ASSERT_TRUE(pumpUntil([&] { return sent(kChat) == 1; }, 5s));
    EXPECT_EQ(chatText(0), "   "); // sent as typed, blanks and all
    // The dealer's usual echo is in place in this test, so the line also comes back as a record.
    ASSERT_TRUE(recordsReach(1));
}

TEST_F(TablePanelsTest, ABlockedPlayersLinesAndTheSwitchedOffBubbleAreFiltered)
{
    dealer->sendChat(kOther, "first");
    ASSERT_TRUE(recordsReach(1));
    EXPECT_TRUE(bubble(otherSeat())->isVisible());
    EXPECT_EQ(chat()->getChatRecordListTab()->getItems()[0]->getNameLabel()->getColor(),
              engine::Color3B(0x63, 0xD0, 0x25));
    // A finished bubble is faded out, so its opacity is checked. It has to be at 0 before the
    // filtered lines are sent, so that any new bubble would be noticed.
    frames(6.1f); // the bubble's whole cycle
    EXPECT_EQ(bubble(otherSeat())->getOpacity(), 0);

    BlacklistModel::getInstance()->blockPlayerChat(kOther);
    dealer->sendChat(kOther, "blocked");
    dealer->sendChat(modeltest::kUserId, "marker"); // frames arrive in order: the blocked one was handled
    ASSERT_TRUE(recordsReach(2));
    // The two records are "first" and "marker". Had the blocked line been recorded, it would have
    // come second and ended the wait, and this check would fail.
    EXPECT_EQ(ChatRecordModel::getInstance()->getLastChatRecord()->getChatMsg(), "marker");
    EXPECT_EQ(historyRows(), 2u);
    // The old text is still in the label and the opacity is still 0, so the blocked line did not
    // touch the bubble.
    EXPECT_EQ(bubble(otherSeat())->getLabel()->getString(), "first");
    EXPECT_EQ(bubble(otherSeat())->getOpacity(), 0);

    // Chat bubbles switched off in the settings panel: the line is listed, not bubbled.
    BlacklistModel::getInstance()->releasePlayerChat(kOther);
    // The player was released just before, so the switch is the only thing left that can hold the
    // bubble back.
    tapTopButton(GAME_DIALOG_SETTING);
    auto* settings = dialog<GameSettingDialog>(GAME_DIALOG_SETTING);
    ASSERT_TRUE(settings->getIsShow());
    EXPECT_FALSE(chat()->getIsShow());
    // The switch is on, so its on button is the one to tap; the new state must be both shown and
    // stored.
    tap(settings->getChatBtn()->getOnButton());
    EXPECT_FALSE(settings->getChatBtn()->getState());
    EXPECT_FALSE(LocalDataManager::getInstance()->readChatBubblesEnable());
    dealer->sendChat(kOther, "quiet");
    // The third record after "first" and "marker" shows that "quiet" was handled, so an unchanged
    // bubble means that it was held back and is not merely late.
    ASSERT_TRUE(recordsReach(3));
    EXPECT_EQ(historyRows(), 3u);
    EXPECT_EQ(bubble(otherSeat())->getLabel()->getString(), "first");
    EXPECT_EQ(bubble(otherSeat())->getOpacity(), 0);
}

TEST_F(TablePanelsTest, StandUpGreysAtOnceAndSendsOneRequest)
{
    auto* back = dialog<GameBackDialog>(GAME_DIALOG_BACK);
    tapTopButton(GAME_DIALOG_BACK);
    ASSERT_TRUE(back->getIsShow());
    ASSERT_TRUE(back->getStandupEnable());
    tap(back->getStandUpBtn());
    // Checked right after the tap, before waiting for the dealer to receive anything: the entry
    // greys on the tap itself. The icon's 153 is 60 percent of 255.
    EXPECT_FALSE(back->getStandupEnable());
    EXPECT_EQ(back->getStandUpIcon()->getOpacity(), 153);
    EXPECT_TRUE(back->getStandUpDisabledRing()->isVisible());
    EXPECT_EQ(back->getStandUpLabel()->getColor(), engine::Color3B(208, 208, 208));
    EXPECT_FALSE(back->getIsShow());
    ASSERT_TRUE(pumpUntil([&] { return sent(kStandUp) == 1; }, 5s));
    tapTopButton(GAME_DIALOG_BACK); // reopened before any answer: still greyed
    // A greyed entry must ignore the tap altogether: no second request goes out and, unlike after
    // the first tap, the panel stays open.
    tap(back->getStandUpBtn());
    frames(0.3f);
    EXPECT_EQ(sent(kStandUp), 1u);
    EXPECT_TRUE(back->getIsShow());
}

TEST_F(TablePanelsTest, ToLobbyMidHandAsksFirstAndQuitsOnlyWhenConfirmed)
{
    ASSERT_TRUE(startHand());
    // The question is asked only of a user who is playing, so the client itself must have reached
    // that state before the menu is used.
    ASSERT_TRUE(pumpUntil([&] { return PlayerModel::getInstance()->getUser()->getState() == PLAYER_STATE_PLAYING; }));
    auto* back = dialog<GameBackDialog>(GAME_DIALOG_BACK);
    tapTopButton(GAME_DIALOG_BACK);
    tap(back->getLobbyBtn());
    // Gives the notice time to open and be ready for the tap on its OK button.
    frames(0.5f);
    NotificationDialog* notice = screen()->getNotificationDialog();
    ASSERT_TRUE(notice->getIsShow());
    EXPECT_EQ(notice->getType(), NOTICE_FORCE_QUIT_DESK);
    // Until OK is tapped, nothing has been sent and the user is still at the table.
    EXPECT_EQ(sent(kQuit), 0u);
    EXPECT_TRUE(MainGameManager::getInstance()->getInGame());

    tap(notice->getButton(NotificationDialog::OK));
    // Confirming sends one quit request and takes the client out of the game.
    ASSERT_TRUE(pumpUntil([&] { return sent(kQuit) == 1; }, 5s));
    EXPECT_FALSE(MainGameManager::getInstance()->getInGame());
}

} // namespace
