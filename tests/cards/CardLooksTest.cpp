// The player card, the gift panel and the friend request on a headless table with a stepped clock:
// what they draw, the card's numbers on missing values, and the card faces of the miniature board.
#include <cstdlib>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/ProgressBar.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "gamedialog/AddFriendMessageDialog.h"
#include "gamedialog/GameGiftDialog.h"
#include "gamedialog/GameGiftItem.h"
#include "gamedialog/GameGiftTab.h"
#include "gamedialog/PlayerDialog.h"
#include "gamedialog/PlayerInfoNode.h"
#include "gamedialog/SendGiftNode.h"
#include "gamedialog/SimplePokerNode.h"
#include "hall/BestHandNode.h"
#include "manager/GameDialogManager.h"
#include "model/ConfigModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "net/DynamicImage.h"
#include "table/TableFixture.h"
#include "utils/LayoutUtil.h"

namespace {

// Player ids, not seat numbers: SetUp puts this one in seat 1 and the next in seat 2, while the
// local user takes seat 0.
constexpr int kLeft = 2001;
constexpr int kRight = 2002;
constexpr int kDear = 2000000000;

// Every test starts from the same table: three seated players, eight gifts and an idle desk. The
// left player carries the full profile that the card and the friend request are checked against.
class CardLooksTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        // Prices climb by 500, from 500 for gid 40 to 3500 for gid 46. The level has to match the
        // desk level set below.
        for (int i = 0; i < 7; ++i) {
            rows.push_back({{"gid", 40 + i}, {"level", 2}, {"order", i}, {"price", 500 * (i + 1)},
                            {"imageid", "gift_0" + std::to_string(i + 1) + ".png"}, {"validate", 1}});
        }
        // Twice its price wraps a 32-bit int.
        rows.push_back({{"gid", 60}, {"level", 2}, {"order", 7}, {"price", kDear}, {"imageid", "gift_08.png"},
                        {"validate", 1}});
        // The gifts must be loaded before the table is entered, since the grids are built from
        // them. The url entry is spelled out as an empty object because bare braces would become
        // null in this JSON library.
        ConfigModel::getInstance()->responseLoadConfigs({{"dataversion", 2147483647},
                                                         {"constants", {{"url", nlohmann::ordered_json::object()}}},
                                                         {"data", {{"cfg_gift", rows}}}});
        GameDeskModel::getInstance()->setLevel(2); // the gift grid is fixed when the table is built
        GameDeskModel::getInstance()->setDeskID(7);
        GameDeskModel::getInstance()->setDeskState(DESK_STATE_IDLE);
        seat(modeltest::kUserId, 0, PLAYER_STATE_SEATED);
        Player* left = seat(kLeft, 1, PLAYER_STATE_SEATED, 123456789);
        // Long enough to be cut with dots on both the card and the friend request.
        left->setPlayerName("Winifred Longname-Smythe of the Western Isles");
        left->setIdCode("F2001");
        left->setLevel(12);
        left->setExp(300);
        left->setExpToNext(1200);
        left->setWin(2);
        left->setHand(3);
        left->setFantasy(4);
        left->setBiggestWin(1234567);
        std::vector<Poker> best;
        // Fills as many cards as the node has cells: the first value cycles 0 to 3, the second
        // falls from 14, and the third is the position.
        for (int i = 0; i < BestHandNode::CELL_COUNT; ++i) {
            best.emplace_back(i % 4, 14 - i, i);
        }
        left->setBestHand(best);
        seat(kRight, 2, PLAYER_STATE_SEATED)->setPlayerName("Bo");
        PlayerModel::getInstance()->refreshClientSeats();
        enterTable();
        LayoutUtil::layoutParentCenter(MainGameManager::getInstance()->getGameLayer());
    }
    // Undoes SetUp in reverse: the game quits while the base fixture is still up.
    void TearDown() override {
        MainGameManager::getInstance()->quit();
        TableFixture::TearDown();
    }
    // The cast is unchecked, so the id and T must belong together; a wrong pair is undefined
    // behaviour.
    template <typename T>
    static T* dialog(int id) { return static_cast<T*>(GameDialogManager::getInstance()->getDialog(id)); }
    // QUINTARA_LOOK_DIR names a folder to keep the rendered frames in, to be looked at by eye.
    void keep(const std::string& name) {
        // With the variable unset nothing is rendered. When it is set, a picture that cannot be
        // saved fails the test.
        if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
            EXPECT_TRUE(director->renderToImage().saveToPNG(std::string(folder) + "/" + name));
        }
    }
};

TEST_F(CardLooksTest, TheCardShowsTheProfileAndItsBoard)
{
    GameDialogManager::getInstance()->showPlayerDialog(kLeft);
    step(0.3f);
    auto* card = dialog<PlayerDialog>(GAME_DIALOG_PLAYER);
    PlayerInfoNode* info = card->getInfoNode();
    ASSERT_TRUE(card->isVisible());
    // Two wins in three hands are 66.67 percent, and the fraction is dropped, not rounded.
    EXPECT_EQ(info->getWinLabel()->getString(), "Win:2(66%)");
    EXPECT_EQ(info->getHandsLabel()->getString(), "Hands:3");
    EXPECT_EQ(info->getFantasyLabel()->getString(), "Fantasy:4");
    EXPECT_EQ(info->getBestWinLabel()->getString(), "Biggest win:$1.2M");
    EXPECT_EQ(info->getIdLabel()->getString(), "ID:F2001");
    EXPECT_EQ(info->getLevelLabel()->getString(), "Lv.12");
    EXPECT_EQ(info->getLvBar()->getInfo()->getString(), "300/1200");
    // 300 of 1200 experience points fill a quarter of the bar.
    EXPECT_FLOAT_EQ(info->getLvBar()->getBar()->getPercentage(), 25);
    EXPECT_NE(info->getNameLabel()->getString().find("..."), std::string::npos);
    EXPECT_TRUE(info->getBestHandNode()->isVisible());
    EXPECT_FALSE(info->getNoBestHandLabel()->isVisible());
    EXPECT_FALSE(info->getReportBtn()->isEnabled()); // a built-in avatar
    keep("player_card.png");

    // Runs the button's action directly, without a simulated touch. The gift page then takes the
    // place of the profile within the same dialog.
    info->getSendBtn()->activate();
    step(0.1f);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(card->getSendGiftNode()->isVisible());
    keep("player_card_gifts.png");
}

// The label rate is a truncated integer and the bar keeps its fraction, but both stay within 0 to
// 100 and give 0 when the whole is zero or negative.
TEST_F(CardLooksTest, MissingOrWrongStatisticsGiveZeroToAHundredPercent)
{
    struct Case {
        int64_t part, whole;
        int rate;
        float bar;
    };
    // 30 of 10 would be 300 percent and is held at 100; -5 of 10 is held at 0. The last two pairs
    // need 64-bit arithmetic, as 2147483647 times 100 does not fit in 32 bits. 2000000000 of
    // 2100000000 is 95.238, so the label gets 95.
    for (const Case& c : {Case{45, 150, 30, 30}, Case{2, 3, 66, 66.6666667f}, Case{5, 0, 0, 0}, Case{-5, 10, 0, 0},
                          Case{5, -10, 0, 0}, Case{30, 10, 100, 100},
                          Case{2147483647, 2147483647, 100, 100}, Case{2000000000, 2100000000, 95, 95.2380952f}}) {
        // Names the failing pair, since all cases share the same two checks.
        SCOPED_TRACE(std::to_string(c.part) + "/" + std::to_string(c.whole));
        EXPECT_EQ(PlayerInfoNode::percentOf(c.part, c.whole), c.rate);
        EXPECT_FLOAT_EQ(PlayerInfoNode::barPercent(c.part, c.whole), c.bar);
    }
}

TEST_F(CardLooksTest, TheGiftPanelListsTwoRowsAndFramesTheChoiceOnBothHosts)
{
    // Ample for the 1500 gift tapped below, so the send button can be enabled.
    UserModel::getInstance()->getUser()->setCoin(1000000);
    GameDialogManager::getInstance()->showOrHide(GAME_DIALOG_GIFT);
    step(0.3f);
    auto* gifts = dialog<GameGiftDialog>(GAME_DIALOG_GIFT);
    GameGiftTab* grid = gifts->getSendGiftNode()->getGiftTab();
    // Stops here on a wrong count, because the next line indexes the second row.
    ASSERT_EQ(grid->getItems().size(), 2u);
    GameGiftItem* second = grid->getItems()[1];
    // Five columns to a row: gifts 0 to 4 fill the first, and 5 to 7 take columns 0 to 2 of the
    // second.
    EXPECT_TRUE(second->getButton(2)->isVisible());
    EXPECT_FALSE(second->getButton(3)->isVisible()); // eight gifts: columns 3 and 4 of row 2 are blank
    EXPECT_FALSE(second->getPicture(4)->isVisible());
    EXPECT_EQ(grid->getItems()[0]->getPriceLabel(1)->getString(), "$1K");

    // A tap on a gift goes through the manager to both hosts.
    grid->getItems()[0]->getButton(2)->activate();
    EXPECT_TRUE(grid->getItems()[0]->getSelectFrame()->isVisible());
    // The player card is never opened in this test, yet its grid must already exist and follow the
    // choice.
    GameGiftTab* cardGrid = dialog<PlayerDialog>(GAME_DIALOG_PLAYER)->getSendGiftNode()->getGiftTab();
    EXPECT_EQ(cardGrid->getSelectColumn(), 2);
    EXPECT_TRUE(gifts->getSendGiftNode()->getSendBtn()->isEnabled());
    keep("gift_dialog.png");

    // The dear gift for both players: the product is taken in 64 bits.
    SendGiftNode* panel = gifts->getSendGiftNode();
    // Row 1, column 2, both counted from zero, is index 5 + 2 = 7, the last gift.
    GameDialogManager::getInstance()->setGiftSelect(1, 2);
    // One chip short of 4000000000 must disable the button and the exact sum must enable it.
    // Wrapped to 32 bits the total would be -294967296, which any balance covers, so the first
    // case would fail. The LL suffix keeps the test's own product from overflowing.
    for (const auto& [chips, enabled] : {std::pair<int64_t, bool>{2LL * kDear - 1, false}, {2LL * kDear, true}}) {
        UserModel::getInstance()->getUser()->setCoin(chips);
        // Comes after the new balance, so the selection update works with the current amount.
        GameDialogManager::getInstance()->changeSelectPlayer();
        EXPECT_EQ(panel->getSendBtn()->isEnabled(), enabled) << chips;
    }
}

TEST_F(CardLooksTest, TheFriendRequestNamesTheSenderOrAGuest)
{
    GameDialogManager::getInstance()->showAddFriendMessage(kLeft);
    step(0.6f);
    auto* request = dialog<AddFriendMessageDialog>(GAME_DIALOG_ADD_FRIEND_MESSAGE);
    ASSERT_TRUE(request->isVisible());
    const std::string shown = request->getNameLabel()->getString();
    // Needs a text of at least three characters; a shorter one would make substr throw.
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LE(request->getNameLabel()->getContentSize().width, 200 + 40);
    keep("friend_request.png");
    // The dialog is still open, and no step follows, so the new request must replace the name at
    // once. The id is kept even though no player is found for it.
    GameDialogManager::getInstance()->showAddFriendMessage(31337); // gone from the table
    EXPECT_EQ(request->getNameLabel()->getString(), "Guest");
    EXPECT_EQ(request->getPlayerId(), 31337);
}

} // namespace
