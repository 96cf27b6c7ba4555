// The private-room page with its room list and creation panel, the invitation dialog, and the lobby
// model's room and invitation records, on the lobby in the phone's window with the loopback web
// service. QUINTARA_LOOK_DIR names a folder to keep the rendered frames in.
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/LoadingTextNode.h"
#include "common/NotificationDialog.h"
#include "common/SelectImgButton.h"
#include "common/SelectedButton.h"
#include "common/ShadowSprite.h"
#include "common/TabelViewMenu.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyCode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "hall/HallLayer.h"
#include "hall/StoreBtnNode.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/PrivateRoomManager.h"
#include "model/ConfigModel.h"
#include "model/FriendDeskData.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/PrivateInviteData.h"
#include "model/UserModel.h"
#include "privateroom/CreateRoomNode.h"
#include "privateroom/FriendItem.h"
#include "privateroom/InviteToRoomDialog.h"
#include "privateroom/PrivateRoomDialog.h"
#include "privateroom/PrivateRoomFixture.h"
#include "privateroom/PrivateRoomFriendsListTab.h"
#include "privateroom/RoomItem.h"
#include "privateroom/RoomListTab.h"
#include "utils/LocalDataManager.h"
#include "utils/VespraUtil.h"

namespace roomtest {
namespace {

// Only has to be a port the client accepts in a record. No test here gets as far as dialling it.
constexpr int kPort = 7100;

// One desk record of the configuration. desk(11, 1, 3, 100, 2000, 0) is configuration 11 of type
// 1, with three seats, stake 100, at least 2000 chips to enter and no fee.
Json desk(int did, int type, int seats, int stake, int64_t minBuyIn, int fee)
{
    return {{"did", did},           {"type", type},         {"seat", seats},   {"level", 2},
            {"smallblind", stake}, {"minbuyin", minBuyIn}, {"maxbuyin", 0},   {"fee", fee},
            {"validate", 1}};
}

// Public stakes 50, 100 and 500 and the Pineapple private room, without a fourteen-card one.
void loadConfigWithoutFantasyRooms()
{
    // Cleared first, so that a fourteen-card room of the earlier configuration cannot remain
    // beside the new records.
    ConfigModel::getInstance()->clearData();
    // With the saved version at 0 and the reply's at the largest 32-bit int, the reply cannot
    // count as older than what is stored.
    LocalDataManager::getInstance()->saveConfigVersion(0);
    // Configuration 31 is the one private room here, of type 3; nothing has type 4, which is what
    // a search for a Fantasyland room fails on.
    ConfigModel::getInstance()->responseLoadConfigs(
        {{"dataversion", 2147483647},
         {"constants", {{"url", Json::object()}}},
         {"data", {{"cfg_desk", Json::array({desk(14, 1, 3, 50, 900, 0), desk(11, 1, 3, 100, 2000, 0),
                                             desk(13, 1, 3, 500, 9000, 0), desk(31, 3, 3, 0, 1, 10)})}}}});
}

// Checks the page at three moments: before a frame has run, during the slide, and after the reply.
TEST_F(PrivateRoomTest, OpeningResetsTheListSpinsAndLoadsOnlyOnceTheSlideHasEnded)
{
    UserModel::getInstance()->getUser()->setCoin(123456);
    web().setResult("Social", "loadFriendDesk",
                    Json::array({room(21, "Dee", kPineappleConfig, 501, 3, true, 2500000, kPort),
                                 room(22, "Eve", kFantasyConfig, 502, 1, false, 100, kPort)}));
    // Shown directly and not through openRoomPage(), which would already have waited for the slide
    // and the rows.
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_PRIVATE_ROOM);
    RoomListTab* list = page()->getRoomList();
    // From here to the spinner no frame is pumped, so these are the values the show itself sets.
    EXPECT_EQ(page()->getStoreBtn()->getCoinLabel()->getString(), StoreBtnNode::getCoinStr(123456));
    EXPECT_EQ(list->getSelectedTab(), RoomListTab::FILTER_ALL);
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_TRUE(list->getLoading()->isVisible());
    // Ten frames are not enough to end the slide. The spinner turns already, but no request may
    // have gone out.
    frames(10);
    EXPECT_TRUE(page()->isShowing());
    EXPECT_TRUE(sent("loadFriendDesk").empty());
    settle();
    ASSERT_TRUE(pumpUntil([list] { return !list->getLoading()->isVisible(); }));
    EXPECT_EQ(sent("loadFriendDesk").size(), 1u);
    ASSERT_EQ(rows().size(), 2u);
    // Three players at a table of three, hence the name and the "3/3" below.
    RoomItem* full = rows()[0];
    EXPECT_TRUE(full->getLockMark()->isVisible());
    EXPECT_TRUE(full->getPineappleIcon()->isVisible());
    EXPECT_FALSE(full->getFantasyIcon()->isVisible());
    EXPECT_EQ(full->getNameLabel()->getString(), "Dee");
    EXPECT_EQ(full->getRoomLabel()->getString(), "501");
    EXPECT_EQ(full->getStakeLabel()->getString(), VespraUtil::getCoinStrWithKMB(2500000));
    // The stake must appear in its short form; the plain digits would mean it was not shortened.
    EXPECT_EQ(full->getStakeLabel()->getString().find("2500000"), std::string::npos);
    EXPECT_EQ(full->getPlayersLabel()->getString(), "3/3");
    EXPECT_FALSE(rows()[1]->getLockMark()->isVisible());
    EXPECT_TRUE(rows()[1]->getFantasyIcon()->isVisible());

    // Closing and opening again shows no row of the earlier opening before the new reply.
    HallDialogManager::getInstance()->hideDialog(HALL_DIALOG_PRIVATE_ROOM);
    settle();
    // Closing leaves no spinner running.
    EXPECT_FALSE(list->getLoading()->isVisible());
    HallDialogManager::getInstance()->showDialog(HALL_DIALOG_PRIVATE_ROOM);
    // Checked right after the show and before a frame, so rows kept from the first opening would
    // be seen here.
    EXPECT_TRUE(list->getItems().empty());
    settle();
    // Waits for the rows themselves, since the list was empty a moment ago and two rows can only
    // come from the new reply.
    ASSERT_TRUE(pumpUntil([list] { return list->getItems().size() == 2; }));
    EXPECT_EQ(sent("loadFriendDesk").size(), 2u);
}

// Switching filters works on the rooms already loaded; the request count at the end must still be
// the one from opening the page.
TEST_F(PrivateRoomTest, FiltersKeepTheirKindWithoutARequestAndAnEmptyFilterSaysSo)
{
    // Both rooms are Pineapple, so the Fantasyland filter has nothing to show and must bring up
    // the empty-list text.
    openRoomPage(Json::array({room(21, "Dee", kPineappleConfig, 501, 1, false, 100, kPort),
                              room(22, "Eve", kPineappleConfig, 502, 1, false, 100, kPort)}));
    RoomListTab* list = page()->getRoomList();
    struct Case {
        int filter;
        size_t rows;
    };
    // Going back to the full list last shows that the empty filter only hid the rooms and did not
    // drop them.
    for (const Case& c : {Case{RoomListTab::FILTER_PINEAPPLE, 2}, Case{RoomListTab::FILTER_FANTASY, 0},
                          Case{RoomListTab::FILTER_ALL, 2}}) {
        list->tabCallback(list->getTabs()[c.filter]->getMenuItem());
        EXPECT_EQ(list->getSelectedTab(), c.filter);
        EXPECT_EQ(list->getItems().size(), c.rows);
        EXPECT_EQ(list->getEmptyLabel()->isVisible(), c.rows == 0);
        for (int i = 0; i < RoomListTab::FILTER_COUNT; ++i) {
            // The chosen tab's own menu item is hidden and the others stay, so the current filter
            // cannot be pressed again.
            EXPECT_EQ(list->getTabs()[i]->getMenuItem()->isVisible(), i != c.filter);
        }
    }
    // A callback without a sender must leave the filter as it was.
    list->tabCallback(nullptr);
    EXPECT_EQ(list->getSelectedTab(), RoomListTab::FILTER_ALL);
    frames(5);
    EXPECT_EQ(sent("loadFriendDesk").size(), 1u);

    // A failed load empties the list and stops the spinner without the empty-list text.
    web().setMode(peer::WebServicePeer::Mode::Drop);
    // Loads straight through the model while the page is open. The page hears of the failure and
    // empties its rows.
    game->loadFriendDesk();
    ASSERT_TRUE(pumpUntil([list] { return list->getItems().empty(); }));
    EXPECT_FALSE(list->getLoading()->isVisible());
    EXPECT_FALSE(list->getEmptyLabel()->isVisible());
    // The peer is shared with the tests that follow, so it is put back to answering.
    web().setMode(peer::WebServicePeer::Mode::Normal);
}

// Opens a password entry in the middle of a scrolled list. The row grows, and the rows above it
// must not move on the screen.
TEST_F(PrivateRoomTest, APasswordEntryTakesSixCharactersAndKeepsTheRowsAboveInPlace)
{
    Json rooms = Json::array();
    // Nine rows make the list taller than its window, which the check below confirms; a list that
    // fits could not show whether the scroll position is kept.
    for (int i = 0; i < 9; ++i) {
        rooms.push_back(room(100 + i, "Host " + std::to_string(i), kPineappleConfig, 700 + i, 1, true, 100, kPort));
    }
    openRoomPage(rooms);
    engine::TableView* table = page()->getRoomList()->getTableView();
    ASSERT_GT(table->getContentSize().height, table->getViewSize().height);
    table->setContentOffset(table->getContentOffset() + engine::Vec2(0, 200));
    RoomItem* middle = rows()[4];
    RoomItem* above = rows()[3];
    // Measured in world space, because the row's place inside the table may change while its place
    // on the screen must not.
    const float top = above->convertToWorldSpace(engine::Vec2()).y;
    middle->joinCallback();
    ASSERT_TRUE(middle->isPasswordOpen());
    // The open row gives up its Join button and kind icon for the entry and OK. Cancel has to
    // bring the icon back.
    EXPECT_EQ(middle->getContentSize().height, RoomItem::OPEN_HEIGHT);
    EXPECT_FALSE(middle->getJoinBtn()->isVisible());
    EXPECT_TRUE(middle->getOkBtn()->isVisible());
    EXPECT_FALSE(middle->getPineappleIcon()->isVisible());
    EXPECT_FLOAT_EQ(above->convertToWorldSpace(engine::Vec2()).y, top);
    keepLook("private_room_password.png");
    // Seven characters typed, six kept: the last is cut off and the rest is not refused.
    type(middle->getPasswordBox(), "1234567");
    EXPECT_EQ(middle->getPasswordBox()->getText(), "123456");
    rows()[6]->joinCallback(); // several entries may be open at once
    EXPECT_TRUE(middle->isPasswordOpen());
    rows()[6]->cancelCallback();
    // Cancel also empties the entry, so a half-typed password is gone when the row is opened
    // again.
    middle->cancelCallback();
    EXPECT_FALSE(middle->isPasswordOpen());
    EXPECT_TRUE(middle->getPasswordBox()->getText().empty());
    EXPECT_TRUE(middle->getPineappleIcon()->isVisible());
    EXPECT_FLOAT_EQ(above->convertToWorldSpace(engine::Vec2()).y, top);
    // Rows' menus answer only inside the list's visible part.
    const engine::Rect rect = middle->getMenu()->getTouchRect();
    // The touch area has the size of the window and not of the longer content, so a button
    // scrolled out of sight cannot be pressed.
    EXPECT_EQ(rect.size, table->getViewSize());
    EXPECT_EQ(rect.origin, page()->getRoomList()->convertToWorldSpace(engine::Vec2()));
}

// Sends the key three times: under the loading cover, with the store over the page, and with the
// page on top. Only the last may close it.
TEST_F(PrivateRoomTest, TheBackKeyClosesThePageOnlyWithNothingOverIt)
{
    openRoomPage(Json::array());
    engine::EventDispatcher* keys = director->getEventDispatcher();
    // While the cover is up the key must not reach the page.
    hall->showPlayNowLoading(true);
    keys->dispatchKeyReleased(engine::KeyCode::BACK);
    settle();
    EXPECT_TRUE(page()->isVisible());
    hall->showPlayNowLoading(false);
    // The store lies over the page, so the next key press closes the store alone and the page
    // needs one of its own.
    page()->storeCallback();
    settle();
    keys->dispatchKeyReleased(engine::KeyCode::BACK); // the store takes it
    settle();
    EXPECT_TRUE(page()->isVisible());
    EXPECT_FALSE(HallDialogManager::getInstance()->isVisible(HALL_DIALOG_STORE));
    keys->dispatchKeyReleased(engine::KeyCode::BACK);
    settle();
    EXPECT_FALSE(page()->isVisible());
}

// Changes each entry of the panel, closes and reopens the page, and expects the starting values;
// then it lowers the chips while the page stays open.
TEST_F(PrivateRoomTest, ThePanelResetsOnEveryShowAndStepsOnlyThroughAffordableStakes)
{
    UserModel::getInstance()->getUser()->setCoin(2500); // 50 and 100, not 500
    loadFriends(Json::array({friendRow(11, "Ann"), friendRow(12, "Bo")}));
    openRoomPage(Json::array());
    CreateRoomNode* create = panel();
    EXPECT_EQ(create->getFeeLabel()->getString(), "Winner needs to pay 10% of the pot as tips.");
    // The stake starts at the highest affordable one, so Up has nowhere to go. Down reaches 50 and
    // stops there: the steps do not wrap round.
    EXPECT_EQ(create->getEnableStakes(), (std::vector<int>{50, 100}));
    EXPECT_EQ(create->getStake(), 100);
    create->stakeUpCallback(nullptr);
    EXPECT_EQ(create->getStake(), 100);
    create->stakeDownCallback(nullptr);
    EXPECT_EQ(create->getStake(), 50);
    EXPECT_EQ(create->getStakeLabel()->getString(), "$50");
    create->stakeDownCallback(nullptr);
    EXPECT_EQ(create->getStake(), 50);

    // Type, stake, password and friends now all differ from the values a fresh panel has.
    tap(create->getTypeBtn()->getRightButton());
    EXPECT_FALSE(create->getTypeBtn()->isSelectLeft());
    type(create->getPasswordInput(), "pw");
    create->getFriendList()->selectedAllFriends();
    create->setAllFriendsSelectedBtn(true);
    HallDialogManager::getInstance()->hideDialog(HALL_DIALOG_PRIVATE_ROOM);
    settle();
    openRoomPage(Json::array());
    // The same panel object is looked at again, so these values come from the reset on showing and
    // not from a new node.
    EXPECT_TRUE(create->getTypeBtn()->isSelectLeft());
    EXPECT_EQ(create->getStake(), 100);
    EXPECT_TRUE(create->getPasswordInput()->getText().empty());
    EXPECT_FALSE(create->getPasswordBox()->isSelected());
    EXPECT_FALSE(create->getAllFriendsBox()->isSelected());
    EXPECT_TRUE(create->getFriendList()->getInviteIds().empty());
    keepLook("private_room_page.png");

    // Chips lost while the page shows: the stake falls to what is still affordable, then to none.
    UserModel::getInstance()->getUser()->setCoin(1000);
    // The page is told of the change by hand. At 1000 chips the stake drops from 100 to 50; at 100
    // chips nothing is left, giving stake 0 and index -1.
    page()->changeUserCoinNum();
    EXPECT_EQ(create->getStake(), 50);
    UserModel::getInstance()->getUser()->setCoin(100);
    page()->changeUserCoinNum();
    EXPECT_EQ(create->getStake(), 0);
    EXPECT_EQ(create->getStakeIndex(), -1);
    EXPECT_EQ(create->getStakeLabel()->getString(), "$0");
    // With no affordable stake both steps must leave the index alone, as there is no entry to step
    // to.
    create->stakeUpCallback(nullptr);
    create->stakeDownCallback(nullptr);
    EXPECT_EQ(create->getStake(), 0);
    notices.clear();
    // Creating at stake 0 ends in the chip notice, before the cover is shown or a web call is
    // made.
    create->createCallback(nullptr);
    frames(3);
    EXPECT_EQ(notices, std::vector<int>{NOTICE_COIN_NOT_ENOUGH_ENTER_DESK});
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    EXPECT_TRUE(sent("createDesk").empty());
}

// Follows two marks that depend on something else: the password tick on the text, and the
// all-friends tick on the rows.
TEST_F(PrivateRoomTest, ThePasswordTickFollowsTheTextAndTheAllFriendsTickFollowsTheRows)
{
    loadFriends(Json::array({friendRow(11, "Ann"), friendRow(12, "Bo"), friendRow(13, "Cy")}));
    openRoomPage(Json::array());
    CreateRoomNode* create = panel();
    engine::EditBox* password = create->getPasswordInput();
    SelectImgButton* tick = create->getPasswordBox();
    // Ending the edit with text in the box sets the tick, without the mark being touched.
    type(password, "secret7");
    EXPECT_EQ(password->getText(), "secret");
    EXPECT_TRUE(tick->isSelected());
    tap(tick); // unticking empties the password
    EXPECT_FALSE(tick->isSelected());
    EXPECT_TRUE(password->getText().empty());
    // The tick may be set over an empty box, so the tick alone does not prove that there is a
    // password.
    tap(tick); // ticking keeps it empty: a room without a password
    EXPECT_TRUE(tick->isSelected());
    EXPECT_TRUE(password->getText().empty());
    // Ending an edit with nothing typed takes the tick away again.
    type(password, "");
    EXPECT_FALSE(tick->isSelected());

    PrivateRoomFriendsListTab* friends = create->getFriendList();
    SelectImgButton* all = create->getAllFriendsBox();
    tap(all);
    EXPECT_EQ(friends->getInviteIds(), (std::vector<int>{11, 12, 13}));
    // Taking Bo out leaves two of three rows, so the mark goes off. Touching the row again makes
    // it three of three and the mark returns by itself.
    friends->tableCellTouched(friends->getTableView(), friends->getItems()[1]);
    EXPECT_FALSE(all->isSelected());
    friends->tableCellTouched(friends->getTableView(), friends->getItems()[1]);
    EXPECT_TRUE(all->isSelected());
    // A reload of the friend list keeps the ticks, and the mark follows what the list reports.
    loadFriends(Json::array({friendRow(11, "Ann"), friendRow(12, "Bo"), friendRow(13, "Cy"), friendRow(14, "Di")}));
    // Di arrives unticked: the three earlier ticks stay, but three of four is no longer everyone,
    // so the mark goes off.
    EXPECT_EQ(friends->getInviteIds(), (std::vector<int>{11, 12, 13}));
    EXPECT_FALSE(all->isSelected());
    friends->tableCellTouched(friends->getTableView(), friends->getItems()[3]);
    EXPECT_TRUE(all->isSelected());
    // Taking the mark away unticks the four rows as well.
    tap(all);
    EXPECT_TRUE(friends->getInviteIds().empty());
}

// Creates a Fantasyland room twice, first with such a configuration and then without one.
TEST_F(PrivateRoomTest, CreateTakesTheFirstRoomOfTheKindAndWithoutOneSendsNothing)
{
    openRoomPage(Json::array());
    CreateRoomNode* create = panel();
    // The right side of the type switch is Fantasyland, so the request must name configuration 41
    // and not 31.
    create->getTypeBtn()->setSelectLeft(false);
    create->createCallback(nullptr);
    ASSERT_TRUE(pumpUntil([] { return !sent("createDesk").empty(); }));
    EXPECT_EQ(sent("createDesk")[0]["did"], kFantasyConfig);
    EXPECT_EQ(create->getDeskConfigId(), kFantasyConfig);
    EXPECT_EQ(game->getCurGameModel(), GAME_MODE_CREATE_PRIVATE);
    // No dealer stands behind this test, so the attempt is ended by hand. That takes the cover
    // down before the second try.
    PrivateRoomManager::getInstance()->createDeskFailed(PrivateRoomManager::CREATE_FAILED_OTHER);
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());

    loadConfigWithoutFantasyRooms();
    // The first try left a createDesk in the record, so it is emptied; from here on any such call
    // belongs to the second.
    web().clearReceived();
    notices.clear();
    type(create->getPasswordInput(), "kept");
    create->createCallback(nullptr);
    frames(5);
    // The failure goes to the log only. The player gets no notice, and the page keeps its type and
    // password for another try.
    EXPECT_TRUE(logged("no desk configuration of private type 4"));
    EXPECT_TRUE(sent("createDesk").empty());
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    EXPECT_TRUE(page()->isVisible());
    EXPECT_FALSE(create->getTypeBtn()->isSelectLeft());
    EXPECT_EQ(create->getPasswordInput()->getText(), "kept");
}

// Shows two invitations in turn: a long name to test the cut, and then a room whose configuration
// is unknown.
TEST_F(PrivateRoomTest, TheInvitationSlidesUpWithoutAShadeAndIgnoresTheBackKey)
{
    web().setResult("Social", "loadInvite",
                    Json::array({invitation(31, "Somebody With A Very Long Name Indeed", kFantasyConfig, 601, 100,
                                            "", kPort),
                                 invitation(32, "Bo", 99, 602, 100, "", kPort)}));
    game->loadInvite();
    InviteToRoomDialog* dialog = inviteDialog();
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->isVisible(); }));
    frames(20); // 0.33 s of the 0.5 s slide
    EXPECT_TRUE(dialog->isShowing());
    // Forty frames in all, about 0.67 s, which is past the end of the slide.
    frames(20);
    EXPECT_FALSE(dialog->isShowing());
    // A shade that is hidden and one that is fully transparent both pass.
    EXPECT_FALSE(dialog->getShadow()->isVisible() && dialog->getShadow()->getOpacity() > 0);
    // A name too long for the label is shortened and ends in three dots. The label's width may
    // reach 180 at most.
    EXPECT_EQ(dialog->getNameLabel()->getString().substr(dialog->getNameLabel()->getString().size() - 3), "...");
    EXPECT_LE(dialog->getNameLabel()->getContentSize().width, 140 + 40);
    EXPECT_EQ(dialog->getKindLabel()->getString(), "Fantasyland.");
    const engine::Vec2 corner = dialog->convertToWorldSpace(engine::Vec2());
    EXPECT_FLOAT_EQ(corner.x, HallDialogManager::INVITE_LEFT);
    EXPECT_FLOAT_EQ(corner.y, HallDialogManager::INVITE_BOTTOM);
    keepLook("room_invitation.png");

    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    // Longer than a whole slide, so a hide started by the key would have ended by now and be seen.
    frames(40);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getInviteData(), game->getFrontInviteData());

    // Never two at once: the next waits for the hide to end.
    dialog->refuseCallback();
    frames(15);
    EXPECT_TRUE(dialog->isHiding());
    // The dialog lets go of its record as soon as the hide begins, while it can still be seen;
    // code that runs during the slide must expect null.
    EXPECT_EQ(dialog->getInviteData(), nullptr);
    settle();
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->getInviteLabel()->getString(), "invites you to join Room 602,");
    // A room the configuration does not know: no kind, and Join only drops it.
    EXPECT_EQ(dialog->getKindLabel()->getString(), "");
    settle();
    notices.clear();
    // With no configuration to check a stake against there is no chip notice either: the
    // invitation just leaves the queue.
    dialog->joinCallback();
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    EXPECT_EQ(game->getFrontInviteData(), nullptr);
}

// Records naming no server that can be dialled are dropped with a log line; a missing port would
// otherwise be dialled as 65535.
TEST_F(PrivateRoomTest, RoomsAndInvitationsWithoutAUsableServerAreSkipped)
{
    Json rooms = Json::array();
    Json invites = Json::array();
    struct Bad {
        const char* key;
        Json value;
    };
    // A null value stands for a key that is missing: the loop erases the key and does not send
    // null.
    const Bad bads[] = {{"port", nullptr}, {"port", 0}, {"port", 70000}, {"port", -1}, {"host", ""}, {"host", nullptr}};
    int deskId = 800;
    for (const Bad& bad : bads) {
        // Each pair gets a desk id of its own, 801 to 806, so an invitation cannot be dropped
        // merely as a copy of the one before it.
        Json record = room(21, "Dee", kPineappleConfig, ++deskId, 1, false, 100, kPort);
        Json invite = invitation(31, "Ann", kPineappleConfig, deskId, 100, "", kPort);
        if (bad.value.is_null()) {
            record.erase(bad.key);
            invite.erase(bad.key);
        } else {
            record[bad.key] = bad.value;
            invite[bad.key] = bad.value;
        }
        rooms.push_back(record);
        invites.push_back(invite);
    }
    // The good records come after the bad ones, so a bad one must not end the reading of the list.
    rooms.push_back(room(22, "Eve", kPineappleConfig, 900, 1, false, 100, kPort));
    // Has a usable port but a configuration nobody knows. Such a room is left out of the list,
    // whereas an invitation of that kind is still shown.
    rooms.push_back(room(23, "Unknown kind", 99, 901, 1, false, 100, kPort));
    invites.push_back(invitation(32, "Bo", kPineappleConfig, 900, 100, "", kPort));
    web().setResult("Social", "loadInvite", invites);
    openRoomPage(rooms);
    // Eight rooms were sent: six without a usable server, one of unknown kind, and the one that
    // stays.
    ASSERT_EQ(game->getFriendDeskData().size(), 1u);
    EXPECT_EQ(game->getFriendDeskData()[0]->getDeskId(), 900);
    game->loadInvite();
    ASSERT_TRUE(pumpUntil([this] { return game->getFrontInviteData() != nullptr; }));
    // The bad invitations came first, so one that slipped through would stand in front of 900.
    EXPECT_EQ(game->getFrontInviteData()->getDeskId(), 900);
    // The queue is empty after one removal, which shows that 900 was the only invitation kept.
    game->deleteFrontInvite();
    EXPECT_EQ(game->getFrontInviteData(), nullptr);
    EXPECT_TRUE(logged("friend's table skipped, no usable game server"));
    EXPECT_TRUE(logged("invitation skipped, no usable game server"));
}

// The records belong to the game model and not to the lobby: they are loaded while no lobby
// exists, shown by the next one, and cleared at logout.
TEST_F(PrivateRoomTest, InvitationsAndRoomsOutliveTheLobbyAndGoAtLogout)
{
    web().setResult("Social", "loadFriendDesk", Json::array({room(21, "Dee", kPineappleConfig, 501, 1, false, 100, kPort)}));
    web().setResult("Social", "loadInvite", Json::array({invitation(31, "Ann", kPineappleConfig, 601, 100, "", kPort)}));
    // As at a table: no lobby, so nothing shows.
    lobby->removeFromParent();
    // Quitting the hall takes its dialogs with it, so page() and inviteDialog() give nothing until
    // showLobby() runs again.
    hall->quit();
    EXPECT_EQ(PrivateRoomManager::getInstance()->getPrivateRoomDialog(), nullptr);
    PrivateRoomManager::getInstance()->loadFriendDeskSuccess(); // nothing registered: nothing happens
    game->loadFriendDesk();
    game->loadInvite();
    // Both replies are waited for in the model, as there is no dialog that could show them.
    ASSERT_TRUE(pumpUntil([this] { return game->getFrontInviteData() != nullptr && !game->getFriendDeskData().empty(); }));
    frames(5);

    showLobby();
    // No new load is asked for: the fresh lobby finds the waiting invitation in the model.
    ASSERT_TRUE(pumpUntil([this] { return inviteDialog()->isVisible(); }));
    EXPECT_EQ(inviteDialog()->getInviteLabel()->getString(), "invites you to join Room 601,");
    EXPECT_EQ(game->getFriendDeskData().size(), 1u);

    // Clears rooms and invitations even though a lobby is up and the invitation is on the screen.
    game->clearAllGameData();
    EXPECT_EQ(game->getFrontInviteData(), nullptr);
    EXPECT_TRUE(game->getFriendDeskData().empty());
}

} // namespace
} // namespace roomtest
