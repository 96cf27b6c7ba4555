/*
 * Drives the friends dialog the way a player does: log in with scripted replies, show the dialog
 * through HallDialogManager, let it settle, then tap or press a key and look at what shows. The
 * tests check which page an opening picks, how tabs and the back key behave, and which touch
 * rectangle the rows receive. loginWith has to come first in them, because it fills the fixture's
 * dialog pointers. The tick box tests skip the login and put the box straight on the fixture's
 * scene.
 */
#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/TabelViewMenu.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "friend/FriendDialog.h"
#include "friend/FriendFixture.h"
#include "friend/FriendsListItem.h"
#include "friend/FriendsListTab.h"
#include "friend/SelectToDeleteBtn.h"
#include "manager/HallDialogManager.h"
#include "model/FriendModel.h"

namespace friendtest {
namespace {

struct OpeningCase {
    // Becomes the suffix of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* name;
    Json extra;      // login batch replies besides the friends
    int answered;    // a request answered before the dialog opens, 0 for none
    // The tab expected to be selected once the dialog has opened.
    int page;
};

Json request(int uid)
{
    return {{"userid", uid}, {"name", "R" + std::to_string(uid)}, {"icon", 1}, {"facebookid", ""},
            {"requesttime", 1700000000}};
}

Json gift(int uid)
{
    return {{"type", 1}, {"fromuid", uid}, {"giftcoin", 500}, {"name", "G"}, {"sendtime", 1700000000}, {"icon", 1}};
}

Json line(int uid, const std::string& text)
{
    return {{"fromuid", uid}, {"sendtime", 1700000000}, {"message", text}, {"type", 2}};
}

class OpeningPageTest : public FriendTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningPageTest, WhatIsNewDecidesThePageEveryOpening)
{
    const OpeningCase& c = GetParam();
    loginWith(Json::array({friendRow(11, "Alice")}), c.extra);
    if (c.answered != 0) {
        webPeer().setResult("Social", "agreeFriend", {{"errorcode", 0}});
        FriendModel::getInstance()->agreeFriend(c.answered);
        // The dialog must not open before the reply has been handled; until then the request still
        // counts as new and would lead to the messages page.
        ASSERT_TRUE(framesUntil([] { return !FriendModel::getInstance()->hasNewAddFriend(); }));
    }
    // Whatever was chosen last time does not count.
    friends->selectCallback(friends->getTabs()[FRIEND_TAB_SEARCH]->getMenuItem());
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_FRIEND);
    settle();
    EXPECT_EQ(friends->getSelectedIndex(), c.page);
    for (int i = 0; i < FriendDialog::TAB_COUNT; ++i) {
        // The selected tab hides its button, so exactly one of them is invisible.
        EXPECT_EQ(friends->getTabs()[i]->getMenuItem()->isVisible(), i != c.page) << i;
    }
}

// Together the rows fix the order of choice: a new message goes ahead of an unopened gift, and the
// friends page is the fallback. Request 8 alone leads to the messages page, but once answered it
// no longer counts as news.
INSTANTIATE_TEST_SUITE_P(
    News, OpeningPageTest,
    ::testing::Values(
        OpeningCase{"NothingNewOpensFriends", Json::object(), 0, FRIEND_TAB_FRIENDS},
        OpeningCase{"UnopenedGiftOpensGifts", {{"loadGift", Json::array({gift(7)})}}, 0, FRIEND_TAB_GIFTS},
        OpeningCase{"NewRequestOpensMessages", {{"loadFriendRequest", Json::array({request(8)})}}, 0,
                    FRIEND_TAB_MESSAGES},
        OpeningCase{"AnsweredRequestDoesNot", {{"loadFriendRequest", Json::array({request(8)})}}, 8,
                    FRIEND_TAB_FRIENDS},
        OpeningCase{"NewMessageWinsOverGift",
                    {{"loadGift", Json::array({gift(7)})}, {"loadMessage", Json::array({line(11, "yo")})}}, 0,
                    FRIEND_TAB_MESSAGES}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FriendTest, TabTapsSwitchPagesAndAForeignSenderSelectsFriends)
{
    loginWith(Json::array());
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_FRIEND);
    settle();
    tap(friends->getTabs()[FRIEND_TAB_SEARCH]->getMenuItem());
    EXPECT_EQ(friends->getSelectedIndex(), FRIEND_TAB_SEARCH);
    // The back button is not one of the tabs, so the callback falls back to the friends page.
    // Passing it here does not close the dialog; the real tap further down does.
    friends->selectCallback(friends->getBackButton());
    EXPECT_EQ(friends->getSelectedIndex(), FRIEND_TAB_FRIENDS);
    // A hidden page is rebuilt without changing what shows.
    friends->refreshListTab(FRIEND_TAB_GIFTS);
    EXPECT_EQ(friends->getSelectedIndex(), FRIEND_TAB_FRIENDS);
    EXPECT_FALSE(friends->getTabs()[FRIEND_TAB_FRIENDS]->getMenuItem()->isVisible());
    tap(friends->getBackButton());
    settle();
    EXPECT_FALSE(friends->isVisible());
}

TEST_F(FriendTest, EveryPageGetsTheVisibleListRectangleAfterTheShow)
{
    loginWith(Json::array({friendRow(11, "Alice")}));
    // Taken before the show and used after it, so the test relies on the show keeping the rows
    // that login built.
    FriendsListItem* row = friends->getFriendsPage()->getItems().at(0);
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_FRIEND);
    settle();
    FriendsListTab* page = friends->getFriendsPage();
    // Worked out after settling, because a position taken during the opening animation would not
    // be the final one. The row's menu and its tick box must both have been given this same
    // rectangle.
    const engine::Rect expected(page->convertToWorldSpace(engine::Vec2(0, 0)), page->getTableView()->getViewSize());
    EXPECT_EQ(row->getMenu()->getTouchRect().origin, expected.origin);
    EXPECT_EQ(row->getMenu()->getTouchRect().size, expected.size);
    EXPECT_EQ(row->getSelectBox()->getMenu()->getTouchRect().origin, expected.origin);
}

TEST_F(FriendTest, BackKeyClosesTheFriendsDialog)
{
    loginWith(Json::array());
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_FRIEND);
    settle();
    // Another key must leave the dialog open; without this step a handler that closes on whatever
    // key is released would pass too.
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::NONE);
    settle();
    EXPECT_TRUE(friends->isVisible());
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    settle();
    EXPECT_FALSE(friends->isVisible());
}

// The tick box alone on the running scene.
class TickBoxTest : public FriendTest {
protected:
    SelectToDeleteBtn* make(SelectToDeleteBtn::Callback callback)
    {
        SelectToDeleteBtn* box = SelectToDeleteBtn::create(std::move(callback));
        // A function that returns a value cannot use ASSERT_NE, which returns without one.
        EXPECT_NE(box, nullptr);
        scene->addChild(box, 10);
        box->setPosition(engine::Vec2(300, 300));
        box->setTouchRect(engine::Rect(200, 200, 200, 200));
        return box;
    }
};

TEST_F(TickBoxTest, TouchesToggleAndCallOnceEachWhileSettingCallsNothing)
{
    int calls = 0;
    // The box stays on the scene until TearDown, longer than the captured counter lives, so no
    // touch may be sent once the test body has ended.
    SelectToDeleteBtn* box = make([&calls] { ++calls; });
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(box->getUnselectedSprite()->isVisible());
    tap(box);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->getSelectedSprite()->isVisible());
    EXPECT_FALSE(box->getUnselectedSprite()->isVisible());
    EXPECT_EQ(calls, 1);
    tap(box);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(calls, 2);
    // Setting the state from code swaps the pictures but must not call back, so the count is still
    // 2 at the end.
    box->setSelected(true);
    EXPECT_TRUE(box->getSelectedSprite()->isVisible());
    box->setSelected(false);
    EXPECT_EQ(calls, 2);
}

TEST_F(TickBoxTest, TouchOutsideTheRectangleIsIgnoredEvenOnTheBox)
{
    int calls = 0;
    SelectToDeleteBtn* box = make([&calls] { ++calls; });
    // The box stays at 300, 300 while the rectangle ends at 50, 50, so the tap hits the box but
    // lies outside the area where it may react.
    box->setTouchRect(engine::Rect(0, 0, 50, 50));
    tap(box);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(calls, 0);
}

TEST_F(TickBoxTest, AnEmptyCallbackOnlyFlipsThePictures)
{
    // Without a callback the tap must still toggle the state and swap the pictures.
    SelectToDeleteBtn* box = make({});
    tap(box);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(box->getSelectedSprite()->isVisible());
}

} // namespace
} // namespace friendtest
