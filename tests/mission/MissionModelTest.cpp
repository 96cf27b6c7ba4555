#include <climits>

#include "engine/Log.h"
#include "mission/MissionFixture.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/MissionModel.h"
#include "model/UrlConfig.h"
#include "model/UserModel.h"
#include "net/RequestController.h"

namespace missiontest {
namespace {

using nettest::logLines;

MissionModel* model()
{
    return MissionModel::getInstance();
}

// Keeps the list's order, so one comparison checks which missions are present, their sequence and
// that there are no extras.
std::vector<int> ids(int type)
{
    std::vector<int> found;
    for (const auto& mission : model()->getMissions(type)) {
        found.push_back(mission->getMissionID());
    }
    return found;
}

// Matches part of a line, so whatever surrounds the message does not matter. A line captured
// earlier in the test satisfies it too.
bool logged(const std::string& part)
{
    for (const std::string& line : logLines()) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class MissionModelTest : public MissionTest {
protected:
    // The lobby data carries the picture base URL; the login batch's mission load gets `missions`.
    void loginWith(const Json& missions)
    {
        // Both replies have to stand before loginAsGuest, which sets off the requests that fetch
        // them.
        webPeer().setResult("User", "loadBeforeIn",
                            {{"config", {{"constants", {{"url", {{"mission", "http://pics.example/m/"}}}}}}}});
        webPeer().setResult("Mission", "loadMission", missions);
        loginAsGuest(USER_ID, "mission-session");
    }

    // Lobby frames: the daily refresh check each time, the replies it brings handled.
    void lobbyFrames(int count)
    {
        // The check comes before the frame, so a request it queues can travel during the remaining
        // rounds. An unwanted extra load therefore has time to show up in the sent count.
        for (int i = 0; i < count; ++i) {
            model()->updata();
            frame();
        }
    }

    void waitForLoads(int count)
    {
        // Waits for at least the given count. A fatal failure leaves only this helper, and the
        // calling test runs on.
        ASSERT_TRUE(framesUntil([count] { return sent("loadMission") >= count; }));
    }

    // The claim and, in its batch, a marker whose outcome shows the claim's has been handled.
    void claim(int missionId, const Json& reply)
    {
        webPeer().setResult("Mission", "getReward", reply);
        model()->getReward(missionId);
        // Added after the claim on purpose: a marker queued first could report before the claim's
        // outcome was handled.
        RequestController::getInstance()->addCommand(&marker_, "User", "marker", Json::object());
        // Either marker outcome ends the wait, because a dropped transport fails the marker as
        // well and its success would then not come.
        ASSERT_TRUE(framesUntil([] {
            return nettest::events().contains("marker:ok:marker") || nettest::events().contains("marker:failed:marker");
        }));
    }

private:
    // A member rather than a local of claim(), so the observer outlives the request that holds its
    // address.
    nettest::RecordingObserver marker_{"marker"};
};

TEST_F(MissionModelTest, LoginLoadFillsTheThreeListsFieldByField)
{
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A reward that
    // passed through floating point would come back as 9007199254740992.
    Json big = mission(3, 150000, 200000, 1, 9007199254740993LL, "Play 200K hands");
    // Sent as text and larger than 32 bits can hold (4294967295 at most), so the value must be
    // parsed from a string into a 64-bit number.
    big["shareward"] = "5000000000";
    loginWith({{"daily", Json::array({mission(1, 0, 3, 2), big})},
               {"event", Json::array({eventMission(5, 1, LOGIN_TIME + 86400, true, "spring.png"),
                                      eventMission(6, 2, LOGIN_TIME + 60, false, "")})},
               {"common", Json::array({Json{{"mid", 9}}})},
               {"dailyexpire", LOGIN_TIME + 3600}});

    EXPECT_EQ(ids(MISSION_TYPE_DAILY), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(MISSION_TYPE_EVENT), (std::vector<int>{5, 6}));
    EXPECT_EQ(ids(MISSION_TYPE_COMMON), (std::vector<int>{9}));
    const MissionData* daily = model()->getMission(MISSION_TYPE_DAILY, 3);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->getCurNum(), 150000);
    EXPECT_EQ(daily->getNeedNum(), 200000);
    EXPECT_EQ(daily->getState(), MISSION_STATE_IN_PROGRESS);
    EXPECT_EQ(daily->getRewardType(), 1);
    EXPECT_EQ(daily->getRewardNum(), 9007199254740993LL);
    EXPECT_EQ(daily->getShareWard(), 5000000000LL);
    EXPECT_EQ(daily->getDesc(), "Play 200K hands");
    EXPECT_EQ(daily->getExpire(), 0);
    EXPECT_FALSE(daily->getShowTime());
    EXPECT_EQ(daily->getImgUrl(), "");

    const MissionData* event = model()->getMission(MISSION_TYPE_EVENT, 5);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getExpire(), LOGIN_TIME + 86400);
    EXPECT_TRUE(event->getShowTime());
    // The base URL and the picture name, nothing between them.
    EXPECT_EQ(event->getImgUrl(), "http://pics.example/m/spring.png");
    EXPECT_FALSE(model()->getMission(MISSION_TYPE_EVENT, 6)->getShowTime());

    // Every missing number of a record reads -1, a missing text empty.
    const MissionData* bare = model()->getMission(MISSION_TYPE_COMMON, 9);
    // The record was sent with nothing but its mid, so each value here is a default.
    EXPECT_EQ(bare->getCurNum(), -1);
    EXPECT_EQ(bare->getNeedNum(), -1);
    EXPECT_EQ(bare->getState(), -1);
    EXPECT_EQ(bare->getRewardNum(), -1);
    EXPECT_EQ(bare->getShareWard(), -1);
    EXPECT_EQ(bare->getDesc(), "");

    EXPECT_EQ(model()->getDailyExpire(), LOGIN_TIME + 3600);
    // A handled load leaves the flag down; while it is up, the daily check sends nothing.
    EXPECT_FALSE(model()->getDailyHasRefreshed());
}

TEST_F(MissionModelTest, EveryLoadReplacesTheListsWholeAndAMissingListEmptiesIt)
{
    loginWith({{"daily", Json::array({mission(1, 0, 3, 2)})},
               {"event", Json::array({eventMission(5, 1, LOGIN_TIME + 86400)})},
               {"common", Json::array({mission(9, 0, 1, 1)})},
               {"dailyexpire", LOGIN_TIME + 3600}});
    webPeer().setResult("Mission", "loadMission", {{"daily", Json::array({mission(2, 0, 3, 1), mission(4, 1, 3, 1)})}});
    model()->loadMission(0);
    // The second reply has no dailyexpire, so the expiry falling from LOGIN_TIME + 3600 to -1 is
    // the sign that this reply, and not the login's, has been applied.
    ASSERT_TRUE(framesUntil([] { return model()->getDailyExpire() == -1; }));

    EXPECT_EQ(ids(MISSION_TYPE_DAILY), (std::vector<int>{2, 4}));
    EXPECT_TRUE(model()->getMissions(MISSION_TYPE_EVENT).empty());
    EXPECT_TRUE(model()->getMissions(MISSION_TYPE_COMMON).empty());
}

TEST_F(MissionModelTest, WithoutUrlConfigurationAnEventPictureHasNoUrl)
{
    ConfigModel::getInstance()->clearData();
    // Makes sure the precondition holds; with a URL configuration still present the empty picture
    // URL below would prove nothing.
    ASSERT_EQ(ConfigModel::getInstance()->getUrl(), nullptr);
    loadMissions({}, {eventMission(5, 1, LOGIN_TIME + 100, true, "spring.png")}, {}, 0);
    EXPECT_EQ(model()->getMission(5)->getImgUrl(), "");
}

TEST_F(MissionModelTest, AfterTableReplyLoadsItsMissionObjectAndWithoutOneKeepsTheLists)
{
    loginWith({{"daily", Json::array({mission(1, 0, 3, 2)})}, {"dailyexpire", LOGIN_TIME + 3600}});
    webPeer().setResult("User", "loadAfterDesk",
                        {{"mission", {{"common", Json::array({mission(8, 1, 2, 1)})}, {"dailyexpire", LOGIN_TIME + 7200}}}});
    GameModel::getInstance()->loadAfterDesk();
    // Only the table reply carries LOGIN_TIME + 7200, so data left from the login cannot end the
    // wait early.
    ASSERT_TRUE(framesUntil([] { return model()->getDailyExpire() == LOGIN_TIME + 7200; }));
    // The mission object replaces the lists just as a direct load does: the daily list it lacks
    // ends up empty instead of keeping mission 1.
    EXPECT_TRUE(model()->getMissions(MISSION_TYPE_DAILY).empty());
    EXPECT_EQ(ids(MISSION_TYPE_COMMON), (std::vector<int>{8}));

    webPeer().clearReceived();
    webPeer().setResult("User", "loadAfterDesk", Json::object());
    GameModel::getInstance()->loadAfterDesk();
    // This reply changes nothing in the model, so the log line is the sign that it was handled.
    // Without the wait, the checks below could pass before it had arrived.
    ASSERT_TRUE(framesUntil([] { return logged("without a mission object"); }));
    EXPECT_EQ(ids(MISSION_TYPE_COMMON), (std::vector<int>{8}));
    EXPECT_EQ(model()->getDailyExpire(), LOGIN_TIME + 7200);
}

struct ClaimCase {
    // Becomes the suffix of the test's name, so it must be unique and consist of letters, digits
    // or underscores.
    const char* name;
    Json reply;
    bool dropped;        // the batch's transport fails
    int64_t coinAfter;   // the user's chips afterwards (they start at 1000)
    int dailyState;      // mission 7 of the daily list afterwards
    const char* logLine; // a line the claim must log, or null
};

class ClaimTest : public MissionModelTest, public ::testing::WithParamInterface<ClaimCase> {};

// Mission 7 is claimable in the daily and in the common list; the reply names another mission.
TEST_P(ClaimTest, ReplySetsChipsAndTheFirstRecordOfTheRequestedId)
{
    loginWith({{"daily", Json::array({mission(7, 3, 3, 2)})}, {"common", Json::array({mission(7, 3, 3, 2)})},
               {"dailyexpire", LOGIN_TIME + 3600}});
    // A known balance to compare with. The Refused and NoErrorCode replies carry allcoin 5, so a
    // claim that took the total without looking at errorcode would show 5 instead of 1000.
    UserModel::getInstance()->getUser()->setCoin(1000);
    webPeer().clearReceived();
    const ClaimCase& c = GetParam();
    if (c.dropped) {
        // Switched only after the login, which needs a working transport.
        webPeer().setMode(peer::WebServicePeer::Mode::Drop);
    }
    claim(7, c.reply);

    EXPECT_EQ(sentArguments("getReward"), (std::vector<Json>{{{"mid", 7}}}));
    // allcoin is the new total, not an amount to add: in the Success case 1000 becomes
    // 98765432101234, not 98765432102234.
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), c.coinAfter);
    EXPECT_EQ(model()->getMission(MISSION_TYPE_DAILY, 7)->getState(), c.dailyState);
    // The daily list is searched first and the search ends at its record, so the common record
    // with the same id keeps its state.
    EXPECT_EQ(model()->getMission(MISSION_TYPE_COMMON, 7)->getState(), MISSION_STATE_CLAIMABLE);
    if (c.logLine != nullptr) {
        EXPECT_TRUE(logged(c.logLine)) << c.logLine;
    }
}

// A missing errorcode counts as a refusal, not as 0. Success without allcoin still marks the
// mission rewarded but leaves the chips at 1000 and logs the gap. The Success total is sent as
// text and needs 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ClaimTest,
    ::testing::Values(
        ClaimCase{"Success", {{"errorcode", 0}, {"allcoin", "98765432101234"}, {"mid", 99}}, false, 98765432101234LL,
                  MISSION_STATE_REWARDED, nullptr},
        ClaimCase{"Refused", {{"errorcode", 3}, {"allcoin", 5}}, false, 1000, MISSION_STATE_CLAIMABLE, nullptr},
        ClaimCase{"NoErrorCode", {{"allcoin", 5}}, false, 1000, MISSION_STATE_CLAIMABLE, nullptr},
        ClaimCase{"SuccessWithoutTotal", {{"errorcode", 0}}, false, 1000, MISSION_STATE_REWARDED, "without allcoin"},
        ClaimCase{"Dropped", Json::object(), true, 1000, MISSION_STATE_CLAIMABLE, "MissionModel Fail"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MissionModelTest, ClaimOfAMissionInNoListStillSetsTheChips)
{
    loginWith({{"dailyexpire", LOGIN_TIME + 3600}});
    claim(404, {{"errorcode", 0}, {"allcoin", 777}});
    // Setting the chips does not depend on finding a record for the claimed id.
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), 777);
}

TEST_F(MissionModelTest, DailyRefreshGoesOnceStrictlyAfterTheExpiry)
{
    const int expiry = LOGIN_TIME + 120;
    loginWith({{"dailyexpire", expiry}});
    advance(120);
    // Pins the boundary: the clock stands exactly on the expiry, where no load may go out yet. One
    // second later it must.
    ASSERT_EQ(serverNow(), expiry);
    lobbyFrames(20);
    EXPECT_EQ(sent("loadMission"), 0);

    webPeer().setResult("Mission", "loadMission", {{"dailyexpire", expiry + 86400}});
    advance(1);
    // Three checks with no frame between them. The first sends the load and raises the flag, and
    // the other two must see the flag and send nothing, which gives the total of 1 below.
    for (int i = 0; i < 3; ++i) {
        model()->updata();
    }
    ASSERT_TRUE(framesUntil([] { return !model()->getDailyHasRefreshed(); }));
    // The new expiry lies a day ahead, so these rounds must stay quiet.
    lobbyFrames(20);
    EXPECT_EQ(sent("loadMission"), 1);
    EXPECT_EQ(model()->getDailyExpire(), expiry + 86400);
}

TEST_F(MissionModelTest, MissingExpiryWaitsAMinuteBetweenLoads)
{
    loginWith(Json::object());
    ASSERT_EQ(model()->getDailyExpire(), -1);
    // Counted from the login: nothing at 59 s, a load at 60 s, nothing again at 119 s and the
    // second load at 120 s.
    advance(59);
    lobbyFrames(20);
    EXPECT_EQ(sent("loadMission"), 0);

    advance(1);
    model()->updata();
    waitForLoads(1);
    // The first load must be finished before the clock moves on. Otherwise the quiet stretch that
    // follows could be due to the raised flag and not to the minute's pause.
    ASSERT_TRUE(framesUntil([] { return !model()->getDailyHasRefreshed(); }));
    advance(59);
    lobbyFrames(20);
    EXPECT_EQ(sent("loadMission"), 1);
    advance(1);
    model()->updata();
    waitForLoads(2);
}

TEST_F(MissionModelTest, DroppedDailyLoadIsSentAgainOnlyAfterAMinute)
{
    const int expiry = LOGIN_TIME + 100;
    loginWith({{"dailyexpire", expiry}});
    advance(101);
    webPeer().setMode(peer::WebServicePeer::Mode::Drop);
    model()->updata();
    ASSERT_TRUE(model()->getDailyHasRefreshed());
    // A failed load lowers the flag as well. The expiry is still in the past at that point, so
    // only the minute's pause keeps the next check from sending again at once.
    ASSERT_TRUE(framesUntil([] { return !model()->getDailyHasRefreshed(); }));
    EXPECT_TRUE(logged("MissionModel Fail"));

    webPeer().setMode(peer::WebServicePeer::Mode::Normal);
    advance(59);
    lobbyFrames(20);
    EXPECT_EQ(sent("loadMission"), 1);
    advance(1);
    model()->updata();
    waitForLoads(2);
}

TEST_F(MissionModelTest, ListQueries)
{
    loadMissions({mission(1, 0, 1, 1), mission(2, 0, 1, 3), mission(3, 0, 1, 2), mission(4, 0, 1, 2)},
                 {eventMission(3, 1, LOGIN_TIME + 10)}, {}, LOGIN_TIME);
    // The states are 1, 3, 2, 2 and the index counts from 0. Missions 3 and 4 are both claimable,
    // and the first of them, at index 2, wins. An empty list gives -1.
    EXPECT_EQ(model()->firstEnableRewardIndex(MISSION_TYPE_DAILY), 2);
    EXPECT_EQ(model()->firstEnableRewardIndex(MISSION_TYPE_COMMON), -1);
    EXPECT_TRUE(model()->haveNotFinishMission(MISSION_TYPE_DAILY));
    EXPECT_TRUE(model()->haveNotFinishMission(MISSION_TYPE_EVENT));
    EXPECT_FALSE(model()->haveNotFinishMission(MISSION_TYPE_COMMON));
    // Daily before event.
    EXPECT_EQ(model()->getMission(3), model()->getMission(MISSION_TYPE_DAILY, 3));
    // A lookup with a type stays within that list, although the daily and the event list both hold
    // a mission 3.
    EXPECT_EQ(model()->getMission(MISSION_TYPE_COMMON, 3), nullptr);
    EXPECT_TRUE(model()->getMissions(7).empty());

    model()->removeMission(MISSION_TYPE_DAILY, 3);
    EXPECT_EQ(ids(MISSION_TYPE_DAILY), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(ids(MISSION_TYPE_EVENT), (std::vector<int>{3}));

    // Raised by hand so that clearData can be seen to empty the lists while leaving the flag and
    // the expiry as they were.
    model()->setDailyHasRefreshed(true);
    model()->clearData();
    EXPECT_TRUE(model()->getMissions(MISSION_TYPE_DAILY).empty());
    EXPECT_EQ(model()->getDailyExpire(), LOGIN_TIME);
    EXPECT_TRUE(model()->getDailyHasRefreshed());
}

} // namespace
} // namespace missiontest
