// The local web service's command families as two players meet through it: friend requests, friends,
// gifts and messages with the change flags they raise and the loads that clear them, the rewards
// paid once, purchases credited once across a restart, and private rooms on the local game server
// with their password, invitations and refusals.
#include <gtest/gtest.h>

#include <memory>

#include "BatchClient.h"
#include "ChangeFlags.h"
#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "PlayerService.h"
#include "RewardService.h"
#include "RoomGate.h"
#include "SocialService.h"
#include "WireBodyReader.h"
#include "WireClient.h"
#include "peer/PurchaseVerifier.h"
#include "peer/WireBytes.h"
#include "support/TemporaryFolder.h"

using localserver::LocalGameServer;
using localserver::LocalStore;
using localserver::LocalWebService;
using localserver::RewardService;
using localserver::RoomGate;
using localserver::SocialService;
using localtest::WireBodyReader;
using localtest::WireClient;
using peer::WireBytes;
using Json = nlohmann::ordered_json;

namespace {

// start() hands this key to the web service and the purchase test signs with it; if the two
// differed, the signature check would fail.
constexpr const char* kBillingKey = "local-services-key";

// Runs the real store, game server and web service in this process, on a database in a temporary
// folder. Requests go through BatchClient to the web port, while chips() and some tests go to the
// store directly, so a reply can be checked against what was stored.
class LocalServicesTest : public ::testing::Test {
protected:
    using Player = localtest::BatchClient::Player;
    using Reply = localtest::BatchClient::Reply;

    void SetUp() override { start(); }
    // Builds from the bottom up, because the game server takes the store by reference and the web
    // service takes both. The client comes last, as it needs the port the service reports. A
    // failed assertion here, when called from SetUp(), also keeps the test body from running.
    void start()
    {
        std::string error;
        store = LocalStore::open(folder.path() + "players.sqlite", error);
        ASSERT_NE(store, nullptr) << error;
        games = std::make_unique<LocalGameServer>(*store);
        web = std::make_unique<LocalWebService>(*store, *games, 0, kBillingKey);
        ASSERT_GT(web->port(), 0);
        batches = std::make_unique<localtest::BatchClient>(web->port());
    }
    // Takes the services down before the store they refer to; start() alone would replace the
    // store while the old services still pointed at it. The folder stays, so the same
    // players.sqlite is opened again.
    void restart()
    {
        web.reset();
        games.reset();
        store.reset();
        start();
    }
    Player login(const std::string& device) { return batches->login(device); }
    Reply call(const Player& player, const std::string& name, const Json& args = Json::object())
    {
        return batches->call(player, name, args);
    }
    static int code(const Reply& reply) { return reply.code(); }
    // Reads the balance from the store, past the web service. The account is dereferenced
    // unchecked, so the uid must exist.
    int64_t chips(const Player& player) { return store->byUid(player.uid)->chips; }
    // Leaves both as friends with the flags of these steps cleared: the request raises 0x2 on b
    // until loadFriendRequest, the agreement 0x4 on a until loadFriend. Tests that later compare a
    // flag value exactly depend on that.
    void befriend(const Player& a, const Player& b)
    {
        // As the clients do: each load answers the flag the other's step raised.
        ASSERT_EQ(code(call(a, "Social/addFriend", {{"touid", b.uid}})), 0);
        ASSERT_EQ(call(b, "Social/loadFriendRequest").result.size(), 1u);
        ASSERT_EQ(code(call(b, "Social/agreeFriend", {{"fromuid", a.uid}})), 0);
        ASSERT_EQ(call(a, "Social/loadFriend").flags, 0);
    }

    // Declared before the store so that it is destroyed after it, when the database file is no
    // longer open.
    testsupport::TemporaryFolder folder{"quintara-local-services"};
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<LocalGameServer> games;
    std::unique_ptr<LocalWebService> web;
    std::unique_ptr<localtest::BatchClient> batches;
};

TEST_F(LocalServicesTest, AFriendRequestRaisesTheOthersFlagUntilItsLoadAndAnAnswerMakesFriendsBothWays)
{
    const Player ann = login("ann");
    const Player bob = login("bob");
    ASSERT_EQ(code(call(bob, "User/changeName", {{"name", "  Bobby Tables "}})), 0);
    // By a part of the name in any case, or by the id code; never oneself.
    const Json byName = call(ann, "User/searchUser", {{"name", "bobby"}}).result;
    ASSERT_EQ(byName.size(), 1u) << byName.dump();
    EXPECT_EQ(byName[0].value("userid", 0), bob.uid);
    EXPECT_EQ(byName[0].value("name", ""), "Bobby Tables");
    EXPECT_EQ(call(ann, "User/searchUser", {{"name", std::to_string(bob.uid)}}).result.size(), 1u);
    EXPECT_TRUE(call(ann, "User/searchUser", {{"name", std::to_string(ann.uid)}}).result.empty());

    EXPECT_EQ(code(call(ann, "Social/addFriend", {{"touid", ann.uid}})), SocialService::kNotAPlayer);
    EXPECT_EQ(code(call(ann, "Social/addFriend", {{"touid", 999999}})), SocialService::kNotAPlayer);
    EXPECT_EQ(code(call(ann, "Social/addFriend", {{"touid", bob.uid}})), 0);
    EXPECT_EQ(call(bob, "User/getFlag", Json::array()).flags, 0x2);
    EXPECT_EQ(call(bob, "User/getFlag", Json::array()).flags, 0x2) << "a poll clears nothing";
    const Reply requests = call(bob, "Social/loadFriendRequest");
    EXPECT_EQ(requests.flags, 0);
    ASSERT_EQ(requests.result.size(), 1u);
    EXPECT_EQ(requests.result[0].value("userid", 0), ann.uid);

    // The request runs from ann to bob, so ann has none from bob to agree to.
    EXPECT_EQ(code(call(ann, "Social/agreeFriend", {{"fromuid", bob.uid}})), SocialService::kNoRequest);
    EXPECT_EQ(code(call(bob, "Social/agreeFriend", {{"fromuid", ann.uid}})), 0);
    EXPECT_EQ(code(call(bob, "Social/agreeFriend", {{"fromuid", ann.uid}})), SocialService::kNoRequest);
    EXPECT_EQ(call(ann, "User/getFlag", Json::array()).flags, 0x4);
    const Reply friends = call(ann, "Social/loadFriend");
    EXPECT_EQ(friends.flags, 0);
    ASSERT_EQ(friends.result.size(), 1u);
    EXPECT_EQ(friends.result[0].value("userid", 0), bob.uid);
    EXPECT_EQ(friends.result[0].value("online", 0), 1);
    // 1 while today's gift to this friend is still to be sent; the gift test sees 0 after sending.
    EXPECT_EQ(friends.result[0].value("giftflag", 0), 1);
    EXPECT_EQ(call(bob, "Social/loadFriend").result.size(), 1u);
    EXPECT_EQ(code(call(ann, "Social/addFriend", {{"touid", bob.uid}})), SocialService::kAlreadyFriends);

    // A refused request is gone; a deleted friend is gone on both sides.
    const Player cid = login("cid");
    ASSERT_EQ(code(call(cid, "Social/addFriend", {{"touid", ann.uid}})), 0);
    EXPECT_EQ(code(call(ann, "Social/refuseFriend", {{"fromuid", cid.uid}})), 0);
    EXPECT_TRUE(call(ann, "Social/loadFriendRequest").result.empty());
    EXPECT_EQ(code(call(ann, "Social/deleteFriend", {{"userids", {bob.uid}}})), 0);
    EXPECT_TRUE(call(ann, "Social/loadFriend").result.empty());
    EXPECT_TRUE(call(bob, "Social/loadFriend").result.empty());
}

// A gift is followed from the sender's balance to the receiver's: ann pays kGiftChips on sending,
// and bob's total is checked once he has opened it.
TEST_F(LocalServicesTest, GiftsMoveChipsOnceADayAndMessagesReachOnlyFriendsOnce)
{
    const Player ann = login("ann");
    const Player bob = login("bob");
    EXPECT_EQ(code(call(ann, "Social/sendGift", {{"touid", bob.uid}})), SocialService::kNotFriends);
    EXPECT_EQ(code(call(ann, "Social/sendMessage", {{"touid", bob.uid}, {"message", "hi"}})), SocialService::kNotFriends);
    befriend(ann, bob);

    const Reply sent = call(ann, "Social/sendGift", {{"touid", bob.uid}});
    EXPECT_EQ(code(sent), 0);
    EXPECT_EQ(sent.flags, 0x1) << "the sender's chips changed outside the reply";
    EXPECT_EQ(chips(ann), LocalStore::kStartingChips - SocialService::kGiftChips);
    EXPECT_EQ(code(call(ann, "Social/sendGift", {{"touid", bob.uid}})), SocialService::kGiftSentToday);
    EXPECT_EQ(call(ann, "Social/loadFriend").result[0].value("giftflag", -1), 0);
    // The second gift was refused, so the balance must be down by one gift, not two.
    EXPECT_EQ(chips(ann), LocalStore::kStartingChips - SocialService::kGiftChips);

    ASSERT_EQ(code(call(ann, "Social/sendMessage", {{"touid", bob.uid}, {"message", "Good game & thanks"}})), 0);
    EXPECT_EQ(code(call(ann, "Social/sendMessage", {{"touid", bob.uid}, {"message", ""}})), SocialService::kBadMessage);
    EXPECT_EQ(code(call(ann, "Social/sendMessage",
                        {{"touid", bob.uid}, {"message", std::string(SocialService::kMessageMaxBytes + 1, 'x')}})),
              SocialService::kBadMessage);
    // Both bits stand together because bob has loaded neither list yet. The exact comparison
    // relies on befriend() having cleared his friend request flag.
    EXPECT_EQ(call(bob, "User/getFlag", Json::array()).flags, 0x10 | 0x20);

    const Json gifts = call(bob, "Social/loadGift").result;
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].value("fromuid", 0), ann.uid);
    EXPECT_EQ(gifts[0].value("giftcoin", int64_t(0)), SocialService::kGiftChips);
    const Reply opened = call(bob, "Social/receiveGift", {{"fromuid", ann.uid}});
    EXPECT_EQ(opened.result.value("allcoin", int64_t(0)), LocalStore::kStartingChips + SocialService::kGiftChips);
    EXPECT_EQ(chips(bob), LocalStore::kStartingChips + SocialService::kGiftChips);
    EXPECT_EQ(code(call(bob, "Social/receiveGift", {{"fromuid", ann.uid}})), SocialService::kNoGift);
    EXPECT_TRUE(call(bob, "Social/loadGift").result.empty());

    const Reply messages = call(bob, "Social/loadMessage");
    ASSERT_EQ(messages.result.size(), 1u);
    EXPECT_EQ(messages.result[0].value("fromuid", 0), ann.uid);
    EXPECT_EQ(messages.result[0].value("message", ""), "Good game & thanks");
    EXPECT_EQ(messages.flags, 0);
    EXPECT_TRUE(call(bob, "Social/loadMessage").result.empty()) << "each line is given once";
}

// The balance is steered with settleHand(), which changes the stored chips without a table, so
// relief can be tried at an exact amount. The fallbacks given to value() differ from the expected
// numbers, so a missing field fails instead of passing.
TEST_F(LocalServicesTest, RewardsArePaidOnceAndOnlyWhenTheirRulesAllow)
{
    const Player ann = login("ann");
    // The login reward: today's rung once.
    const Json lobby = call(ann, "User/loadBeforeIn").result;
    EXPECT_EQ(lobby["dailyreward"].value("logindays", 0), 1);
    EXPECT_EQ(lobby["dailyreward"].value("reward", int64_t(0)), RewardService::kLoginLadder[0]);
    EXPECT_EQ(lobby["userinfo"].value("bankruptcyleft", -1), RewardService::kReliefsPerDay);
    EXPECT_EQ(call(ann, "User/getDailyReward").result.value("allcoin", int64_t(0)),
              LocalStore::kStartingChips + RewardService::kLoginLadder[0]);
    EXPECT_EQ(code(call(ann, "User/getDailyReward")), RewardService::kClaimedToday);
    EXPECT_EQ(call(ann, "User/loadBeforeIn").result["dailyreward"].value("reward", int64_t(-1)), 0);

    // Relief only below the smallest buy-in, so many times a day.
    EXPECT_EQ(code(call(ann, "User/bankruptcyProtect")), RewardService::kNoRelief);
    // The change is worked out from the balance so that exactly 10 chips are left: from 5000 it
    // would be -4990.
    ASSERT_TRUE(store->settleHand(ann.uid, -chips(ann) + 10, false));
    for (int i = 0; i < RewardService::kReliefsPerDay; ++i) {
        EXPECT_EQ(call(ann, "User/bankruptcyProtect").result.value("allcoin", int64_t(0)), 10 + RewardService::kReliefChips)
            << i;
        // Back to 10 chips, so the next round is poor enough again. After the last round it also
        // means that the refusal below comes from the daily count and not from the balance.
        ASSERT_TRUE(store->settleHand(ann.uid, -chips(ann) + 10, false));
    }
    EXPECT_EQ(code(call(ann, "User/bankruptcyProtect")), RewardService::kNoRelief);
    EXPECT_EQ(call(ann, "User/loadBeforeIn").result["userinfo"].value("bankruptcyleft", -1), 0);

    // A mission not done is not paid.
    EXPECT_EQ(code(call(ann, "Mission/getReward", {{"mid", 1}})), RewardService::kNotClaimable);
    EXPECT_EQ(code(call(ann, "Mission/getReward", {{"mid", 12345}})), RewardService::kNotClaimable);
}

// The same signed purchase is sent before and after the restart. Both replies show the balance
// after one credit of 10000, so the repeat is answered like a success but adds nothing. The
// services are rebuilt in between, so the used token has to be kept on disk.
TEST_F(LocalServicesTest, AVerifiedPurchaseTokenIsNotCreditedAgainAfterARestart)
{
    const Player ann = login("ann");
    // The signature is made over these exact bytes, so the text is built once and the same string
    // is both signed and sent.
    const std::string data =
        R"({"productId":"chips_1","userId":")" + std::to_string(ann.uid) + R"(","purchaseToken":"kept-token"})";
    const Json args = {{"originalData", data}, {"signature", peer::PurchaseVerifier::sign(kBillingKey, data)}};
    EXPECT_EQ(call(ann, "Purchase/verifyPurchase", args).result.value("coin", int64_t(0)), LocalStore::kStartingChips + 10000);
    restart();
    const Player again = login("ann");
    EXPECT_EQ(call(again, "Purchase/verifyPurchase", args).result.value("coin", int64_t(0)), LocalStore::kStartingChips + 10000);
    EXPECT_EQ(chips(again), LocalStore::kStartingChips + 10000);
    EXPECT_NE(code(call(again, "Purchase/verifyPurchaseIOS", {{"receiptData", "r"}})), 0);
}

// A bare client at a private room: the handshake, then a create or join request.
class RoomClient {
public:
    // Sends frame 10000 with uid and session and waits for 10001. The checks are EXPECT because
    // gtest's ASSERT macros return from the function and cannot be used in a constructor.
    RoomClient(const localtest::BatchClient::Player& player, unsigned short port)
        : uid_(player.uid), session_(player.session), client_(port)
    {
        EXPECT_TRUE(client_.connected());
        client_.send(WireBytes::frame(10000, WireBytes().int32(uid_).text(session_).int64(0).bytes()));
        EXPECT_TRUE(client_.next(10001));
    }
    // The number of invited uids goes out before the uids themselves, so the reader knows where
    // the list ends; an empty list is a count of 0.
    void create(int stake, const std::string& cipher, const std::vector<int>& invited)
    {
        WireBytes body;
        body.int32(uid_).text(session_).int32(stake).text(cipher).int32(int64_t(invited.size()));
        for (const int id : invited) {
            body.int32(id);
        }
        client_.send(WireBytes::frame(18009, body.bytes()));
    }
    void join(int deskId, const std::string& cipher)
    {
        client_.send(WireBytes::frame(18013, WireBytes().int32(uid_).text(session_).int32(deskId).text(cipher).bytes()));
    }
    // The error code the server answered with; 0 when it sent the table instead.
    int answer()
    {
        // Other frames may arrive in between and are skipped. Code 990001 carries the error as its
        // first int32, and 12001 is the table. When no further frame comes the result is -1, which
        // cannot be taken for the 0 of success.
        for (;;) {
            const std::optional<localtest::WireFrame> frame = client_.next(WireClient::kAnyFrame);
            if (!frame) {
                return -1;
            }
            if (frame->id == 990001) {
                return int(WireBodyReader(frame->body).int32());
            }
            if (frame->id == 12001) {
                return 0;
            }
        }
    }

private:
    int uid_;
    std::string session_;
    WireClient client_;
};

// The web service names the port and delivers the invitation, while the room is created and joined
// over sockets to the game server. Ann holds the first seat as its creator, bob comes by
// invitation, cid fills the third and dee finds it full.
TEST_F(LocalServicesTest, APrivateRoomTakesItsInvitedFriendWithThePasswordAndRefusesTheRest)
{
    const Player ann = login("ann");
    const Player bob = login("bob");
    befriend(ann, bob);
    // Table 31 accepts a small blind of 100 further down, so here the blind is what is refused;
    // table 12 is refused even with 100.
    EXPECT_EQ(code(call(ann, "Game/createDesk", {{"did", 31}, {"smallblind", 777}})), LocalWebService::kNoSuchTable);
    EXPECT_EQ(code(call(ann, "Game/createDesk", {{"did", 12}, {"smallblind", 100}})), LocalWebService::kNoSuchTable);
    const Json made = call(ann, "Game/createDesk", {{"did", 31}, {"smallblind", 100}}).result;
    ASSERT_EQ(made.value("errorcode", -1), 0);
    RoomClient owner(ann, made.value("port", 0));
    owner.create(100, "open sesame", {bob.uid});
    EXPECT_EQ(owner.answer(), 0);

    // The invitation reaches the online friend through its flag, with the room and its password.
    Reply flags = call(bob, "User/getFlag", Json::array());
    // The room is made over a socket while bob polls the web service, so the flag may come a
    // little after ann's answer. A poll clears nothing and can be repeated; 200 tries bound the
    // wait.
    for (int i = 0; i < 200 && flags.flags != 0x200; ++i) {
        flags = call(bob, "User/getFlag", Json::array());
    }
    ASSERT_EQ(flags.flags, 0x200);
    const Json invites = call(bob, "Social/loadInvite").result;
    ASSERT_EQ(invites.size(), 1u) << invites.dump();
    EXPECT_EQ(invites[0].value("fromuid", 0), ann.uid);
    EXPECT_EQ(invites[0].value("cipher", ""), "open sesame");
    EXPECT_EQ(invites[0].value("smallblind", 0), 100);
    const int deskId = invites[0].value("deskid", 0);
    const Json desks = call(bob, "Social/loadFriendDesk").result;
    ASSERT_EQ(desks.size(), 1u) << desks.dump();
    EXPECT_EQ(desks[0].value("deskid", 0), deskId);
    EXPECT_EQ(desks[0].value("cipherneed", 0), 1);
    // The fallbacks 0 and -1 differ, so two missing ports cannot compare equal.
    EXPECT_EQ(desks[0].value("port", 0), invites[0].value("port", -1));

    // The invited player's port takes only the invited player's session.
    {
        // Bob's uid with ann's session: each is real, but they do not belong together.
        const Player intruder{bob.uid, ann.session};
        WireClient other(invites[0].value("port", 0));
        other.send(WireBytes::frame(10000, WireBytes().int32(intruder.uid).text(intruder.session).int64(0).bytes()));
        const std::optional<localtest::WireFrame> refused = other.next(990001);
        ASSERT_TRUE(refused);
        EXPECT_EQ(WireBodyReader(refused->body).int32(), LocalGameServer::kSeatRefused);
    }
    RoomClient guest(bob, invites[0].value("port", 0));
    // Each of the first two tries has one thing wrong, the desk and then the password, so the code
    // tells which check answered.
    guest.join(deskId + 1, "open sesame");
    EXPECT_EQ(guest.answer(), RoomGate::kDeskNotExist);
    guest.join(deskId, "open sesame!");
    EXPECT_EQ(guest.answer(), RoomGate::kCipherWrong);
    guest.join(deskId, "open sesame");
    EXPECT_EQ(guest.answer(), 0);

    // Three seats: one more player fills it, the next one is turned away at the door.
    const Player cid = login("cid");
    const Player dee = login("dee");
    // Cid was not invited and is no friend of ann. The port is asked from the game server
    // directly, and the right password is enough to sit down.
    RoomClient third(cid, games->joinPort(*store->byUid(cid.uid), deskId, cid.session));
    third.join(deskId, "open sesame");
    EXPECT_EQ(third.answer(), 0);
    RoomClient fourth(dee, games->joinPort(*store->byUid(dee.uid), deskId, dee.session));
    fourth.join(deskId, "open sesame");
    EXPECT_EQ(fourth.answer(), RoomGate::kDeskFull);
    // A port is given even for a desk id that has no room; the refusal comes on joining.
    RoomClient lost(dee, games->joinPort(*store->byUid(dee.uid), 1, dee.session));
    lost.join(1, "");
    EXPECT_EQ(lost.answer(), RoomGate::kDeskNotExist);
}

// One finished hand of a single seat with this board: the top row gets cells 0-2, the middle 3-7, the
// bottom 8-12, in the order given.
peer::DealerPeer::HandRecord handWith(int uid, const std::vector<std::pair<int, int>>& cards, int64_t change)
{
    peer::DealerPeer::HandRecord hand;
    peer::DealerPeer::SeatState seat;
    seat.uid = uid;
    seat.human = true;
    for (size_t i = 0; i < cards.size(); ++i) {
        seat.board.push_back({cards[i].first, cards[i].second, int(i)});
    }
    hand.seats.push_back(seat);
    hand.chipChanges.push_back(change);
    return hand;
}

// Top 2-3-4, middle a pair of nines, bottom a straight to the ten.
const std::vector<std::pair<int, int>> kStraightBoard = {{0, 2},  {1, 3},  {2, 4},  {0, 9}, {1, 9}, {2, 5}, {3, 6},
                                                         {0, 11}, {1, 6},  {2, 7},  {3, 8}, {2, 9}, {1, 10}};
// Top 2-3-4, middle a pair of fives, bottom a pair of sixes.
const std::vector<std::pair<int, int>> kPairsBoard = {{0, 2}, {1, 3}, {2, 4},  {0, 5},  {1, 5}, {2, 8},  {3, 12},
                                                      {0, 13}, {1, 6}, {2, 6}, {3, 10}, {0, 12}, {1, 11}};

// Hands go to recordHand() directly, without a table. Its last argument tells whether the player
// stayed to the end: true leaves no hand result behind, false keeps one and raises 0x80.
TEST_F(LocalServicesTest, TheBestHandIsTheStrongestRowPlayedAndAHandLeftBeforeItsEndIsKeptForTheResultDetail)
{
    const Player ann = login("ann");
    // The web service shares just the store with these two objects. The flag and the hand result
    // recorded here still reach the web calls below, so both have to pass through the store.
    localserver::ChangeFlags flags(*store);
    localserver::PlayerService players(*store, flags);
    EXPECT_TRUE(players.userInfo(ann.uid)["besthand"].empty());
    players.recordHand(ann.uid, handWith(ann.uid, kStraightBoard, 300), 0, true);
    const Json straight = players.userInfo(ann.uid)["besthand"];
    // The bottom row, cells 8 to 12, as card pairs in one flat list: 1,6 then 2,7, 3,8, 2,9 and
    // 1,10. A straight beats the middle row's pair of nines.
    EXPECT_EQ(straight, Json::parse("[1,6,2,7,3,8,2,9,1,10]"));
    EXPECT_EQ(players.userInfo(ann.uid).value("biggestwin", int64_t(0)), 300);
    EXPECT_TRUE(players.takeHandResults(ann.uid).empty()) << "a hand played to its end is no unfinished one";

    // A weaker hand keeps the best one; one the player left goes to the result detail once.
    players.recordHand(ann.uid, handWith(ann.uid, kPairsBoard, -200), 0, false);
    // The best row of this board is a pair of sixes, below the straight, and a loss of 200 cannot
    // raise the biggest win of 300.
    EXPECT_EQ(players.userInfo(ann.uid)["besthand"], straight);
    EXPECT_EQ(players.userInfo(ann.uid).value("biggestwin", int64_t(0)), 300);
    EXPECT_EQ(call(ann, "User/getFlag", Json::array()).flags, 0x80);
    const Json results = call(ann, "User/loadHandResult").result;
    ASSERT_EQ(results.size(), 1u) << results.dump();
    ASSERT_EQ(results[0]["users"].size(), 1u);
    EXPECT_EQ(results[0]["users"][0].value("userid", 0), ann.uid);
    EXPECT_EQ(results[0]["users"][0].value("winChip", int64_t(0)), -200);
    EXPECT_TRUE(call(ann, "User/loadHandResult").result.empty());
}

// Each hand takes two calls: settleHand() moves chips, experience and level in the store, and
// recordHand() lets the reward service count it for missions. At ten experience a hand, nine hands
// make 90 of the 100 that level 1 needs.
TEST_F(LocalServicesTest, HandsPlayedCompleteMissionsAndALevelReachedIsPaidWithTheAfterTableData)
{
    const Player ann = login("ann");
    localserver::ChangeFlags flags(*store);
    RewardService rewards(*store, flags);
    // Nine hands short of level 2; the tenth reaches it.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(store->settleHand(ann.uid, 0, false));
        rewards.recordHand(ann.uid, handWith(ann.uid, kPairsBoard, 0), 0);
    }
    EXPECT_TRUE(call(ann, "User/loadAfterDesk").result["levelreward"].empty());
    ASSERT_TRUE(store->settleHand(ann.uid, 100, true));
    rewards.recordHand(ann.uid, handWith(ann.uid, kPairsBoard, 100), 0);
    ASSERT_EQ(store->byUid(ann.uid)->level, 2);

    // Read before loadAfterDesk because that call pays the level reward itself: its reply still
    // shows this balance while the store already holds 2 * kChipsPerLevel more.
    const int64_t before = chips(ann);
    const Json after = call(ann, "User/loadAfterDesk").result;
    EXPECT_EQ(after["userinfo"].value("coin", int64_t(0)), before) << "the client adds the reward itself";
    ASSERT_EQ(after["levelreward"].size(), 1u) << after.dump();
    EXPECT_EQ(after["levelreward"][0].value("level", 0), 2);
    EXPECT_EQ(chips(ann), before + 2 * RewardService::kChipsPerLevel);
    EXPECT_TRUE(call(ann, "User/loadAfterDesk").result["levelreward"].empty()) << "paid once";

    // Ten hands: the daily and the common hand missions are done, the win one after one win.
    const Json missions = after["mission"];
    // Gives 0 when the mission is not in the list, so the expected 1 and 2 below also prove that
    // it was listed.
    auto state = [&](const char* list, int mid) {
        for (const Json& mission : missions[list]) {
            if (mission.value("mid", 0) == mid) {
                return mission.value("state", 0);
            }
        }
        return 0;
    };
    // State 2 is a mission done and waiting to be collected, 1 one still open: daily mission 2
    // needs more than the single win so far.
    EXPECT_EQ(state("daily", 1), 2);
    EXPECT_EQ(state("daily", 2), 1);
    EXPECT_EQ(state("common", 101), 2);
    const int64_t total = call(ann, "Mission/getReward", {{"mid", 101}}).result.value("allcoin", int64_t(0));
    EXPECT_EQ(total, chips(ann));
    EXPECT_EQ(code(call(ann, "Mission/getReward", {{"mid", 101}})), RewardService::kNotClaimable);
    // The share reward is separate: it adds 1000 after the mission itself was collected, and it
    // too is paid once.
    EXPECT_EQ(call(ann, "Mission/getRewardShare", {{"mid", 101}}).result.value("allcoin", int64_t(0)), total + 1000);
    EXPECT_EQ(code(call(ann, "Mission/getRewardShare", {{"mid", 101}})), RewardService::kNotClaimable);
}

} // namespace
