/*
 * Drives the messages, gifts and search pages of the friend dialog the way a user would, by
 * tapping buttons and typing text. A test logs in with scripted replies, opens the wanted tab, may
 * set the reply for the next request and then taps. Effects of a tap are checked at once where
 * possible, while those that need the server are awaited with framesUntil. The arguments the fake
 * server received are then compared as whole lists, so a request sent twice fails a test as surely
 * as a missing one.
 */
#include <filesystem>

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/LoadingNode.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "friend/FriendDialog.h"
#include "friend/FriendFixture.h"
#include "friend/GiftsListItem.h"
#include "friend/GiftsListTab.h"
#include "friend/MessageDialog.h"
#include "friend/MessageListItem.h"
#include "friend/MessageListTab.h"
#include "friend/SearchListItem.h"
#include "friend/SearchListTab.h"
#include "friend/SearchLoading.h"
#include "friend/SelectToDeleteBtn.h"
#include "friend/SystemMessageItem.h"
#include "manager/HallDialogManager.h"
#include "model/AllNoFinishHandResult.h"
#include "model/FriendModel.h"
#include "model/MessageModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "utils/LocalDataManager.h"

namespace friendtest {
namespace {

Json request(int uid, const std::string& name)
{
    return {{"userid", uid}, {"name", name}, {"icon", 1}, {"facebookid", ""}, {"requesttime", 1700000000}};
}

// The tests use type 2 for a line from a friend, which ends up in a conversation row, and type 1
// for a system message, which goes to the system item instead.
Json line(int from, const std::string& text, int type = 2)
{
    return {{"fromuid", from}, {"sendtime", 1700000000}, {"message", text}, {"type", type}};
}

// The gift carries its own sender name, "G" plus the uid. It differs from the name in the friend
// list, so a row title of "G11" shows that the name came from the gift and not from Alice's friend
// entry.
Json gift(int type, int uid, int64_t coins)
{
    return {{"type", type}, {"fromuid", uid},  {"giftcoin", coins}, {"name", "G" + std::to_string(uid)},
            {"sendtime", 1700000000}, {"icon", 1}, {"facebookid", ""}};
}

Json unfinishedHand()
{
    return {{"time", 1700000100},
            {"mode", 1},
            {"users", Json::array({{{"userid", USER_ID}, {"name", "Me"}, {"inFantasy", 0}, {"score", 3},
                                    {"winChip", "300"}}})}};
}

class PagesTest : public FriendTest {
protected:
    // The tab is tapped only when the dialog did not already open on it. The final ASSERT ends
    // just this helper, not the calling test.
    void open(int tab)
    {
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_FRIEND);
        settle();
        if (friends->getSelectedIndex() != tab) {
            tap(friends->getTabs()[tab]->getMenuItem());
        }
        ASSERT_EQ(friends->getSelectedIndex(), tab);
    }
};

// ---- messages ----

class MessagesPageTest : public PagesTest {
protected:
    MessageListTab* page() const { return friends->getMessagePage(); }
    // The row is looked up anew on each call, so after a rebuild or a deletion the same index can
    // give a different item. A missing row makes at() throw instead of reading past the end.
    MessageListItem* row(size_t i) const { return page()->getItems().at(i); }

    // Gives six rows in a known layout that the tests below index by number: requests at 0 and 1,
    // the hand result at 2 and conversations from 3 to 5. The two system messages get no row of
    // their own.
    void loginWithEverything()
    {
        loginWith(Json::array({friendRow(11, "Alice"), friendRow(22, "Bob"), friendRow(33, "Cleo")}),
                  {{"loadFriendRequest", Json::array({request(51, "Quinn"), request(52, "Rosa")})},
                   {"loadHandResult", Json::array({unfinishedHand()})},
                   {"loadMessage", Json::array({line(11, "hi"), line(22, "yo"), line(33, "hey"), line(901, "old news", 1),
                                                line(902, "Weekend bonus", 1)})}});
    }

    // Reduces each row to its kind and uid so that a whole page can be compared in one step. A
    // hand-result row belongs to no user and reports uid 0.
    std::vector<std::pair<int, int>> rows() const
    {
        std::vector<std::pair<int, int>> kinds;
        for (MessageListItem* item : page()->getItems()) {
            kinds.emplace_back(item->getType(), item->getUid());
        }
        return kinds;
    }
};

TEST_F(MessagesPageTest, ListsRequestsResultsAndConversationsAndShowingMarksThemRead)
{
    loginWithEverything();
    // Must hold before the page opens, otherwise the check for no new messages further down would
    // prove nothing.
    ASSERT_TRUE(MessageModel::getInstance()->hasNewMsg());
    open(FRIEND_TAB_MESSAGES);
    const std::vector<std::pair<int, int>> expected = {
        {MESSAGE_ITEM_FRIEND_REQUEST, 51}, {MESSAGE_ITEM_FRIEND_REQUEST, 52}, {MESSAGE_ITEM_HAND_RESULT, 0},
        {MESSAGE_ITEM_CONVERSATION, 11},   {MESSAGE_ITEM_CONVERSATION, 22},   {MESSAGE_ITEM_CONVERSATION, 33}};
    // Only the part from index 3 on is sorted, so the order of the requests and the hand result
    // before it is still checked exactly.
    std::vector<std::pair<int, int>> shown = rows();
    // Conversations come in the model's order; which of them is first is the model's business.
    std::sort(shown.begin() + 3, shown.end());
    EXPECT_EQ(shown, expected);
    // Two requests, one hand result and three conversations make 6; the system messages are not
    // counted.
    EXPECT_EQ(page()->getCountLabel()->getString(), "6 messages");
    EXPECT_TRUE(page()->getSystemItem()->isVisible());
    // Of the two system messages the item shows the later one in the reply, 902. Even so, both
    // count as viewed once the page is shown.
    EXPECT_EQ(page()->getSystemItem()->getTextLabel()->getString(), "Weekend bonus");
    EXPECT_EQ(row(0)->getTextLabel()->getString(), "Quinn wants to be your friend!");
    // The row keeps its new mark although the model already treats the request as read. Answering
    // the request is what removes it, as the accept and refuse test shows.
    EXPECT_TRUE(row(0)->getNewMark()->isVisible());
    // The table gives up 125 in height while the system item is visible and 49 when it is hidden,
    // so the item accounts for 76.
    EXPECT_EQ(page()->getTableView()->getViewSize().height, page()->getContentSize().height - 125);

    // Shown: everything is read, and the viewed system messages are stored.
    EXPECT_FALSE(MessageModel::getInstance()->hasNewMsg());
    EXPECT_FALSE(FriendModel::getInstance()->hasNewAddFriend());
    EXPECT_TRUE(LocalDataManager::getInstance()->isSysMsgViewed(901));
    EXPECT_TRUE(LocalDataManager::getInstance()->isSysMsgViewed(902));
}

TEST_F(MessagesPageTest, NothingToShowLeavesTheTableUpToTheHeader)
{
    loginWith(Json::array());
    open(FRIEND_TAB_MESSAGES);
    EXPECT_TRUE(page()->getItems().empty());
    EXPECT_FALSE(page()->getSystemItem()->isVisible());
    EXPECT_EQ(page()->getCountLabel()->getString(), "0 message");
    EXPECT_EQ(page()->getTableView()->getViewSize().height, page()->getContentSize().height - 49);
}

TEST_F(MessagesPageTest, AcceptAndRefuseAnswerTheRequestAndDisableBoth)
{
    loginWithEverything();
    open(FRIEND_TAB_MESSAGES);
    webPeer().setResult("Social", "agreeFriend", {{"errorcode", 0}});
    tap(row(0)->getAcceptButton());
    tap(row(1)->getRefuseButton());
    // Either answer settles the request, so both buttons go off whichever one was tapped. This is
    // checked before waiting for the requests to reach the server.
    for (size_t i : {0u, 1u}) {
        EXPECT_FALSE(row(i)->getAcceptButton()->isEnabled()) << i;
        EXPECT_FALSE(row(i)->getRefuseButton()->isEnabled()) << i;
        EXPECT_FALSE(row(i)->getNewMark()->isVisible()) << i;
    }
    // The refusal was tapped last, so the test waits for that one before comparing both requests.
    ASSERT_TRUE(framesUntil([] { return !sentArguments("refuseFriend").empty(); }));
    EXPECT_EQ(sentArguments("agreeFriend"), (std::vector<Json>{{{"fromuid", 51}}}));
    EXPECT_EQ(sentArguments("refuseFriend"), (std::vector<Json>{{{"fromuid", 52}}}));
}

TEST_F(MessagesPageTest, ReplyAndCheckOpenTheMessageDialogInTheirModes)
{
    loginWithEverything();
    open(FRIEND_TAB_MESSAGES);
    tap(row(2)->getCheckButton());
    settle();
    EXPECT_EQ(messages->getMode(), MESSAGE_DIALOG_HAND_RESULT);
    // The same dialog object serves all three modes, so it is hidden before the next button is
    // tapped.
    messages->hideImmediately();
    tap(page()->getSystemItem()->getCheckButton());
    settle();
    EXPECT_EQ(messages->getMode(), MESSAGE_DIALOG_SYSTEM);
    messages->hideImmediately();
    tap(row(3)->getReplyButton());
    settle();
    EXPECT_EQ(messages->getMode(), MESSAGE_DIALOG_CONVERSATION);
    // Which friend stands first among the conversations is left open, so the expected id is read
    // from the row and not written as a constant.
    EXPECT_EQ(messages->getFriendId(), row(3)->getUid());
}

TEST_F(MessagesPageTest, DeletingTheUnfinishedRowRemovesItsFileAndALoginDoesNotBringItBack)
{
    loginWithEverything();
    const std::string results = userFolder() + "/0";
    // The file has to exist here, or finding it gone after the deletion would say nothing.
    ASSERT_TRUE(std::filesystem::exists(results));
    open(FRIEND_TAB_MESSAGES);
    tap(page()->getEditButton());
    // Edit mode starts with nothing selected, so there is nothing to delete yet; the first
    // selected box enables the button.
    EXPECT_FALSE(page()->getDeleteButton()->isEnabled());
    EXPECT_FALSE(row(2)->getCheckButton()->isVisible());
    tap(row(2)->getSelectBox());
    EXPECT_TRUE(page()->getDeleteButton()->isEnabled());
    tap(row(0)->getSelectBox());
    tap(page()->getDeleteButton());
    EXPECT_FALSE(page()->isDeleteMode());
    // Six rows less the two selected leave four. Request 52 moves up from index 1 to index 0.
    EXPECT_EQ(page()->getItems().size(), 4u);
    EXPECT_EQ(row(0)->getUid(), 52);
    EXPECT_TRUE(MessageModel::getInstance()->getNoFinishHandResult()->getNoFinishHandResults().empty());
    EXPECT_FALSE(std::filesystem::exists(results));
    // The unanswered request was refused on the server first.
    ASSERT_TRUE(framesUntil([] { return !sentArguments("refuseFriend").empty(); }));
    EXPECT_EQ(sentArguments("refuseFriend"), (std::vector<Json>{{{"fromuid", 51}}}));

    // The server reports a result once; what comes back could only come from the file.
    loginWith(Json::array({friendRow(11, "Alice")}), {{"loadHandResult", Json::array()}});
    EXPECT_TRUE(MessageModel::getInstance()->getNoFinishHandResult()->getNoFinishHandResults().empty());
    for (MessageListItem* item : friends->getMessagePage()->getItems()) {
        EXPECT_NE(item->getType(), MESSAGE_ITEM_HAND_RESULT);
    }
}

// ---- gifts ----

class GiftsPageTest : public PagesTest {
protected:
    GiftsListTab* page() const { return friends->getGiftsPage(); }
    GiftsListItem* row(size_t i) const { return page()->getItems().at(i); }
};

TEST_F(GiftsPageTest, OpenSetsTheChipsToTheNewTotalWithTheCoinSound)
{
    loginWith(Json::array({friendRow(11, "Alice"), friendRow(22, "Bob", true, false)}),
              {{"loadGift", Json::array({gift(2, 11, 500), gift(2, 22, 700), gift(1, 11, 900), gift(2, 77, 100)})}});
    open(FRIEND_TAB_GIFTS);
    EXPECT_EQ(page()->getCountLabel()->getString(), "4 gifts");
    EXPECT_EQ(row(0)->getTitleLabel()->getString(), "G11 sent you a gift!");
    // Send back only for a type-2 gift from a friend whose gift flag is set.
    EXPECT_TRUE(row(0)->getSendBackButton()->isEnabled());
    // Each of these rows fails a different condition: Bob's friend entry has the flag off, row 2
    // is a type-1 gift, and 77 is not in the friend list.
    EXPECT_FALSE(row(1)->getSendBackButton()->isEnabled());
    EXPECT_FALSE(row(2)->getSendBackButton()->isEnabled());
    EXPECT_FALSE(row(3)->getSendBackButton()->isEnabled());
    EXPECT_FALSE(row(1)->getAmountLabel()->isVisible());

    // The old amount is chosen so that adding and replacing give different results: 1000 plus the
    // gift of 700 would be 1700, while the reply's total is 12345.
    UserModel::getInstance()->getUser()->setCoin(1000);
    webPeer().setResult("Social", "receiveGift", {{"errorcode", 0}, {"allcoin", 12345}});
    tap(row(1)->getOpenButton());
    EXPECT_FALSE(row(1)->getOpenButton()->isVisible());
    EXPECT_TRUE(row(1)->getOpenLoading()->isVisible());
    ASSERT_TRUE(framesUntil([this] { return !row(1)->getOpenLoading()->isVisible(); }));
    EXPECT_EQ(sentArguments("receiveGift"), (std::vector<Json>{{{"fromuid", 22}}}));
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), 12345);
    EXPECT_TRUE(row(1)->getAmountLabel()->isVisible());
    // The label shows the size of this gift, not the new total.
    EXPECT_EQ(row(1)->getAmountLabel()->getString(), "$700");
    EXPECT_EQ(coinSounds(), 1);
}

TEST_F(GiftsPageTest, TwoGiftsFromOneSenderOpenOneAfterTheOther)
{
    loginWith(Json::array({friendRow(11, "Alice")}), {{"loadGift", Json::array({gift(2, 11, 500), gift(1, 11, 900)})}});
    open(FRIEND_TAB_GIFTS);
    EXPECT_EQ(page()->getCountLabel()->getString(), "2 gifts");
    // The request names only the sender, so the reply cannot tell which of the two gifts was
    // opened. The page has to remember the tapped row itself.
    webPeer().setResult("Social", "receiveGift", {{"errorcode", 0}, {"allcoin", 2000}});
    // The second one first: its own row shows the outcome.
    tap(row(1)->getOpenButton());
    ASSERT_TRUE(framesUntil([this] { return !row(1)->getOpenLoading()->isVisible(); }));
    EXPECT_TRUE(row(1)->getAmountLabel()->isVisible());
    // Opening one gift must leave the sender's other gift closed and still open to a tap.
    EXPECT_TRUE(row(0)->getOpenButton()->isVisible());
    tap(row(0)->getOpenButton());
    ASSERT_TRUE(framesUntil([this] { return !row(0)->getOpenLoading()->isVisible(); }));
    EXPECT_TRUE(row(0)->getAmountLabel()->isVisible());
    for (GiftData* each : FriendModel::getInstance()->getGifts()) {
        EXPECT_TRUE(each->getIsOpen());
    }
    EXPECT_EQ(coinSounds(), 2);
}

TEST_F(GiftsPageTest, RefusedOpenComesBackAndSuccessWithoutTotalKeepsTheChips)
{
    loginWith(Json::array({friendRow(11, "Alice")}), {{"loadGift", Json::array({gift(2, 11, 500)})}});
    open(FRIEND_TAB_GIFTS);
    UserModel::getInstance()->getUser()->setCoin(1000);
    // A nonzero errorcode counts as a refusal: the open button returns, no amount is shown, and
    // the gift can be tried again.
    webPeer().setResult("Social", "receiveGift", {{"errorcode", 4}});
    tap(row(0)->getOpenButton());
    ASSERT_TRUE(framesUntil([this] { return row(0)->getOpenButton()->isVisible(); }));
    EXPECT_FALSE(row(0)->getAmountLabel()->isVisible());
    // Success without a total still opens the gift, but the chips stay at 1000 instead of falling
    // to zero or rising by 500, and a log line records the gap.
    webPeer().setResult("Social", "receiveGift", {{"errorcode", 0}});
    tap(row(0)->getOpenButton());
    ASSERT_TRUE(framesUntil([this] { return row(0)->getAmountLabel()->isVisible(); }));
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), 1000);
    bool logged = false;
    // Other lines may be in the log as well, so each is searched for the phrase.
    for (const std::string& text : nettest::logLines()) {
        logged = logged || text.find("receiveGift answered without allcoin") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(GiftsPageTest, SendBackShowsProgressOnTheGiftAndTheFriendRows)
{
    loginWith(Json::array({friendRow(11, "Alice")}), {{"loadGift", Json::array({gift(2, 11, 500)})}});
    open(FRIEND_TAB_GIFTS);
    webPeer().setResult("Social", "sendGift", {{"errorcode", 0}});
    tap(row(0)->getSendBackButton());
    // The loading sign takes the button's place until the reply arrives. Afterwards the button is
    // disabled, because the friend has now been sent a gift.
    EXPECT_TRUE(row(0)->getSendLoading()->isVisible());
    EXPECT_FALSE(row(0)->getSendBackButton()->isVisible());
    ASSERT_TRUE(framesUntil([this] { return !row(0)->getSendLoading()->isVisible(); }));
    EXPECT_EQ(sentArguments("sendGift"), (std::vector<Json>{{{"touid", 11}}}));
    EXPECT_FALSE(row(0)->getSendBackButton()->isEnabled());
}

// ---- search ----

class SearchPageTest : public PagesTest {
protected:
    SearchListTab* page() const { return friends->getSearchPage(); }

    // Replaces the typed text and taps search without waiting, so a test can look at the page
    // while the request is still under way.
    void search(const std::string& text)
    {
        page()->getEditBox()->setText(text);
        tap(page()->getSearchButton());
    }
};

TEST_F(SearchPageTest, FindsUsersInReplyOrderAndAddsOnlyNonFriends)
{
    loginWith(Json::array({friendRow(11, "Alice")}));
    open(FRIEND_TAB_SEARCH);
    webPeer().setResult("User", "searchUser",
                        Json::array({{{"userid", 41}, {"name", "bob"}, {"icon", 2}, {"facebookid", ""}},
                                     {{"userid", 11}, {"name", "Alice"}, {"icon", 3}, {"facebookid", ""}},
                                     {{"userid", USER_ID}, {"name", "Me"}, {"icon", 1}, {"facebookid", ""}}}));
    // An empty text starts no search. The later comparison confirms it, since "bob" is the only
    // search the server received.
    search("");
    EXPECT_FALSE(page()->getSearchLoading()->isVisible());
    search("bob");
    // A second tap while the first search is running must not send another request.
    tap(page()->getSearchButton());
    EXPECT_FALSE(page()->getSearchButton()->isEnabled());
    EXPECT_TRUE(page()->getSearchLoading()->isVisible());
    ASSERT_TRUE(framesUntil([this] { return page()->getItems().size() == 3; }));
    EXPECT_EQ(sentArguments("searchUser"), (std::vector<Json>{{{"name", "bob"}}}));
    EXPECT_TRUE(page()->getSearchButton()->isEnabled());
    EXPECT_FALSE(page()->getSearchLoading()->isVisible());
    // The box is emptied once the reply has arrived, not when the search is sent.
    EXPECT_EQ(page()->getEditBox()->getText(), "");
    EXPECT_FALSE(page()->getNotFoundLabel()->isVisible());
    SearchListItem* bob = page()->getItems()[0];
    EXPECT_EQ(bob->getNameLabel()->getString(), "bob");
    EXPECT_TRUE(bob->getAddButton()->isEnabled());
    // Alice is already in the friend list, so her add button is off; bob's stays on until it is
    // tapped.
    EXPECT_FALSE(page()->getItems()[1]->getAddButton()->isEnabled());
    EXPECT_TRUE(page()->getItems()[2]->getAddButton()->isEnabled());

    tap(bob->getAddButton());
    EXPECT_FALSE(bob->getAddButton()->isEnabled());
    ASSERT_TRUE(framesUntil([] { return !sentArguments("addFriend").empty(); }));
    EXPECT_EQ(sentArguments("addFriend"), (std::vector<Json>{{{"touid", 41}}}));
}

TEST_F(SearchPageTest, BlanksAreSentAsTypedAndNoHitShowsTheNotFoundText)
{
    loginWith(Json::array());
    open(FRIEND_TAB_SEARCH);
    webPeer().setResult("User", "searchUser", Json::array());
    // Two blanks are not an empty text, so they are sent, and without trimming.
    search("  ");
    ASSERT_TRUE(framesUntil([this] { return page()->getNotFoundLabel()->isVisible(); }));
    EXPECT_EQ(sentArguments("searchUser"), (std::vector<Json>{{{"name", "  "}}}));
    EXPECT_TRUE(page()->getItems().empty());
    EXPECT_EQ(page()->getEditBox()->getText(), "");

    // Coming back to the page clears the not-found text but keeps what was typed.
    page()->getEditBox()->setText("next");
    tap(friends->getTabs()[FRIEND_TAB_FRIENDS]->getMenuItem());
    tap(friends->getTabs()[FRIEND_TAB_SEARCH]->getMenuItem());
    EXPECT_FALSE(page()->getNotFoundLabel()->isVisible());
    EXPECT_EQ(page()->getEditBox()->getText(), "next");
}

} // namespace
} // namespace friendtest
