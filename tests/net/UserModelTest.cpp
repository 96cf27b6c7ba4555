/*
 * Checks how UserModel turns server replies into the user record and into values kept by the store
 * and game models. Each test starts with guest user 501 logged in, then either hands a reply
 * straight to the model or scripts the peer and pumps frames until the reply has taken effect.
 * Offer times are counted from RequestController's server clock, which the login sets. The last
 * test replaces the identity again and again while other threads read it.
 */
#include <atomic>
#include <limits>
#include <thread>

#include "model/FlagModel.h"
#include "model/GameModel.h"
#include "model/LoginModel.h"
#include "model/StoreModel.h"
#include "model/UserModel.h"
#include "net/NetTestSupport.h"
#include "net/RequestController.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LocalDataManager.h"

using namespace nettest;

class UserModelTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        loginAsGuest(501, "user-session");
    }
    static User* user() { return UserModel::getInstance()->getUser(); }
};

// The cards are a flat list of suit, rank, suit, rank; expected holds the pairs that must come out
// of it.
struct BestHandCase {
    const char* name;
    Json cards;
    std::vector<std::pair<int, int>> expected;
};

class BestHandTest : public UserModelTest, public ::testing::WithParamInterface<BestHandCase> {};

TEST_P(BestHandTest, PairsOfSuitAndRankBecomeCardsAndABadPairEmptiesTheHand)
{
    UserModel::getInstance()->responseLoadUserInfo({{"besthand", GetParam().cards}});
    std::vector<std::pair<int, int>> got;
    for (const Poker& card : user()->getBestHand()) {
        got.emplace_back(card.getType(), card.getNum());
        EXPECT_EQ(card.getPos(), -1);
    }
    EXPECT_EQ(got, GetParam().expected);
}

// Suits 0 to 3 are accepted and 4 is not; rank 14 is accepted and 1 is not. One bad pair empties
// the hand even when a good one precedes it, while a last suit without a rank is just left out.
// 4294967298 is 2 to the power 32 plus 2: cut to 32 bits it would become the valid suit 2, so the
// range has to be checked on the full number.
INSTANTIATE_TEST_SUITE_P(
    Hands, BestHandTest,
    ::testing::Values(BestHandCase{"Five", {3, 14, 3, 13, 0, 12, 1, 10, 2, 9},
                                   {{3, 14}, {3, 13}, {0, 12}, {1, 10}, {2, 9}}},
                      BestHandCase{"BadSuit", {3, 14, 4, 2}, {}}, BestHandCase{"BadRank", {3, 14, 2, 1}, {}},
                      BestHandCase{"TrailingOdd", {3, 14, 2}, {{3, 14}}}, BestHandCase{"Missing", Json(), {}},
                      BestHandCase{"SuitPastInt32", {3, 14, 4294967298LL, 9}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(UserModelTest, LobbyInfoFillsTheRecordWithDefaultsAndExactBigNumbers)
{
    UserModel::getInstance()->responseLoadUserInfo(
        {{"name", "Ann"}, {"icon", 7}, {"coin", 9007199254740993LL}, {"biggestwin", 2147483647}});
    EXPECT_EQ(user()->getUserName(), "Ann");
    // The reply carries a number, and the record keeps it as text.
    EXPECT_EQ(user()->getIcon(), "7");
    EXPECT_EQ(user()->getCoin(), 9007199254740993LL);
    EXPECT_EQ(user()->getBiggestWin(), 2147483647);
    EXPECT_EQ(user()->getGender(), -1);
    EXPECT_EQ(user()->getLevel(), -1);
    EXPECT_EQ(user()->getIdCode(), "");
    // The reply names no user, so the id from the login stays.
    EXPECT_EQ(user()->getUserID(), 501);

    // The new biggest win replaces the old one even though it is lower. The name is missing here
    // and stays as it was, whereas the lobby reply fills missing fields with defaults.
    UserModel::getInstance()->responseAfterDeskUserInfo({{"biggestwin", -5}, {"coin", 10}});
    EXPECT_EQ(user()->getBiggestWin(), -5);
    EXPECT_EQ(user()->getCoin(), 10);
    EXPECT_EQ(user()->getUserName(), "Ann");
}

TEST_F(UserModelTest, MonthlyOfferTimesFollowTheServerClock)
{
    StoreModel* store = StoreModel::getInstance();
    // A paymonth of 0 means no running offer, and then the 50 of monthnextday is ignored too: the
    // times read 0.
    UserModel::getInstance()->responseLoadUserInfo({{"paymonth", 0}, {"monthnextday", 50}, {"paynew", 0}});
    EXPECT_FALSE(store->getHaveBuyMonthOffer());
    EXPECT_EQ(store->getMonthOfferNextTime(), 0);
    EXPECT_EQ(store->getNextMonthRewardTime(), 0);
    EXPECT_EQ(store->getNextMonthRewardLeftTime(), 0);
    EXPECT_TRUE(store->getNewGiftPackageEnable());

    const int now = RequestController::getInstance()->getServerTime();
    // The reply gives seconds from now, and the store also keeps the end as a point on the server
    // clock. This reply has no paynew, which leaves the gift package switched off.
    UserModel::getInstance()->responseLoadUserInfo({{"paymonth", 86400}, {"monthnextday", 3600}});
    EXPECT_TRUE(store->getHaveBuyMonthOffer());
    EXPECT_NEAR(store->getMonthOfferNextTime(), now + 86400, 2);
    EXPECT_EQ(store->getMonthOfferLeftTime(), 86400);
    EXPECT_NEAR(store->getNextMonthRewardTime(), now + 3600, 2);
    EXPECT_EQ(store->getNextMonthRewardLeftTime(), 3600);
    EXPECT_FALSE(store->getNewGiftPackageEnable());
}

TEST_F(UserModelTest, OfferTimesPastTheEndOfTheRangeStayAtItsEnd)
{
    StoreModel* store = StoreModel::getInstance();
    // Near the top of the int range: adding an offer of 2000000000 seconds gives 4000000000, past
    // the maximum of 2147483647.
    RequestController::getInstance()->setServerTime(2000000000);
    UserModel::getInstance()->responseLoadUserInfo({{"paymonth", 2000000000}, {"monthnextday", 2147483647}});
    EXPECT_EQ(store->getMonthOfferNextTime(), std::numeric_limits<int>::max());
    // The time left keeps the full value from the reply. Worked out from the capped end it would
    // be only 147483647.
    EXPECT_EQ(store->getMonthOfferLeftTime(), 2000000000);
    EXPECT_EQ(store->getNextMonthRewardTime(), std::numeric_limits<int>::max());
    // The controller is shared by the whole process, so the clock is set back to the device's
    // present time, in seconds.
    RequestController::getInstance()->setServerTime(static_cast<int>(CurrentTimeMillis::get() / 1000));
}

TEST_F(UserModelTest, ALessonFinishedOnThisDeviceIsReportedAgain)
{
    // The device knows that lesson 1 is finished while the reply below says it is not. The local
    // mark wins, and the model queues a report to the server.
    LocalDataManager::getInstance()->saveFinishTutorial(501, 1);
    UserModel::getInstance()->responseLoadUserInfo({{"guide1", 0}, {"guide2", 0}});
    EXPECT_TRUE(GameModel::getInstance()->getFinishPineappleTutorial());
    EXPECT_FALSE(GameModel::getInstance()->getFinishFantasyTutorial());
    RequestController::getInstance()->sendCommandsAsync();
    ASSERT_TRUE(webPeer().waitForRequests(1, 5000));
    const Json command = webPeer().received()[0].json["args"]["commands"][0];
    EXPECT_EQ(command["method"], "finishGuide2");
    EXPECT_EQ(command["args"], (Json{{"type", 1}}));
    // Lesson 2 is unfinished on both sides, so nothing is sent for it.
    EXPECT_EQ(webPeer().received()[0].json["args"]["commands"].size(), 1u);
}

TEST_F(UserModelTest, OwnCallsUpdateTheRecordOnlyWhenTheServerAgrees)
{
    webPeer().setResult("User", "changeName", {{"errorcode", 0}});
    webPeer().setResult("User", "changeIcon", {{"errorcode", 3}});
    webPeer().setResult("User", "loadUserCoin", {{"coin", 123456789012LL}});
    const std::string icon = user()->getIcon();
    UserModel::getInstance()->changeName("Zed Z");
    UserModel::getInstance()->changeIcon(12);
    // Queued last, so once its coins arrive the replies to the two changes before it have been
    // handled as well. The wait below depends on this order.
    UserModel::getInstance()->loadUserCoin();
    ASSERT_TRUE(pumpUntil([] { return user()->getCoin() == 123456789012LL; }));
    EXPECT_EQ(user()->getUserName(), "Zed Z");
    EXPECT_EQ(user()->getIcon(), icon);
}

TEST_F(UserModelTest, DeviceIdIsMadeOnceAndKept)
{
    LocalDataManager::getInstance()->saveDeviceID("");
    const std::string made = UserModel::getInstance()->getDeviceID();
    EXPECT_EQ(made.rfind("__", 0), 0u); // no Java side: the platform part is empty
    // Something must follow the two underscores.
    EXPECT_GT(made.size(), 2u);
    // The id is stored when it is made, so a second call and a direct read both give the same one.
    EXPECT_EQ(UserModel::getInstance()->getDeviceID(), made);
    EXPECT_EQ(LocalDataManager::getInstance()->readDeviceID(), made);
}

TEST_F(UserModelTest, TheRecordOutlivesAResetUntilTheNextLogin)
{
    User* before = user();
    RequestController::getInstance()->reset();
    FlagModel::getInstance()->onPause();
    // The same object, not an equal copy: a reset of the pipeline leaves the user record in place.
    EXPECT_EQ(user(), before);
    EXPECT_EQ(user()->getSessionID(), "user-session");
}

// The worker and the game-server threads read the identity while the main thread logs in again.
TEST_F(UserModelTest, IdentityReadersOnOtherThreadsSeeWholeRecords)
{
    // Must come before the readers start. They expect the session to be "s" and the user id, which
    // the fixture's user 501 does not fulfil.
    UserModel::getInstance()->initUser(1, "s1");
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i) {
        readers.emplace_back([&done] {
            while (!done) {
                int userId = 0;
                std::string sessionId;
                UserModel::getInstance()->getLoginIdentity(userId, sessionId);
                // A reader that got the id of one login and the session of another would fail
                // here, for example 7 with "s6".
                EXPECT_EQ(sessionId, "s" + std::to_string(userId));
            }
        });
    }
    RecordingObserver observer("obs");
    for (int i = 1; i <= 200; ++i) {
        UserModel::getInstance()->initUser(i, "s" + std::to_string(i));
        RequestController::getInstance()->addCommand(&observer, "User", "getFlag", Json::array());
        // While two batches wait nothing leaves, so commands may gather and the number of requests
        // varies. The test therefore counts 200 results, not requests.
        RequestController::getInstance()->sendCommandsAsync();
        RequestController::getInstance()->handleResponsesInGLThread();
    }
    // Has to be set before the joins, or the readers would never leave their loop.
    done = true;
    for (auto& reader : readers) {
        reader.join();
    }
    ASSERT_TRUE(pumpUntil([&observer] { return observer.results.size() == 200; }, 20000));
    for (const auto& request : webPeer().received()) {
        const Json& args = request.json["args"];
        // Id and session in one request must come from the same login, though the main thread may
        // have moved on since the command was queued.
        EXPECT_EQ(args["sessionid"], "s" + args["userid"].get<std::string>());
    }
}
