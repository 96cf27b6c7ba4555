/*
 * Plays through the friends page and the conversations opened from it, against a scripted web
 * service. A test logs in with chosen friend records, opens the dialog, taps real buttons, then
 * checks both what shows and which commands the peer received. Replies must be scripted before the
 * tap that asks for them, and their effects appear only after frames have run, so checks made
 * right after a tap see the state before the answer. Pages and rows are looked up again through
 * page and row, because a reload replaces the rows.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/BaseButton.h"
#include "common/CoinNode.h"
#include "common/ProgressBar.h"
#include "engine/ProgressTimer.h"
#include "common/BaseTab.h"
#include "common/HeadIconNode.h"
#include "common/LoadingNode.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "friend/FriendDialog.h"
#include "friend/FriendFixture.h"
#include "friend/FriendsListItem.h"
#include "friend/FriendsListTab.h"
#include "friend/MessageContentItem.h"
#include "friend/MessageContentListTab.h"
#include "friend/MessageDialog.h"
#include "friend/SelectToDeleteBtn.h"
#include "gamedialog/SimplePokerNode.h"
#include "hall/BestHandNode.h"
#include "manager/FriendManager.h"
#include "manager/HallDialogManager.h"
#include "model/FriendModel.h"
#include "model/MessageData.h"
#include "model/MessageModel.h"
#include "model/SingleMsg.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"

namespace friendtest {
namespace {

FriendModel* friendModel()
{
    return FriendModel::getInstance();
}

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FriendsPageTest : public FriendTest {
protected:
    FriendsListTab* page() const { return friends->getFriendsPage(); }
    // Looks the row up anew on each call. A pointer kept by a test is good only until the list is
    // rebuilt.
    FriendsListItem* row(size_t index) const { return page()->getItems().at(index); }

    // The lobby's friends button, then the zoom-in to its end.
    void open()
    {
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_FRIEND);
        settle();
        ASSERT_TRUE(friends->isVisible());
    }

    void loginWithThree()
    {
        // Each friend covers one case: Alice is online and can be sent a gift, Bob is offline, and
        // Cleo has her gift flag off, so her send button starts disabled.
        loginWith(Json::array({friendRow(11, "Alice"), friendRow(22, "Bob", false), friendRow(33, "Cleo", true, false)}));
    }

    // QUINTARA_LOOK_DIR names a folder to keep rendered frames in, to be looked at by eye.
    void keep(const std::string& name)
    {
        if (const char* folder = std::getenv("QUINTARA_LOOK_DIR")) {
            EXPECT_TRUE(director->renderToImage().saveToPNG(std::string(folder) + "/" + name));
        }
    }

    // The ids from top to bottom, so a comparison checks the order as well as the members.
    std::vector<int> rowIds() const
    {
        std::vector<int> ids;
        for (FriendsListItem* item : page()->getItems()) {
            ids.push_back(item->getFriendId());
        }
        return ids;
    }
};

TEST_F(FriendsPageTest, ShowsTheFriendsInReplyOrderWithCountOfflineMarkAndGiftFlag)
{
    loginWithThree();
    open();
    EXPECT_EQ(friends->getSelectedIndex(), FRIEND_TAB_FRIENDS);
    EXPECT_EQ(rowIds(), (std::vector<int>{11, 22, 33}));
    // The 50 is CAPACITY, which loginWith puts into the scripted user record.
    EXPECT_EQ(page()->getCountLabel()->getString(), "3 / 50 friends");
    EXPECT_EQ(row(0)->getNameLabel()->getString(), "Alice");
    EXPECT_EQ(row(0)->getCoinNode()->getLabel()->getString(), "$1,234,567");
    EXPECT_FALSE(row(0)->getOfflineMark()->isVisible());
    EXPECT_TRUE(row(1)->getOfflineMark()->isVisible());
    EXPECT_TRUE(row(0)->getSendButton()->isEnabled());
    EXPECT_FALSE(row(2)->getSendButton()->isEnabled());
    // Tabs: the chosen one shows its selected picture instead of its button.
    for (int i = 0; i < FriendDialog::TAB_COUNT; ++i) {
        EXPECT_EQ(friends->getTabs()[i]->getMenuItem()->isVisible(), i != FRIEND_TAB_FRIENDS) << i;
    }
}

TEST_F(FriendsPageTest, CountTextIsSingularForNoneAndOne)
{
    loginWith(Json::array());
    EXPECT_EQ(page()->getCountLabel()->getString(), "0 / 50 friend");
    // Each step differs from the one before, so the label has to change every time, and the last
    // one goes back down to an empty list.
    const std::pair<int, const char*> cases[] = {{1, "1 / 50 friend"}, {2, "2 / 50 friends"}, {0, "0 / 50 friend"}};
    for (const auto& [count, expected] : cases) {
        Json rows = Json::array();
        for (int i = 0; i < count; ++i) {
            rows.push_back(friendRow(100 + i, "F" + std::to_string(i)));
        }
        webPeer().setResult("Social", "loadFriend", rows);
        friendModel()->loadFriend();
        // The values are copied into new captures because C++17 lambdas cannot capture structured
        // bindings.
        ASSERT_TRUE(framesUntil([this, count = count] { return int(page()->getItems().size()) == count &&
                                                                 !sentArguments("loadFriend").empty(); }));
        ASSERT_TRUE(framesUntil([this, expected = expected] { return page()->getCountLabel()->getString() == expected; }))
            << expected;
        // Forgets this round's loadFriend, so the next round's wait needs a request of its own.
        webPeer().clearReceived();
    }
}

TEST_F(FriendsPageTest, ExpandedRowShowsStatisticsAndBestHandOrItsAbsence)
{
    Json withHand = friendRow(11, "Alice");
    Json cards = Json::array();
    // Thirteen pairs in one flat list of 26 numbers: the first of each pair runs through 0 to 3,
    // the second from 2 to 14.
    for (int i = 0; i < 13; ++i) {
        cards.push_back(i % 4);
        cards.push_back(2 + i);
    }
    withHand["besthand"] = cards;
    Json noHands = friendRow(22, "Bob");
    // Five wins in no hands would divide by zero; the row has to show 0% and still name the wins.
    noHands["hand"] = 0;
    noHands["win"] = 5;
    loginWith(Json::array({withHand, noHands}));
    open();
    FriendsListItem* first = row(0);
    tap(first);
    ASSERT_TRUE(first->isDetail());
    EXPECT_EQ(first->getContentSize().height, FriendsListItem::DETAIL_HEIGHT);
    EXPECT_FALSE(first->getSendButton()->isVisible());
    EXPECT_TRUE(first->getIdLabel()->isVisible());
    EXPECT_EQ(first->getIdLabel()->getString(), "ID:ID11");
    EXPECT_EQ(first->getLevelLabel()->getString(), "Lv.7");
    EXPECT_EQ(first->getExpBar()->getInfo()->getString(), "350/1000");
    EXPECT_EQ(first->getHandsLabel()->getString(), "Hands:30");
    // 12 wins x 100 / 30 hands = 40.
    EXPECT_EQ(first->getWinLabel()->getString(), "Win:12(40%)");
    EXPECT_EQ(first->getFantasyLabel()->getString(), "Fantasy:2");
    EXPECT_EQ(first->getBiggestWinLabel()->getString(), "Biggest win:$25K");
    EXPECT_TRUE(first->getBestHandNode()->isVisible());
    EXPECT_FALSE(first->getNoBestHandLabel()->isVisible());
    settle();
    keep("friends-page-expanded.png");

    // Expanding the second collapses the first.
    tap(row(1));
    EXPECT_FALSE(first->isDetail());
    ASSERT_TRUE(row(1)->isDetail());
    EXPECT_EQ(row(1)->getWinLabel()->getString(), "Win:5(0%)");
    EXPECT_FALSE(row(1)->getBestHandNode()->isVisible());
    EXPECT_TRUE(row(1)->getNoBestHandLabel()->isVisible());
}

struct StatisticsCase {
    const char* name;
    int exp;
    int toNext;
    int wins;
    int hands;
    // The expected fill of the experience bar in percent, 0 to 100.
    float bar;
    const char* winLine;
};

class StatisticsTest : public FriendsPageTest, public ::testing::WithParamInterface<StatisticsCase> {};

// The rows are checked without opening the dialog, since their texts are already filled in by the
// login.
TEST_P(StatisticsTest, ExperienceBarAndWinRateStayWithinZeroToHundred)
{
    const StatisticsCase& c = GetParam();
    Json row = friendRow(11, "Alice");
    row["exp"] = c.exp;
    row["exp2next"] = c.toNext;
    row["win"] = c.wins;
    row["hand"] = c.hands;
    loginWith(Json::array({row}));
    FriendsListItem* item = page()->getItems().at(0);
    EXPECT_FLOAT_EQ(item->getExpBar()->getBar()->getPercentage(), c.bar);
    EXPECT_EQ(item->getWinLabel()->getString(), c.winLine);
}

// Each row takes one limit. With nothing left to the next level the bar is 0 rather than a
// division by zero. 1500 of 1000 would be 150% and 40 wins in 30 hands 133%, and both stop at 100.
// The huge counts give 200000000000 / 2100000000 = 95.2, cut to 95.
INSTANTIATE_TEST_SUITE_P(
    Records, StatisticsTest,
    ::testing::Values(StatisticsCase{"Plain", 350, 1000, 12, 30, 35, "Win:12(40%)"},
                      StatisticsCase{"NothingToNextLevel", 350, 0, 0, 0, 0, "Win:0(0%)"},
                      StatisticsCase{"PastTheNextLevel", 1500, 1000, 40, 30, 100, "Win:40(100%)"},
                      // wins x 100 overflows 32 bits.
                      StatisticsCase{"HugeCounts", 2000000000, 2000000000, 2000000000, 2100000000, 100,
                                     "Win:2000000000(95%)"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FriendsPageTest, ExpandingKeepsTheRowsAboveInPlaceOnScreen)
{
    // Fourteen rows make the list longer than its view, so there is room to scroll.
    Json rows = Json::array();
    for (int i = 0; i < 14; ++i) {
        rows.push_back(friendRow(100 + i, "Friend " + std::to_string(i)));
    }
    loginWith(rows);
    open();
    // The smallest offset shows the top of the list, and adding four row heights scrolls four rows
    // down.
    engine::TableView* table = page()->getTableView();
    // Scrolled so that rows 4 to 9 are in view.
    table->setContentOffset(table->minContainerOffset() + engine::Vec2(0, 4 * FriendsListItem::HEIGHT));
    // Row 5 sits directly above the row that will grow. Its place on screen is noted first and
    // must be the same after expanding and after collapsing, so the extra height may only push the
    // rows below.
    const engine::Vec2 above = worldCentre(row(5));
    tap(row(6));
    ASSERT_TRUE(row(6)->isDetail());
    EXPECT_EQ(worldCentre(row(5)), above);
    tap(row(6));
    EXPECT_FALSE(row(6)->isDetail());
    EXPECT_EQ(worldCentre(row(5)), above);
}

struct GiftCase {
    const char* name;
    // What the server answers to sendGift; an errorcode of 0 means the gift was taken.
    Json reply;
    // Whether the send button can be pressed again after the reply: not after a sent gift, but
    // still after a refused one.
    bool enabledAfter;
};

class SendGiftTest : public FriendsPageTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(SendGiftTest, SendShowsTheSpinnerAndTheOutcome)
{
    loginWithThree();
    webPeer().setResult("Social", "sendGift", GetParam().reply);
    open();
    FriendsListItem* alice = row(0);
    tap(alice->getSendButton());
    // The button menu took the touch: the row does not expand.
    EXPECT_FALSE(alice->isDetail());
    // The spinner replaces the button at once, before any frame has run, so a second tap cannot
    // send the gift twice.
    EXPECT_FALSE(alice->getSendButton()->isVisible());
    EXPECT_TRUE(alice->getLoadingNode()->isVisible());
    ASSERT_TRUE(framesUntil([alice] { return !alice->getLoadingNode()->isVisible(); }));
    // One entry in the vector means exactly one command was sent, with Alice's id as its argument.
    EXPECT_EQ(sentArguments("sendGift"), (std::vector<Json>{{{"touid", 11}}}));
    EXPECT_TRUE(alice->getSendButton()->isVisible());
    EXPECT_EQ(alice->getSendButton()->isEnabled(), GetParam().enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(Replies, SendGiftTest,
                         ::testing::Values(GiftCase{"Sent", {{"errorcode", 0}}, false},
                                           GiftCase{"Refused", {{"errorcode", 3}}, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FriendsPageTest, DeleteModeSendsOneRequestWithTheTickedIdsInListOrder)
{
    loginWithThree();
    open();
    tap(page()->getEditButton());
    ASSERT_TRUE(page()->isDeleteMode());
    EXPECT_FALSE(page()->getEditButton()->isVisible());
    EXPECT_TRUE(page()->getCancelButton()->isVisible());
    // Nothing is ticked yet, and Delete stays disabled until something is.
    EXPECT_FALSE(page()->getDeleteButton()->isEnabled());
    for (FriendsListItem* item : page()->getItems()) {
        EXPECT_TRUE(item->getSelectBox()->isVisible());
        EXPECT_FALSE(item->getSelectBox()->isSelected());
        EXPECT_FALSE(item->getSendButton()->isVisible());
        EXPECT_FALSE(item->getWriteButton()->isVisible());
    }
    // Rows do not expand in delete mode.
    tap(row(1));
    EXPECT_FALSE(row(1)->isDetail());

    // Row 2 is ticked, unticked and ticked again before row 0. Delete has to follow the number of
    // ticks, and the ids must still go out as 11, 33, in list order and not in the order of the
    // taps.
    tap(row(2)->getSelectBox());
    EXPECT_TRUE(page()->getDeleteButton()->isEnabled());
    tap(row(2)->getSelectBox());
    EXPECT_FALSE(page()->getDeleteButton()->isEnabled());
    tap(row(2)->getSelectBox());
    tap(row(0)->getSelectBox());
    ASSERT_TRUE(page()->getDeleteButton()->isEnabled());

    // Both replies are set before the tap, because a successful deletion is followed by a reload
    // of the list, which must now hold Bob alone.
    webPeer().setResult("Social", "deleteFriend", {{"errorcode", 0}});
    webPeer().setResult("Social", "loadFriend", Json::array({friendRow(22, "Bob", false)}));
    tap(page()->getDeleteButton());
    // The page leaves delete mode as soon as the button is tapped, without waiting for the server.
    EXPECT_FALSE(page()->isDeleteMode());
    EXPECT_TRUE(page()->getEditButton()->isVisible());
    ASSERT_TRUE(framesUntil([this] { return page()->getItems().size() == 1; }));
    EXPECT_EQ(sentArguments("deleteFriend"), (std::vector<Json>{{{"userids", {11, 33}}}}));
    EXPECT_EQ(rowIds(), std::vector<int>{22});
}

// Counts how often each picture is in use before and after several rebuilds. Equal counts mean the
// dropped rows gave back what they had requested.
TEST_F(FriendsPageTest, RebuildsLeaveNoPictureRecordsOfTheRowsTheyDropped)
{
    namespace en = TextureConstants::image::en;
    loginWithThree();
    open();
    ResourceManager* resources = ResourceManager::getInstance();
    const std::vector<std::string> pictures = {en::poker::POKER_BG, en::poker::SHADOW, en::gamescene::POKER_FRAME_SMALL,
                                               en::hallscene::friends::NOT_ONLINE, en::poker::RED_02};
    const auto counts = [&] {
        std::vector<int> all;
        for (const std::string& picture : pictures) {
            all.push_back(resources->getTextureUseCount(picture));
        }
        return all;
    };
    const std::vector<int> shown = counts();
    // Guards against an empty comparison: the three rows must already use the card background for
    // each cell of their best hands, though these friends have none to show.
    ASSERT_GE(shown.at(0), 3 * BestHandNode::CELL_COUNT);
    // Several rebuilds, so that even a small leftover per rebuild adds up to a clear difference.
    // The frame after each one gives the engine a chance to release the old rows before the
    // counting.
    for (int rebuild = 0; rebuild < 4; ++rebuild) {
        friends->refreshListTab(FRIEND_TAB_FRIENDS);
        frame();
    }
    EXPECT_EQ(counts(), shown);
    // Fetched after the rebuilds, so this card belongs to a new row that may have been given the
    // address of a deleted one.
    const SimplePokerNode* card = row(0)->getBestHandNode()->getPokerNode(0);
    ASSERT_NE(resources->getResourceHolder(card), nullptr);
    EXPECT_EQ(resources->getResourceHolder(card)->getTextures().size(), 4u)
        << "a new card holds its own four requests, none of a dead node at its address";
}

TEST_F(FriendsPageTest, EditCollapsesTheOpenRowAndARebuildLeavesDeleteMode)
{
    loginWithThree();
    open();
    tap(row(0));
    ASSERT_TRUE(row(0)->isDetail());
    // Edit must close the expanded row, since rows in delete mode show a tick box and do not
    // expand.
    tap(page()->getEditButton());
    EXPECT_FALSE(row(0)->isDetail());
    tap(row(0)->getSelectBox());
    ASSERT_TRUE(row(0)->getSelectBox()->isSelected());

    // The rebuild happens with a row ticked. Neither the mode nor the tick may survive it, or a
    // later Delete could act on a choice made in the old list.
    friends->refreshListTab(FRIEND_TAB_FRIENDS);
    EXPECT_FALSE(page()->isDeleteMode());
    for (FriendsListItem* item : page()->getItems()) {
        EXPECT_FALSE(item->getSelectBox()->isVisible());
        EXPECT_FALSE(item->isSelectDelete());
        EXPECT_TRUE(item->getSendButton()->isVisible());
    }
    // Cancel leaves it too, with nothing sent.
    tap(page()->getEditButton());
    tap(row(1)->getSelectBox());
    tap(page()->getCancelButton());
    EXPECT_FALSE(page()->isDeleteMode());
    EXPECT_FALSE(row(1)->getSelectBox()->isVisible());
    EXPECT_TRUE(sentArguments("deleteFriend").empty());
}

class ConversationTest : public FriendsPageTest {
protected:
    // Goes through the friends page and the row's write button, as a player would. The friends
    // dialog stays open underneath, which the back key test depends on.
    void openConversationWithAlice()
    {
        loginWithThree();
        open();
        tap(row(0)->getWriteButton());
        settle();
        ASSERT_TRUE(HallDialogManager::getInstance()->isVisible(HALL_DIALOG_MESSAGE));
        ASSERT_EQ(messages->getMode(), MESSAGE_DIALOG_CONVERSATION);
    }

    // Each conversation has its own file, named after the friend's id inside the user's folder, as
    // in Messages/4242/11 for Alice.
    static std::string fileOf(int uid)
    {
        return userFolder() + "/" + std::to_string(uid);
    }
};

TEST_F(ConversationTest, WriteOpensTheConversationAndOkSendsTheTrimmedLine)
{
    openConversationWithAlice();
    EXPECT_EQ(messages->getTitleLabel()->getString(), "Alice");
    EXPECT_TRUE(messages->getEditBox()->isVisible());
    EXPECT_TRUE(messages->getOkButton()->isVisible());
    EXPECT_TRUE(messages->getHeadIcon()->isVisible());
    EXPECT_FALSE(messages->getSystemHead()->isVisible());
    EXPECT_EQ(messages->getCounterLabel()->getString(), "Message [0/30]");

    // Follows one line all the way: typed with spaces around it, sent without them, taken by the
    // server, then shown under the user's name and stored on disk.
    webPeer().setResult("Social", "sendMessage", {{"errorcode", 0}});
    messages->getEditBox()->setText("  hi  ");
    tap(messages->getOkButton());
    // The box is emptied on sending, before the answer is known.
    EXPECT_EQ(messages->getEditBox()->getText(), "");
    // Shown only once the server took it.
    EXPECT_EQ(messages->getContentList()->itemsNum(), 0);
    ASSERT_TRUE(framesUntil([this] { return messages->getContentList()->itemsNum() == 1; }));
    EXPECT_EQ(sentArguments("sendMessage"), (std::vector<Json>{{{"touid", 11}, {"message", "hi"}}}));
    MessageContentItem* line = messages->getContentList()->getItems()[0];
    EXPECT_EQ(line->getTextLabel()->getString(), "Me : hi");
    EXPECT_EQ(line->getTextLabel()->getColor(), engine::Color3B(0x3F, 0x89, 0x19));
    EXPECT_EQ(messages->getCounterLabel()->getString(), "Message [1/30]");
    // The file appears only once the server has accepted the line. Reading it back with the
    // model's own parser checks the stored format too.
    ASSERT_TRUE(std::filesystem::exists(fileOf(11)));
    EXPECT_EQ(MessageModel::parseMsgFile(readBytes(fileOf(11))).at(0).at("msg_content"), "hi");
}

TEST_F(ConversationTest, BlankTextIsNotSentAndARefusedLineComesBackIntoTheBox)
{
    openConversationWithAlice();
    messages->getEditBox()->setText("   ");
    tap(messages->getOkButton());
    // Blank text is left in the box as typed, and no command goes out; the count of one
    // sendMessage below confirms it.
    EXPECT_EQ(messages->getEditBox()->getText(), "   ");

    webPeer().setResult("Social", "sendMessage", {{"errorcode", 5}});
    messages->getEditBox()->setText("hello there");
    tap(messages->getOkButton());
    EXPECT_EQ(messages->getEditBox()->getText(), "");
    // The refused line returns as it was written, so the player can try again without typing it
    // anew.
    ASSERT_TRUE(framesUntil([this] { return messages->getEditBox()->getText() == "hello there"; }));
    EXPECT_EQ(sentArguments("sendMessage").size(), 1u);
    EXPECT_EQ(messages->getContentList()->itemsNum(), 0);
    // A refused line must leave no trace: it is neither in the list nor in the stored
    // conversation.
    EXPECT_FALSE(std::filesystem::exists(fileOf(11)));
}

TEST_F(ConversationTest, AFailureForAnotherFriendLeavesThisBoxAlone)
{
    openConversationWithAlice();
    // Switches the open dialog to Bob and then calls the failure handler directly, as if Alice's
    // reply came in late. Her text must not land in Bob's box, while a failure for Bob himself
    // still fills it.
    messages->setData(MESSAGE_DIALOG_CONVERSATION, 22);
    messages->sendMessagesFailed(11, "for alice");
    EXPECT_EQ(messages->getEditBox()->getText(), "");
    messages->sendMessagesFailed(22, "for bob");
    EXPECT_EQ(messages->getEditBox()->getText(), "for bob");
}

TEST_F(ConversationTest, FriendRemovedWhileOpenClosesItAndTheNextOpeningShowsNormally)
{
    openConversationWithAlice();
    // The reloaded list no longer holds Alice, whose conversation is on screen.
    webPeer().setResult("Social", "loadFriend", Json::array({friendRow(22, "Bob", false)}));
    friendModel()->loadFriend();
    ASSERT_TRUE(framesUntil([this] { return !messages->isVisible(); }));
    EXPECT_FALSE(messages->getIsShow());

    // Opening on someone who is no friend closes at once, still zooming in.
    FriendManager::getInstance()->showWriteMessageDialog(MESSAGE_DIALOG_CONVERSATION, 11);
    // Checked without running a frame: the dialog has to be closed and its opening animation
    // stopped inside the call itself.
    EXPECT_FALSE(messages->isVisible());
    EXPECT_FALSE(messages->isShowing());
    FriendManager::getInstance()->showWriteMessageDialog(MESSAGE_DIALOG_CONVERSATION, 22);
    EXPECT_TRUE(messages->isVisible());
    // Runs the new opening to its end. A leftover from the stopped one, such as a pending hide,
    // would make the dialog vanish here, which is why visibility is checked again afterwards.
    settle();
    EXPECT_TRUE(messages->isVisible());
    EXPECT_EQ(messages->getTitleLabel()->getString(), "Bob");
}

TEST_F(ConversationTest, BackKeyClosesTheMessageDialogAndLeavesTheFriendsDialogOpen)
{
    openConversationWithAlice();
    // One press closes only the dialog on top. Settling before the second press lets the message
    // dialog finish hiding, so that press reaches the friends dialog.
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    settle();
    EXPECT_FALSE(messages->isVisible());
    EXPECT_TRUE(friends->isVisible());
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    settle();
    EXPECT_FALSE(friends->isVisible());
}

} // namespace
} // namespace friendtest
