// The friends-to-invite list over the friend model: who is listed at a table and in the lobby, what
// a tap reports, the ticks across a rebuild, the ids it hands out and its scroll indicator.
#include <string>
#include <vector>

#include "common/SliderNode.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "privateroom/PrivateRoomDialog.h"
#include "manager/PrivateRoomManager.h"
#include "model/FriendModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "privateroom/FriendItem.h"
#include "privateroom/PrivateRoomFriendsListTab.h"
#include "resources/ServerInterfaces.h"
#include "table/TableFixture.h"

namespace {

using Json = nlohmann::ordered_json;

// This uid is loaded as an online friend and also given a seat, so being at the table is the one
// thing that can keep it out of the list.
constexpr int kSeatedFriend = 2001;

// The room page as the private-room controller reaches it: every select-all report is kept.
class RecordingRoomDialog : public PrivateRoomDialog {
public:
    static RecordingRoomDialog* create() {
        return engine::createWith(new RecordingRoomDialog(), [](RecordingRoomDialog& dialog) { return dialog.init(); });
    }
    // Records the argument instead of acting on it, so the tests can check how many reports came,
    // in which order, and with what value.
    void setAllFriendsSelectedBtn(bool selected) override { reports.push_back(selected); }
    std::vector<bool> reports;
};

// The online state goes in as the number 1 or 0, not as a JSON boolean; row(3002, false) therefore
// carries "online": 0.
Json row(int uid, bool online = true)
{
    return {{"userid", uid}, {"name", "friend " + std::to_string(uid)}, {"online", online ? 1 : 0}, {"icon", "1"}};
}

// Hands the rows to the model as if they were the answer to a friend-load call, so no server is
// needed. The tests call refreshList afterwards to bring an existing list up to date.
void loadFriends(const std::vector<Json>& rows)
{
    FriendModel::getInstance()->processResult(ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND, Json(rows), nullptr);
}

class FriendsListTabTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        room = RecordingRoomDialog::create();
        // The fixture keeps its own reference until TearDown releases it, so room stays valid
        // whatever the manager does with the dialog.
        room->retain();
        PrivateRoomManager::getInstance()->initPrivateRoomDialog(room);
        GameDeskModel::getInstance()->setDeskID(7);
        seat(modeltest::kUserId, 0);
        seat(kSeatedFriend, 1);
        // Of these five, the seated friend and the offline 3002 drop out at a table, which leaves
        // 3001, 3003 and 3004 in that order.
        loadFriends({row(kSeatedFriend), row(3001), row(3002, false), row(3003), row(3004)});
    }
    void TearDown() override {
        // quit comes before release, while the fixture's reference still keeps the dialog alive.
        // The manager and the friend model are singletons, so their state would otherwise reach
        // the next test.
        PrivateRoomManager::getInstance()->quit();
        room->release();
        FriendModel::getInstance()->clearData();
        TableFixture::TearDown();
    }
    // The 12 is the gap between the rows and the scroll indicator, which the last test measures.
    // Reports are cleared once the list is built, so a test counts only what its own steps cause.
    PrivateRoomFriendsListTab* makeList(float height = 334) {
        PrivateRoomFriendsListTab* list = PrivateRoomFriendsListTab::createListTab(height, 12);
        layer->addChild(list);
        room->reports.clear();
        return list;
    }
    static std::vector<int> uids(const PrivateRoomFriendsListTab* list) {
        std::vector<int> found;
        for (const FriendItem* item : list->getItems()) {
            found.push_back(item->getUid());
        }
        return found;
    }
    // A press and release on a row, as the table view hands it to the list.
    void tap(FriendItem* item) {
        // (129, 35) is the middle of a 258 by 70 row. It is converted to world space for the
        // dispatcher, and press and release share the point, so this is a tap and not a drag.
        const engine::Vec2 at = item->convertToWorldSpace(engine::Vec2(129, 35));
        director->getEventDispatcher()->dispatchTouchBegan(5, at);
        director->getEventDispatcher()->dispatchTouchEnded(5, at);
    }

    RecordingRoomDialog* room = nullptr;
};

TEST_F(FriendsListTabTest, AtATableTheSeatedFriendIsLeftOutInTheLobbyNobodyIs)
{
    PrivateRoomFriendsListTab* list = makeList();
    EXPECT_EQ(uids(list), (std::vector<int>{3001, 3003, 3004}));
    EXPECT_EQ(list->getItems()[0]->getNameLabel()->getString(), "friend 3001");
    EXPECT_EQ(list->getItems()[0]->getContentSize(), engine::Size(258, 70));
    EXPECT_FALSE(list->getItems()[0]->getIsSelected());
    // Box and mark take turns: the box shows on an unticked row, the mark on a ticked one.
    EXPECT_TRUE(list->getItems()[0]->getBox()->isVisible());
    EXPECT_FALSE(list->getItems()[0]->getMark()->isVisible());

    // Only the desk id changes here; the friend's seat stays filled. That alone brings 2001 back
    // into the list, while 3002 stays out for being offline.
    GameDeskModel::getInstance()->setDeskID(-1); // the lobby
    list->refreshList();
    EXPECT_EQ(uids(list), (std::vector<int>{kSeatedFriend, 3001, 3003, 3004}));
    EXPECT_FALSE(list->getEmptyLabel()->isVisible());

    // A load replaces the earlier friends instead of adding to them, so one offline row leaves
    // nobody to list and the empty label takes over.
    loadFriends({row(3001, false)});
    list->refreshList();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_TRUE(list->getEmptyLabel()->isVisible());
    EXPECT_EQ(list->getTableView()->getCellCount(), 0);
}

TEST_F(FriendsListTabTest, ATapTogglesItsRowAndReportsWhetherAllAreTicked)
{
    PrivateRoomFriendsListTab* list = makeList();
    // The row pointers are copied once, which works because this test does not rebuild the list
    // between taps.
    const std::vector<FriendItem*> rows = list->getItems();
    tap(rows[0]);
    tap(rows[2]);
    // Each tap gives one report, and both are false because 3003 is still unticked.
    EXPECT_EQ(room->reports, (std::vector<bool>{false, false}));
    tap(rows[1]); // the last unticked row
    EXPECT_TRUE(room->reports.back());
    EXPECT_EQ(list->getInviteIds(), (std::vector<int>{3001, 3003, 3004}));
    tap(rows[1]);
    EXPECT_FALSE(room->reports.back());
    EXPECT_FALSE(rows[1]->getIsSelected());
    EXPECT_EQ(list->getInviteIds(), (std::vector<int>{3001, 3004}));

    // The select-all operations change every row and report nothing: the caller knows.
    const size_t reports = room->reports.size();
    list->selectedAllFriends();
    EXPECT_EQ(list->getInviteIds(), (std::vector<int>{3001, 3003, 3004}));
    list->unSelectedAllFriends();
    EXPECT_TRUE(list->getInviteIds().empty());
    EXPECT_EQ(room->reports.size(), reports);
}

TEST_F(FriendsListTabTest, ARebuildKeepsTheTicksOfTheFriendsStillListed)
{
    PrivateRoomFriendsListTab* list = makeList();
    tap(list->getItems()[0]);
    tap(list->getItems()[2]);
    ASSERT_EQ(list->getInviteIds(), (std::vector<int>{3001, 3004}));

    // A reload as the background flags bring it: the same friends, new records.
    loadFriends({row(kSeatedFriend), row(3001), row(3002, false), row(3003), row(3004)});
    list->refreshList();
    // Ticks belong to the friend and not to the record: 3001 and 3004 stay ticked although every
    // record was replaced.
    EXPECT_EQ(list->getInviteIds(), (std::vector<int>{3001, 3004}));
    EXPECT_TRUE(list->getItems()[0]->getMark()->isVisible());
    EXPECT_FALSE(room->reports.back());

    // One ticked friend went offline, the unticked one too: the rest is still all ticked.
    loadFriends({row(3001), row(3003, false), row(3004, false), row(3005)});
    list->refreshList();
    EXPECT_EQ(uids(list), (std::vector<int>{3001, 3005}));
    // 3004 takes its tick away with it, and 3005, now in the second row, does not inherit one from
    // the row's position.
    EXPECT_EQ(list->getInviteIds(), (std::vector<int>{3001}));
    tap(list->getItems()[1]);
    // 3001 was ticked already, so ticking 3005 completes the list and the report is true.
    EXPECT_TRUE(room->reports.back());
    loadFriends({row(3001), row(3005)});
    list->refreshList();
    EXPECT_TRUE(room->reports.back());
    EXPECT_EQ(list->getInviteIds(), (std::vector<int>{3001, 3005}));

    // Cleared rows start again unticked.
    list->clearItemList();
    // The refresh above kept both ticks; here the rows were cleared first, so there is nothing to
    // carry over.
    list->refreshList();
    EXPECT_TRUE(list->getInviteIds().empty());
}

TEST_F(FriendsListTabTest, TheIndicatorShowsOnlyWhileTheRowsOverflow)
{
    std::vector<Json> rows;
    // Eight rows of 70 make 560, more than the 334 of the view, so the list has to scroll.
    for (int uid = 3001; uid <= 3008; ++uid) {
        rows.push_back(row(uid));
    }
    loadFriends(rows);
    PrivateRoomFriendsListTab* list = makeList();
    ASSERT_EQ(list->getItems().size(), 8u);
    SliderNode* slider = list->getSlider();
    EXPECT_TRUE(slider->isVisible());
    const float thumb = slider->getThumb()->getContentSize().height;
    // The thumb takes the same share of the track as the view takes of the rows: 334 * 334 / 560
    // is about 199.2.
    EXPECT_NEAR(thumb, 334.0f * 334 / (8 * 70), 0.01f);
    // Y grows upwards, so at the top the thumb's centre lies half its height below 334, at about
    // 234.4.
    EXPECT_NEAR(slider->getThumb()->getPositionY(), 334 - thumb / 2, 0.01f); // at the top
    // Offset zero lines up the bottom of the rows with the bottom of the view, which is the end of
    // the list; the thumb's centre then sits at about 99.6.
    list->getTableView()->setContentOffset(engine::Vec2(0, 0));
    EXPECT_NEAR(slider->getThumb()->getPositionY(), thumb / 2, 0.01f); // at the bottom
    // Beside the list's top-right corner, 12 to the right.
    EXPECT_NEAR(slider->getBoundingBox().getMinX(), 258 + 12, 0.01f);
    EXPECT_NEAR(slider->getBoundingBox().getMaxY(), 334, 0.01f);

    // Two rows need only 140 of the 334, so the refresh has to hide the indicator that was visible
    // before.
    loadFriends({row(3001), row(3002)});
    list->refreshList();
    EXPECT_FALSE(slider->isVisible());
}

} // namespace
