/*
 * Builds each client request, serialises it with gstest::bodyOf and compares the bytes, the type
 * id and the log text with literal expectations. The requests in the case table share a prefix,
 * the user id and session text of the current login, followed by their own fields; the log must
 * show the session and any desk password only as ***. UserModel is a singleton that holds the
 * login, so the fixture sets it before each test and the requests pick it up when they are
 * constructed. The ping adds the time of writing after that prefix, while the sync body has no
 * prefix at all.
 */
#include "gameserver/GameServerTestSupport.h"
#include "model/Poker.h"
#include "model/UserModel.h"
#include "peer/WireBytes.h"
#include "socket/ClientUserAddFriendRequest.h"
#include "socket/ClientUserChatMsgRequest.h"
#include "socket/ClientUserCreateDeskRequest.h"
#include "socket/ClientUserGiftRequest.h"
#include "socket/ClientUserInviteRequest.h"
#include "socket/ClientUserJoinDeskRequest.h"
#include "socket/ClientUserJoinSpDeskRequest.h"
#include "socket/ClientUserQuitDeskRequest.h"
#include "socket/ClientUserReadyRequest.h"
#include "socket/ClientUserSitDownRequest.h"
#include "socket/ClientUserStandByRequest.h"
#include "socket/ClientUserSubmitCardRequest.h"
#include "socket/UserPingRequest.h"
#include "socket/UserSyncRequest.h"
#include "utils/CurrentTimeMillis.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using peer::WireBytes;

namespace {

// One row of the table test. The log is compared whole, so spacing and brackets count.
struct RequestCase {
    const char* name;
    int id;
    // Returns a raw new object; the caller takes ownership. Building is delayed until the loop
    // runs, when the login is in place.
    std::function<mina::IRequest*()> make;
    std::function<void(WireBytes&)> ownFields; // after the prefix
    std::string log;
};

// One card for each cell 0 to 12: the suit is the cell modulo 4 and the rank runs from 2 to 14.
// Cell 5, for example, gives suit 1, rank 7.
std::vector<Poker> thirteenCards() {
    std::vector<Poker> cards;
    for (int cell = 0; cell < 13; ++cell) {
        cards.emplace_back(cell % 4, 2 + cell, cell);
    }
    return cards;
}

class RequestTest : public ::testing::Test {
protected:
    // Needed before every test, because the identity test below replaces the login in the shared
    // model.
    void SetUp() override { UserModel::getInstance()->initUser(4711, "s3cr3t"); }
};

TEST_F(RequestTest, EveryBodyToTheByteAndEveryLogMasked) {
    const std::vector<RequestCase> cases = {
        {"join", 12000, [] { return new ClientUserJoinDeskRequest(); }, [](WireBytes&) {},
         "ClientUserJoinDeskRequest [userid=4711, sessionid=***]"},
        {"quit", 18000, [] { return new ClientUserQuitDeskRequest(); }, [](WireBytes&) {},
         "ClientUserQuitDeskRequest [userid=4711, sessionid=***]"},
        {"stand", 18003, [] { return new ClientUserStandByRequest(); }, [](WireBytes&) {},
         "ClientUserStandByRequest [userid=4711, sessionid=***]"},
        {"sit", 18005, [] { return new ClientUserSitDownRequest(); }, [](WireBytes&) {},
         "ClientUserSitDownRequest [userid=4711, sessionid=***]"},
        {"ready", 19000, [] { return new ClientUserReadyRequest(true); }, [](WireBytes& w) { w.int8(1); },
         "ClientUserReadyRequest [userid=4711, sessionid=***, isAutoReady = 1]"},
        {"chat", 23000, [] { return new ClientUserChatMsgRequest("hi"); }, [](WireBytes& w) { w.text("hi"); },
         "ClientUserChatMsgRequest [userid=4711, sessionid=***, chatMsg=: hi]"},
        {"empty chat", 23000, [] { return new ClientUserChatMsgRequest(""); }, [](WireBytes& w) { w.int8(0); },
         "ClientUserChatMsgRequest [userid=4711, sessionid=***, chatMsg=: ]"},
        {"friend", 25000, [] { return new ClientUserAddFriendRequest(-2); }, [](WireBytes& w) { w.int32(-2); },
         "ClientUserAddFriendRequest [userid=4711, sessionid=***, toUid=: -2]"},
        {"gift", 24000, [] { return new ClientUserGiftRequest(9, 3); },
         [](WireBytes& w) { w.int32(9).int32(3); },
         "ClientUserGiftRequest [userid=4711, sessionid=***, toUid=: 9, giftId= 3]"},
        {"join private", 18013, [] { return new ClientUserJoinSpDeskRequest(77, "pw"); },
         [](WireBytes& w) { w.int32(77).text("pw"); },
         "ClientUserJoinSpDeskRequest [userid = 4711, sessionid = ***, deskId : 77, cipher : ***]]"},
        {"create", 18009, [] { return new ClientUserCreateDeskRequest(50, "pw", {5, 6}); },
         [](WireBytes& w) { w.int32(50).text("pw").int32(2).int32(5).int32(6); },
         "ClientUserCreateDeskRequest [userid = 4711, sessionid = ***, stake : 50, cipher : ***, "
         "inviteIds size : 2, inviteIds [5, 6, ]]"},
        {"create, nobody invited", 18009, [] { return new ClientUserCreateDeskRequest(50, "", {}); },
         [](WireBytes& w) { w.int32(50).int8(0).int32(0); },
         "ClientUserCreateDeskRequest [userid = 4711, sessionid = ***, stake : 50, cipher : ***, "
         "inviteIds size : 0, inviteIds []]"},
        {"invite", 18011, [] { return new ClientUserInviteRequest(77, {}); },
         [](WireBytes& w) { w.int32(77).int32(0); },
         "ClientUserInviteRequest [userid = 4711, sessionid = ***, deskId : 77, inviteIds size : 0, inviteIds []]"},
        {"submit nothing", 15000, [] { return new ClientUserSubmitCardRequest(true, {}); },
         [](WireBytes& w) { w.int8(1).int8(0); },
         "ClientUserSubmitCardRequest [userid=4711, sessionid=***] isTimeOut : 1 pokerCount : 0 PokerInfo : []]"},
        {"submit two", 15000, [] { return new ClientUserSubmitCardRequest(false, {{3, 14, 0}, {0, 2, 12}}); },
         [](WireBytes& w) { w.int8(0).int8(2).int8(3).int8(14).int8(0).int8(0).int8(2).int8(12); },
         "ClientUserSubmitCardRequest [userid=4711, sessionid=***] isTimeOut : 0 pokerCount : 2 "
         "PokerInfo : [[3, 14, 0][0, 2, 12]]]"},
    };
    for (const RequestCase& c : cases) {
        std::unique_ptr<mina::IRequest> request(c.make());
        WireBytes expected;
        // The common prefix is written here once, so a row lists only what its request adds. The
        // bytes carry the real session text even though the log hides it.
        expected.int32(4711).text("s3cr3t");
        c.ownFields(expected);
        EXPECT_EQ(c.id, request->type()) << c.name;
        EXPECT_EQ(expected.bytes(), gstest::bodyOf(*request)) << c.name;
        EXPECT_EQ(c.log, request->toString()) << c.name;
    }
}

TEST_F(RequestTest, ThirteenCardsWriteOneCountByteAndThirtyNineCardBytes) {
    ClientUserSubmitCardRequest request(false, thirteenCards());
    const std::vector<uint8_t> body = gstest::bodyOf(request);
    // Four bytes of user id, then the six letters of the session text and the one extra byte a
    // text takes.
    const size_t prefix = 4 + 7;
    // 11 prefix bytes, one time-out byte, one count byte and 13 cards of 3 bytes make 52. The
    // check is fatal because the lines below index into the body.
    ASSERT_EQ(prefix + 2 + 39, body.size());
    EXPECT_EQ(13, body[prefix + 1]);
    // The last card comes from cell 12: suit 12 % 4 = 0, rank 2 + 12 = 14, cell 12.
    EXPECT_EQ((std::vector<uint8_t>{0, 14, 12}), std::vector<uint8_t>(body.end() - 3, body.end()));
}

TEST_F(RequestTest, IdentityIsTakenWhenMadeAndZeroWithoutALogin) {
    // Constructed while 4711 is logged in and written only after the login has changed, so its
    // bytes show which moment counts.
    ClientUserSitDownRequest before;
    UserModel::getInstance()->initUser(0, "");
    ClientUserSitDownRequest loggedOut;
    EXPECT_EQ((WireBytes().int32(4711).text("s3cr3t").bytes()), gstest::bodyOf(before));
    // Four bytes for the id and one for the session text.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0}), gstest::bodyOf(loggedOut));
}

TEST_F(RequestTest, PingCarriesTheClockOfWritingAndSyncIsOneByte) {
    UserPingRequest ping;
    // Puts a clear gap between making and writing the ping. A time taken in the constructor would
    // lie about 30 ms before the clock read below and fail the comparison; without the pause both
    // could fall in the same millisecond.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const int64_t before = CurrentTimeMillis::get();
    const std::vector<uint8_t> body = gstest::bodyOf(ping);
    // Also guards the loop below: size() - 8 is unsigned and would wrap round on a shorter body.
    ASSERT_EQ(4u + 7u + 8u, body.size());
    int64_t written = 0;
    for (size_t i = body.size() - 8; i < body.size(); ++i) {
        // The time is the last eight bytes, highest byte first: 0x01 followed by 0x02 becomes
        // 0x0102.
        written = (written << 8) | body[i];
    }
    EXPECT_GE(written, before);
    EXPECT_EQ(10000, ping.type());
    EXPECT_EQ("UserPingRequest [user_id=4711, sessionid=***]", ping.toString());

    UserSyncRequest sync;
    EXPECT_EQ((std::vector<uint8_t>{1}), gstest::bodyOf(sync));
    EXPECT_EQ(11000, sync.type());
}

} // namespace
