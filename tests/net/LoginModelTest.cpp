/*
 * Drives LoginModel against the scripted web peer and checks what a login request carries, which
 * outcome each kind of reply leads to, and what a success stores. A test scripts the reply, starts
 * the login and pumps frames until an outcome event shows up. It then reads the peer's received
 * requests, the stored data or the login identity. The outcome events come from log lines that
 * NetTest translates, so these tests rely on its SetUp having run first.
 */
#include "model/LoginModel.h"
#include "model/UserModel.h"
#include "net/NetTestSupport.h"
#include "net/RequestController.h"
#include "utils/LocalDataManager.h"

using namespace nettest;
using Mode = peer::WebServicePeer::Mode;

class LoginTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // Written anew for each test, because a successful login with dropGuest replaces the
        // stored id.
        LocalDataManager::getInstance()->saveDeviceID("guest-device");
    }

    // Returns the args of the first login request still on the peer's list, so a test that logs in
    // twice must clear the list in between. With no login request the result is a null Json, which
    // has no members to walk.
    static Json loginArgs()
    {
        for (const auto& request : webPeer().received()) {
            if (request.json.value("tUri", "") == "Login.processLogin") {
                return request.json["args"];
            }
        }
        return Json();
    }
};

TEST_F(LoginTest, FacebookFieldsInOrderWithDropGuestFirstAndTheOldDeviceId)
{
    // A refused login leaves the stored device id alone, so both passes of the loop can expect the
    // same one.
    webPeer().setLoginResult({{"errorcode", 7}});
    for (bool dropGuest : {false, true}) {
        webPeer().clearReceived();
        // Without this the second pass would find the first pass's "login:failed" and stop waiting
        // before its own login was answered.
        events().clear();
        LoginModel::getInstance()->loginByFB(dropGuest);
        ASSERT_TRUE(pumpUntil([] { return events().contains("login:failed"); }));
        const Json args = loginArgs();
        std::vector<std::string> names;
        // Json is an ordered_json, so items() walks the members in stored order. A plain
        // nlohmann::json would sort them by key and the order check would mean nothing.
        for (const auto& member : args.items()) {
            names.push_back(member.key());
        }
        std::vector<std::string> expected = {"version",    "client",      "logintype", "deviceid",
                                             "facebookid", "accesstoken", "username",  "usergender"};
        if (dropGuest) {
            expected.insert(expected.begin(), "dropguest");
            // A JSON number, unlike logintype below, which is sent as the string "2".
            EXPECT_EQ(args["dropguest"], 1);
        }
        EXPECT_EQ(names, expected);
        EXPECT_EQ(args["logintype"], "2");
        EXPECT_EQ(args["deviceid"], "guest-device");
        // No Java side in this suite: every Facebook text reads empty, which is not "female".
        EXPECT_EQ(args["usergender"], "1");
    }
}

TEST_F(LoginTest, DropGuestReplacesTheDeviceIdOnlyAfterTheServerAccepted)
{
    // The refused attempt comes first: it asks for the guest to be dropped, and the old id must
    // still be on record afterwards.
    webPeer().setLoginResult({{"errorcode", 7}});
    LoginModel::getInstance()->loginByFB(true);
    ASSERT_TRUE(pumpUntil([] { return events().contains("login:failed"); }));
    EXPECT_EQ(LocalDataManager::getInstance()->readDeviceID(), "guest-device");

    events().clear();
    webPeer().setLoginResult({{"errorcode", 0}, {"userid", 9}, {"sessionid", "fb-session"}, {"time", 1800000000}});
    LoginModel::getInstance()->loginByFB(true);
    ASSERT_TRUE(pumpUntil([] { return events().contains("login:loaded"); }));
    const std::string replaced = LocalDataManager::getInstance()->readDeviceID();
    EXPECT_NE(replaced, "guest-device");
    // The old id has no double underscore, so finding one shows that a newly made id was stored.
    EXPECT_NE(replaced.find("__"), std::string::npos);
    EXPECT_EQ(LocalDataManager::getInstance()->readLoginType(), 2);
    EXPECT_TRUE(LocalDataManager::getInstance()->readIsBinded());
}

struct LoginReplyCase {
    const char* name;
    Mode mode;
    Json result;
    // The whole event list in order, not just events that must be among others.
    std::vector<std::string> expected;
    // True when the reply must replace the earlier identity, false when user 5 must still be
    // logged in.
    bool session;
};

class LoginReplyTest : public LoginTest, public ::testing::WithParamInterface<LoginReplyCase> {};

TEST_P(LoginReplyTest, OnlyAFullSuccessStartsASession)
{
    const LoginReplyCase& c = GetParam();
    // Gives the failing cases an identity to keep. The helper also empties the event list, so the
    // wait below sees only the second login.
    loginAsGuest(5, "previous");
    webPeer().setMode(c.mode);
    webPeer().setLoginResult(c.result);
    LoginModel::getInstance()->loginAsGuest();
    ASSERT_TRUE(pumpUntil([] { return !events().all().empty(); }));
    webPeer().setMode(Mode::Normal); // the barrier's marker is answered plainly
    // The first event may not be the last: a dropped transfer gives "login:failed" and then the
    // network notice. The barrier lets such followers arrive before the lists are compared.
    webBarrier();
    EXPECT_EQ(events().all(), c.expected);
    int userId = 0;
    std::string sessionId;
    UserModel::getInstance()->getLoginIdentity(userId, sessionId);
    if (c.session) {
        EXPECT_EQ(userId, 31);
        EXPECT_EQ(sessionId, "new-session");
    } else {
        EXPECT_EQ(userId, 5);
        EXPECT_EQ(sessionId, "previous");
    }
}

// An errorcode of 0 is not enough for a session: without a userid or a sessionid the login still
// fails. Code 10003 leads to the question about binding instead of a failure, and only the dropped
// transfer adds a network notice. The last argument turns each case name into part of the test
// name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Replies, LoginReplyTest,
    ::testing::Values(
        LoginReplyCase{"Success", Mode::Normal,
                       {{"errorcode", 0}, {"userid", 31}, {"sessionid", "new-session"}, {"time", 1800000000}},
                       {"login:loaded"}, true},
        LoginReplyCase{"BindConfirm", Mode::Normal, {{"errorcode", 10003}}, {"login:bind"}, false},
        LoginReplyCase{"Refused", Mode::Normal, {{"errorcode", 7}}, {"login:failed"}, false},
        LoginReplyCase{"NoUserId", Mode::Normal, {{"errorcode", 0}, {"sessionid", "new-session"}}, {"login:failed"},
                       false},
        LoginReplyCase{"NoSession", Mode::Normal, {{"errorcode", 0}, {"userid", 31}}, {"login:failed"}, false},
        LoginReplyCase{"NotJson", Mode::NotJson, Json::object(), {"login:failed"}, false},
        LoginReplyCase{"TransferFailure", Mode::Drop, Json::object(), {"login:failed", "note:network_error"}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LoginTest, SuccessSendsTheEightCommandLoadingBatchAndSetsTheClock)
{
    webPeer().setLoginResult(
        {{"errorcode", 0}, {"userid", 12}, {"sessionid", "load"}, {"time", 1750000000}, {"isnew", 1}});
    LoginModel::getInstance()->loginAsGuest();
    ASSERT_TRUE(pumpUntil([] { return events().contains("login:loaded"); }));
    EXPECT_TRUE(LoginModel::getInstance()->getIsFirstLogin());
    EXPECT_EQ(receivedMethods(),
              (std::vector<std::string>{"loadBeforeIn", "loadMission", "loadFriend", "loadFriendRequest", "loadGift",
                                        "loadPackShow", "loadMessage", "loadHandResult"}));
    // The loading batch is the last request received. Its identity is the one the login reply has
    // just given, with the numeric userid 12 sent as a string.
    const Json batch = webPeer().received().back().json["args"];
    EXPECT_EQ(batch["userid"], "12");
    EXPECT_EQ(batch["sessionid"], "load");
    // The server clock runs on from the reply's time, so a little elapsed time is allowed.
    EXPECT_NEAR(RequestController::getInstance()->getServerTime(), 1750000000, 2);
    EXPECT_EQ(LocalDataManager::getInstance()->readLoginType(), 1);
    EXPECT_FALSE(LocalDataManager::getInstance()->readIsBinded());
}
