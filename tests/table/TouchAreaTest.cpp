// Every button a player can tap at the table, on the bare table and on each of its dialogs, answers
// where it is drawn and nowhere another one answers.
#include <functional>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "gamedialog/PlayerDialog.h"
#include "gamedialog/PlayerInfoNode.h"
#include "gamescene/MainGameLayer.h"
#include "manager/GameDialogManager.h"
#include "manager/MainGameManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "support/TouchAreas.h"
#include "table/TableFixture.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kLeft = 2001;
constexpr int kRight = 2002;

// Enters a table with three seated players, a gift list and a settled layout, so that each dialog
// has something to draw. The checks compare where buttons are drawn with where they answer, which
// is why positions have to be final before anything is measured.
class TouchAreaTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Seven gifts, with gid 40 to 46 and pictures gift_01.png to gift_07.png, give the gift
        // pages entries to lay out. Their level matches the desk level set below.
        nlohmann::ordered_json gifts = nlohmann::ordered_json::array();
        for (int i = 0; i < 7; ++i) {
            gifts.push_back({{"gid", 40 + i}, {"level", 2}, {"order", i}, {"price", 500}, {"validate", 1},
                             {"imageid", "gift_0" + std::to_string(i + 1) + ".png"}});
        }
        // The configuration is handed over as a response, so no request is needed. Its version is
        // the largest signed 32-bit number.
        ConfigModel::getInstance()->responseLoadConfigs({{"dataversion", 2147483647},
                                                         {"constants", {{"url", nlohmann::ordered_json::object()}}},
                                                         {"data", {{"cfg_gift", gifts}}}});
        GameDeskModel::getInstance()->setLevel(2);
        GameDeskModel::getInstance()->setDeskID(7);
        GameDeskModel::getInstance()->setDeskState(DESK_STATE_IDLE);
        seat(modeltest::kUserId, 0, PLAYER_STATE_SEATED);
        seat(kLeft, 1, PLAYER_STATE_SEATED)->setPlayerName("Winifred");
        seat(kRight, 2, PLAYER_STATE_SEATED)->setPlayerName("Bo");
        PlayerModel::getInstance()->refreshClientSeats();
        enterTable();
        // Centres the layer before the first frame is stepped, so the button areas are measured at
        // their final place.
        LayoutUtil::layoutParentCenter(MainGameManager::getInstance()->getGameLayer());
        step(0.1f);
    }
    void TearDown() override {
        MainGameManager::getInstance()->quit();
        TableFixture::TearDown();
    }
    static BaseDialog* dialog(int id) { return GameDialogManager::getInstance()->getDialog(id); }
    // Collects the buttons under root and reports each fault with the name of the place. The check
    // on hasButtons matters because an empty list has no faults: without it, a dialog that failed
    // to build its buttons would pass.
    static void expectNoFaults(engine::Node* root, const std::string& where, bool hasButtons = true) {
        const std::vector<touchareas::Button> found = touchareas::buttons(root);
        EXPECT_EQ(!found.empty(), hasButtons) << where;
        for (const std::string& fault : touchareas::faults(found)) {
            ADD_FAILURE() << where << ": " << fault;
        }
    }
};

TEST_F(TouchAreaTest, TheTableAndEachOfItsDialogsAnswerWhereTheyAreDrawn)
{
    GameDialogManager* dialogs = GameDialogManager::getInstance();
    // Clears the screen and lets half a second pass, so the first check sees the bare table
    // without a dialog that is still closing.
    dialogs->hideAllDialog();
    step(0.5f);
    expectNoFaults(MainGameManager::getInstance()->getGameLayer(), "the table");

    // One way to open a dialog. The id finds the dialog to check, and open may take several steps.
    // hasButtons defaults to true, so only a dialog without buttons has to say so.
    struct Opening {
        int id;
        const char* name;
        std::function<void()> open;
        bool hasButtons = true;
    };
    const std::vector<Opening> openings = {
        {GAME_DIALOG_PLAYER, "player card", [&] { dialogs->showPlayerDialog(kLeft); }},
        {GAME_DIALOG_PLAYER, "player card's gift page",
         [&] {
             // The gift page lies behind the card's send button, so the card must first open and
             // come to rest before that button is activated.
             dialogs->showPlayerDialog(kLeft);
             step(0.5f);
             static_cast<PlayerDialog*>(dialog(GAME_DIALOG_PLAYER))->getInfoNode()->getSendBtn()->activate();
         }},
        {GAME_DIALOG_PRIVATE_INVITE, "invite", [&] { dialogs->showInviteDialog(true); }},
        {GAME_DIALOG_BACK, "back menu", [&] { dialogs->showOrHide(GAME_DIALOG_BACK); }},
        {GAME_DIALOG_RESULT_DETAIL, "result detail", [&] { dialogs->showOrHide(GAME_DIALOG_RESULT_DETAIL); }},
        // A downward swipe closes it: no button.
        {GAME_DIALOG_CARD_TYPE, "hand types", [&] { dialogs->showOrHide(GAME_DIALOG_CARD_TYPE); }, false},
        {GAME_DIALOG_GIFT, "gift", [&] { dialogs->showOrHide(GAME_DIALOG_GIFT); }},
        {GAME_DIALOG_CHAT, "chat", [&] { dialogs->showOrHide(GAME_DIALOG_CHAT); }},
        {GAME_DIALOG_SETTING, "table settings", [&] { dialogs->showOrHide(GAME_DIALOG_SETTING); }},
        {GAME_DIALOG_STORE, "store", [&] { dialogs->showDialog(GAME_DIALOG_STORE, true); }},
        {GAME_DIALOG_MONTHLY_OFFER, "monthly offer", [&] { dialogs->showDialog(GAME_DIALOG_MONTHLY_OFFER, true); }},
        {GAME_DIALOG_NEW_PACK, "new pack", [&] { dialogs->showDialog(GAME_DIALOG_NEW_PACK, true); }},
        {GAME_DIALOG_ADD_FRIEND_MESSAGE, "friend request", [&] { dialogs->showAddFriendMessage(kLeft); }},
    };
    // Each round starts from an empty table and ends by hiding its dialog. The steps in between
    // let the opening and closing movements finish, since a button measured halfway would be in a
    // passing position.
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        dialogs->hideAllDialog();
        step(0.5f);
        opening.open();
        step(0.6f);
        // Stops the whole test if the dialog did not open, because the button check would
        // otherwise judge a hidden dialog.
        ASSERT_TRUE(dialog(opening.id)->isVisible()) << opening.name;
        expectNoFaults(dialog(opening.id), opening.name, opening.hasButtons);
        dialog(opening.id)->hide();
        step(0.5f);
    }
}

} // namespace
