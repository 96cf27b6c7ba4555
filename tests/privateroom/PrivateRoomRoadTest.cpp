// The roads into a private room against the loopback web service and the loopback dealer: creating
// one from the panel, joining a friend's from the room list, the game server's refusals, and the
// invitations from the change flag to the join.
#include "common/BaseButton.h"
#include "common/NotificationDialog.h"
#include "common/SelectImgButton.h"
#include "hall/HallLayer.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/PrivateInviteData.h"
#include "peer/ServerMessages.h"
#include "peer/WireBytes.h"
#include "privateroom/CreateRoomNode.h"
#include "privateroom/FriendItem.h"
#include "privateroom/InviteToRoomDialog.h"
#include "privateroom/PrivateRoomDialog.h"
#include "privateroom/PrivateRoomFixture.h"
#include "privateroom/PrivateRoomFriendsListTab.h"
#include "privateroom/RoomItem.h"
#include "privateroom/RoomListTab.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "socket/RequestResponseManager.h"
#include "socket/ServerErrorCode.h"

namespace roomtest {
namespace {

using peer::ServerMessages;
using peer::WireBytes;

// Goes the whole way from the panel to the dealer: the web reply names the dealer's port, the
// client dials it, and the request's bytes are compared with those the entries should give.
TEST_F(PrivateRoomTest, CreateSendsCreateDeskThenAfterThePingOneCreateRequestWithStakePasswordAndTickedFriends)
{
    loadFriends(Json::array({friendRow(11, "Ann"), friendRow(12, "Bo"), friendRow(13, "Cy"),
                             friendRow(14, "Off", false)}));
    // Has to exist before the reply is scripted, because the reply carries its port.
    peer::DealerPeer dealer(dealerOptions());
    web().setResult("Game", "createDesk", serverReply(dealer.port()));
    openRoomPage(Json::array());
    CreateRoomNode* create = panel();
    ASSERT_EQ(create->getStake(), 100); // the highest stake 5000 chips afford
    type(create->getPasswordInput(), "abc");
    EXPECT_TRUE(create->getPasswordBox()->isSelected());
    PrivateRoomFriendsListTab* friends = create->getFriendList();
    // Four friends were loaded; the fourth is offline and is not offered.
    ASSERT_EQ(friends->getItems().size(), 3u);
    // Ticks Ann (11) and Cy (13) and leaves out Bo between them, so the request must follow the
    // ticks and not simply take the first rows.
    friends->tableCellTouched(friends->getTableView(), friends->getItems()[0]);
    friends->tableCellTouched(friends->getTableView(), friends->getItems()[2]);

    tap(create->getCreateBtn());
    // Checked before a frame is pumped: the cover is up from the tap itself and not from the first
    // reply.
    EXPECT_TRUE(lobby->isPlayNowLoadingVisible());
    ASSERT_TRUE(pumpUntil([&dealer] { return !dealer.wire().framesWithId(kCreateRequest).empty(); }));
    const std::vector<Json> asked = sent("createDesk");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (Json{{"did", kPineappleConfig}, {"smallblind", 100}}));
    const auto requests = dealer.wire().framesWithId(kCreateRequest);
    ASSERT_EQ(requests.size(), 1u);
    // After the prefix come the stake 100, the password, the number of invited friends, 2, and
    // then their ids 11 and 13.
    EXPECT_EQ(requests[0].body, withPrefix(WireBytes().int32(100).text("abc").int32(2).int32(11).int32(13).bytes()));
    EXPECT_EQ(dealer.wire().connections(), 1);
    // A typed password must not reach the log.
    EXPECT_FALSE(logged("abc"));
}

// Joins the locked room first and the open one after it through the same dealer, whose list of
// received frames grows over both connections.
TEST_F(PrivateRoomTest, JoiningALockedRoomSendsTheTypedPasswordAndAnOpenRoomAnEmptyOne)
{
    peer::DealerPeer dealer(dealerOptions());
    openRoomPage(Json::array({room(21, "Dee", kPineappleConfig, 501, 2, false, 100, dealer.port()),
                              room(22, "Eve", kPineappleConfig, 502, 3, true, 100, dealer.port())}));
    ASSERT_EQ(rows().size(), 2u);
    RoomItem* locked = rows()[1];
    // The first Join on a locked row only opens the entry, so the loading cover must still be
    // down. The request goes out with OK.
    locked->joinCallback();
    ASSERT_TRUE(locked->isPasswordOpen());
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    type(locked->getPasswordBox(), "xyz");
    locked->okCallback();
    EXPECT_TRUE(lobby->isPlayNowLoadingVisible());
    ASSERT_TRUE(pumpUntil([&dealer] { return !dealer.wire().framesWithId(kJoinRequest).empty(); }));
    EXPECT_EQ(dealer.wire().framesWithId(kJoinRequest)[0].body, withPrefix(WireBytes().int32(502).text("xyz").bytes()));
    EXPECT_TRUE(locked->isPasswordOpen()); // OK leaves the entry open
    EXPECT_FALSE(logged("xyz"));

    // The first join is still under way, with its connection open and its cover up. Both are
    // cleared, and the close is waited for, so that the second join starts afresh.
    RequestResponseManager::getInstance()->reset();
    hall->showPlayNowLoading(false);
    ASSERT_TRUE(pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }));
    rows()[0]->joinCallback();
    ASSERT_TRUE(pumpUntil([&dealer] { return dealer.wire().framesWithId(kJoinRequest).size() == 2; }));
    // The password field stays in the body as an empty text; an open room does not shorten the
    // request.
    EXPECT_EQ(dealer.wire().framesWithId(kJoinRequest)[1].body, withPrefix(WireBytes().int32(501).text("").bytes()));
}

TEST_F(PrivateRoomTest, TheGameServersRefusalsGiveTheirNoticeAndAGoneTableReloadsTheRooms)
{
    struct Case {
        int code;
        int notice;
        size_t loads; // "loadFriendDesk" in all, the page's own included
    };
    // A wrong password leaves the rooms as they are, so the page's own load is the only one. A
    // table that is gone causes one load more, 1 + 1 = 2.
    const Case cases[] = {
        {ServerErrorCode::CIPHER_WRONG, NOTICE_CIPHER_WRONG, 1},
        {ServerErrorCode::DESK_NOT_EXIST, NOTICE_DESK_NOT_EXIT, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("error " + std::to_string(c.code));
        // Received calls and notices are emptied in each round, since the load count and noticed()
        // look at the whole record.
        web().clearReceived();
        notices.clear();
        peer::DealerPeer dealer(dealerOptions());
        // The reply refers to the case and not to a copy of it. That holds because the dealer ends
        // with the round while the cases live on.
        dealer.wire().setReply(kJoinRequest, [&c](const peer::PeerFrame&) { return ServerMessages::error(c.code); });
        const Json rooms = Json::array({room(21, "Dee", kPineappleConfig, 501, 2, true, 100, dealer.port())});
        openRoomPage(rooms);
        rows()[0]->joinCallback();
        type(rows()[0]->getPasswordBox(), "nope");
        rows()[0]->okCallback();
        // The refusal has to come back through the socket queue and be handled before the cover
        // can be expected to be down.
        ASSERT_TRUE(pumpUntil([&] { return noticed(c.notice); }));
        EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
        ASSERT_TRUE(pumpUntil([&] { return sent("loadFriendDesk").size() == c.loads; }));
        if (c.loads == 1) {
            EXPECT_TRUE(rows()[0]->isPasswordOpen()); // the row is kept for another try
        } else {
            // Rebuilt from the new reply, even without the page having been reopened.
            ASSERT_TRUE(pumpUntil([this] { return rows().size() == 1 && !rows()[0]->isPasswordOpen(); }));
        }
        // The next round must find the page closed, or showing it would not be a new opening with
        // its own load. The connection is dropped while this round's dealer still stands.
        HallDialogManager::getInstance()->hideDialog(HALL_DIALOG_PRIVATE_ROOM);
        settle();
        RequestResponseManager::getInstance()->reset();
        ASSERT_TRUE(pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); }));
    }
}

// Two copies of one invitation (the second under another name) and a second invitation arrive on
// the change flag; they show one at a time, each answer drops one.
TEST_F(PrivateRoomTest, InvitationsFromTheFlagShowOnceEachAndJoinWithTheInvitationsPassword)
{
    peer::DealerPeer dealer(dealerOptions());
    // The join is refused on purpose: the player stays in the lobby, where the next invitation can
    // show.
    dealer.wire().setReply(kJoinRequest, [](const peer::PeerFrame&) {
        return ServerMessages::error(ServerErrorCode::CIPHER_WRONG);
    });
    // The first two records agree in sender, room and password and differ only in name, so a check
    // that included the name would queue both.
    web().setResult("Social", "loadInvite",
                    Json::array({invitation(31, "Ann", kPineappleConfig, 601, 100, "pw1", dealer.port()),
                                 invitation(31, "Ann again", kPineappleConfig, 601, 100, "pw1", dealer.port()),
                                 invitation(32, "Bo", kFantasyConfig, 602, 50, "", dealer.port())}));
    // The flag travels on the reply to loadFriend. The test never asks for invitations itself, so
    // the one loadInvite counted below is the client's answer to the flag.
    peer::WebServicePeer::Envelope flagged;
    flagged.methodNoticeEvents = {{"loadFriend", 0x200}};
    web().setEnvelope(flagged);
    loadFriends(Json::array({friendRow(31, "Ann")}));

    InviteToRoomDialog* dialog = inviteDialog();
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->isVisible(); }));
    EXPECT_EQ(sent("loadInvite").size(), 1u);
    EXPECT_EQ(dialog->getNameLabel()->getString(), "Ann");
    EXPECT_EQ(dialog->getInviteLabel()->getString(), "invites you to join Room 601,");
    EXPECT_EQ(dialog->getKindLabel()->getString(), "Pineapple.");
    // Lets the slide end first, since the tap aims at where the button stands at that moment.
    settle();

    tap(dialog->getJoinBtn());
    dialog->joinCallback(); // a second Join while it slides away answers nothing
    EXPECT_TRUE(dialog->isHiding());
    ASSERT_TRUE(pumpUntil([&dealer] { return !dealer.wire().framesWithId(kJoinRequest).empty(); }));
    EXPECT_EQ(dealer.wire().framesWithId(kJoinRequest)[0].body, withPrefix(WireBytes().int32(601).text("pw1").bytes()));
    // The copy under another name was never queued: Bo is next, shown once the join has failed and
    // the dialog has slid away.
    ASSERT_TRUE(pumpUntil([this] { return noticed(NOTICE_CIPHER_WRONG); }));
    // Caught while Bo's dialog is still sliding in; its labels are filled by then.
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->isVisible() && dialog->isShowing(); }));
    EXPECT_EQ(dialog->getNameLabel()->getString(), "Bo");
    EXPECT_EQ(dialog->getKindLabel()->getString(), "Fantasyland.");
    // Still one join: neither the second press on Join nor the change to Bo sent another.
    EXPECT_EQ(dealer.wire().framesWithId(kJoinRequest).size(), 1u);
    EXPECT_EQ(dealer.wire().connections(), 1);
    EXPECT_FALSE(logged("pw1"));
    settle();
    // Refusing drops the last invitation and leaves the connection count at 1, so the game server
    // is not told.
    dialog->refuseCallback();
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game->getFrontInviteData(), nullptr);
    EXPECT_EQ(dealer.wire().connections(), 1);
}

// Tries the three ways in, an open row, a locked row and an invitation, and expects each to stop
// at the chips before anything is dialled.
TEST_F(PrivateRoomTest, AnUnaffordableStakeGivesNotice8AndNoConnection)
{
    peer::DealerPeer dealer(dealerOptions());
    // 500 needs 9000 chips; the user has 5000.
    openRoomPage(Json::array({room(21, "Dee", kPineappleConfig, 501, 1, false, 500, dealer.port()),
                              room(22, "Eve", kPineappleConfig, 502, 1, true, 500, dealer.port())}));
    // The locked row shows the order of the checks: chips come before the password, so its entry
    // never opens.
    for (RoomItem* row : rows()) {
        notices.clear();
        row->joinCallback();
        frames(2);
        // Compares the whole list, so a notice given twice fails as well as a missing one.
        EXPECT_EQ(notices, std::vector<int>{NOTICE_COIN_NOT_ENOUGH_ENTER_DESK});
        EXPECT_FALSE(row->isPasswordOpen());
    }
    HallDialogManager::getInstance()->hideDialog(HALL_DIALOG_PRIVATE_ROOM);
    settle();

    notices.clear();
    web().setResult("Social", "loadInvite",
                    Json::array({invitation(31, "Ann", kPineappleConfig, 601, 500, "", dealer.port())}));
    // Asked for directly here; no change flag is involved.
    game->loadInvite();
    InviteToRoomDialog* dialog = inviteDialog();
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->isVisible(); }));
    settle();
    // Unlike a row, which stays in the list, the invitation is used up by this failed Join: the
    // dialog closes and the queue is empty.
    dialog->joinCallback();
    settle();
    EXPECT_EQ(notices, std::vector<int>{NOTICE_COIN_NOT_ENOUGH_ENTER_DESK});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(game->getFrontInviteData(), nullptr);
    EXPECT_FALSE(lobby->isPlayNowLoadingVisible());
    // Covers the rows and the invitation together, as the dealer has stood since the start of the
    // test.
    EXPECT_EQ(dealer.wire().connections(), 0);
}

} // namespace
} // namespace roomtest
