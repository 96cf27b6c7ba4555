// The lobby model's login-time data: daily rewards, events and posters, the after-table refresh,
// the chip replies, and what clearing keeps.
#include "net/NetTestSupport.h"

#include "store/StoreDialog.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "manager/StoreManager.h"
#include "model/GameModel.h"
#include "model/LoginModel.h"
#include "model/StoreModel.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LocalDataManager.h"

using nettest::Json;
using nettest::NetTest;

namespace {

// Server time in seconds for the whole file; event start and end times are given relative to it.
constexpr int kNow = 1800000000;

class GameModelTest : public NetTest {
protected:
    // The models, managers and saved settings are singletons that outlive a test, so each piece of
    // state the tests read is put back to a known value here.
    void SetUp() override
    {
        NetTest::SetUp();
        model->clearAllGameData();
        HallAutoShowManager::getInstance()->leaveHall();
        // Removes one notice per turn until the queue reports -1, its value for empty.
        while (HallManager::getInstance()->getFrontNotification() != -1) {
            HallManager::getInstance()->frontNotificationProceed();
        }
        LocalDataManager* settings = LocalDataManager::getInstance();
        settings->saveCurOrder(0);
        for (int type = 1; type <= 6; ++type) {
            // A last show time of 0 lies so far back that no poster is held back by its interval.
            settings->savePosterShowTime(0, type);
        }
        // Events are judged as running or ended by server time, so it has to be set before the
        // first reply.
        RequestController::getInstance()->setServerTime(kNow);
        LoginModel::getInstance()->setIsFirstLogin(false);
        UserModel::getInstance()->initUser(5, "s");
        UserModel::getInstance()->getUser()->setCoin(1000);
    }

    // Hands the result straight to the model with no request sent, so tests can check the effects
    // as soon as it returns.
    void reply(const char* method, const Json& result) { model->processResult(method, result, nullptr); }
    void loadBeforeIn(const Json& events, const Json& dailyReward = Json::object())
    {
        reply("loadBeforeIn", {{"dailyreward", dailyReward}, {"events", events}});
    }
    // Empties the queue while reading it, so a second call returns nothing. Type and priority are
    // copied out before the front poster is deleted, since the pointer must not be used after
    // that.
    std::vector<std::pair<int, int>> posters()
    {
        std::vector<std::pair<int, int>> out;
        while (PosterData* poster = model->getFrontPoster()) {
            out.emplace_back(poster->getType(), poster->getPriority());
            model->deleteFrontPoster();
        }
        return out;
    }
    // The coin amount does not fit 32 bits, so a narrowing anywhere on the way to the store would
    // show. With interval 0 the time of the last show never holds the poster back, and show
    // switches the offer on or off.
    static Json dailyOffer(int show)
    {
        return {{"type", 4}, {"productid", "daily.1"}, {"price", 199}, {"coin", 5000000000LL}, {"oprice", 499},
                {"image", "http://img/offer.png"}, {"show", show}, {"nexttime", kNow + 3600},
                {"poster", "http://img/daily.png"}, {"interval", 0}, {"priority", 2}};
    }

    // Initialized with the fixture object, so it is ready when SetUp runs.
    GameModel* model = GameModel::getInstance();
};

struct RewardCase {
    const char* name;
    Json dailyReward;
    std::vector<int> rewards;
    int days;
    int reward;
    bool received;
};

class LoginRewardTest : public GameModelTest, public ::testing::WithParamInterface<RewardCase> {};

} // namespace

TEST_P(LoginRewardTest, DailyRewardsByDay)
{
    const RewardCase& expected = GetParam();
    loadBeforeIn(Json::array(), expected.dailyReward);
    EXPECT_EQ(expected.rewards, model->getLoginRewards());
    EXPECT_EQ(expected.days, model->getLoginDays());
    EXPECT_EQ(expected.reward, model->getLoginReward());
    EXPECT_EQ(expected.received, model->getHasReveiveLoginReward());
}

// The list is filled up to five days with -1. Today's entry takes the value of reward: on day five
// the table says 500 but 900 is expected. Reward 0 means today's has been taken, and then the
// table's own 100 stays. Without any data, days and reward are -1 and nothing counts as received.
INSTANTIATE_TEST_SUITE_P(
    Days, LoginRewardTest,
    ::testing::Values(
        RewardCase{"DayThree",
                   {{"rewards", {{"1", 100}, {"2", 200}, {"3", 300}, {"4", 400}, {"5", 500}}},
                    {"logindays", 3},
                    {"reward", 300}},
                   {100, 200, 300, 400, 500}, 3, 300, false},
        RewardCase{"DayFiveTakesToday",
                   {{"rewards", {{"1", 100}, {"2", 200}, {"3", 300}, {"4", 400}, {"5", 500}}},
                    {"logindays", 5},
                    {"reward", 900}},
                   {100, 200, 300, 400, 900}, 5, 900, false},
        RewardCase{"Taken", {{"rewards", {{"1", 100}}}, {"logindays", 1}, {"reward", 0}}, {100, -1, -1, -1, -1}, 1, 0,
                   true},
        RewardCase{"Missing", Json::object(), {-1, -1, -1, -1, -1}, -1, -1, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Type 5 has a poster address, but it goes to the store's timed offer and not into the queue; the
// unknown type 99 is ignored. The others come out with the lowest priority number first. The
// events without a start time count as already running.
TEST_F(GameModelTest, EventsSetTheStoreAndQueuePostersByPriority)
{
    loadBeforeIn(Json::array({
        {{"type", 1}, {"starttime", kNow - 10}, {"endtime", kNow + 10}, {"discount", 30}, {"poster", "http://p/1"},
         {"interval", 0}, {"priority", 5}},
        {{"type", 3}, {"endtime", kNow + 10}, {"poster", "http://p/3"}, {"interval", 0}, {"priority", 1}},
        {{"type", 6}, {"endtime", kNow + 10}, {"poster", "http://p/6"}, {"interval", 0}, {"priority", 3}},
        {{"type", 2}, {"version", 8}, {"poster", "http://p/2"}, {"priority", 3}},
        {{"type", 5}, {"poster", "http://p/5"}, {"length", 1800}},
        {{"type", 99}, {"poster", "http://p/99"}},
    }));
    // Equal priorities keep their order of arrival.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 1}, {6, 3}, {2, 3}, {1, 5}}), posters());
    const StoreModel* store = StoreModel::getInstance();
    EXPECT_EQ(30, store->getDiscountData().getDiscountNum());
    EXPECT_EQ(kNow + 10, store->getDiscountData().getDiscountEndT());
    EXPECT_TRUE(store->getFreeChipsMoreReward());
    EXPECT_TRUE(store->getShow30MinOffer());
    // The server has switched the offer on, but it does not start on the client yet; that takes a
    // draw after a table.
    EXPECT_FALSE(store->getClientShow30MinOffer());
    EXPECT_EQ(1800, store->get30MinOfferLeftTime());
    EXPECT_EQ("http://p/5", store->get30MinOfferPosterUrl());
    EXPECT_TRUE(store->isUpdating());
}

// An end time equal to the current server time already counts as ended. Version 7 is not newer, so
// it brings neither a poster nor a notice.
TEST_F(GameModelTest, EndedEventsAndOldVersionsChangeNothing)
{
    loadBeforeIn(Json::array({
        {{"type", 1}, {"endtime", kNow}, {"discount", 30}, {"poster", "http://p/1"}, {"interval", 0}},
        {{"type", 3}, {"endtime", kNow}, {"poster", "http://p/3"}, {"interval", 0}},
        {{"type", 2}, {"version", 7}, {"poster", ""}},
    }));
    EXPECT_TRUE(posters().empty());
    EXPECT_EQ(0, StoreModel::getInstance()->getDiscountData().getDiscountNum());
    EXPECT_EQ(-1, HallManager::getInstance()->getFrontNotification());

    // Version 8 is newer, but the one-letter address is too short for a poster.
    loadBeforeIn(Json::array({{{"type", 2}, {"version", 8}, {"poster", "x"}}}));
    EXPECT_TRUE(posters().empty());
    EXPECT_EQ(3, HallManager::getInstance()->getFrontNotification()) << "the suggest-update notice instead";
}

// The interval is in seconds and the show times in milliseconds: shown 10 s ago with interval 60
// is refused, 61 s ago is admitted. This uses the device clock, not the server time set by the
// fixture.
TEST_F(GameModelTest, PosterAdmissionByIntervalSinceTheLastShowOfItsType)
{
    LocalDataManager* settings = LocalDataManager::getInstance();
    const int64_t now = CurrentTimeMillis::get();
    const int64_t dayMs = 24LL * 3600 * 1000;
    struct Case {
        const char* name;
        int64_t lastShow;
        int interval;
        const char* url;
        bool admitted;
    };
    // 2200000 seconds make 2200000000 ms. Wrapped to 32 bits that turns negative, the interval
    // would look long past and the poster shown a day ago would be admitted. In the ShortUrl case
    // the times allow the poster, so only the address can refuse it.
    const Case cases[] = {
        {"ShownWithinInterval", now - 10000, 60, "http://p", false},
        {"IntervalPassed", now - 61000, 60, "http://p", true},
        {"ZeroIntervalPastShow", now - 5, 0, "http://p", true},
        // 25.5 days in milliseconds does not fit 32 bits.
        {"LongIntervalNotPassed", now - dayMs, 2200000, "http://p", false},
        {"ShortUrl", 0, 0, "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->savePosterShowTime(c.lastShow, POSTER_TYPE_NORMAL_POST);
        model->addPosterInfo(new PosterData(POSTER_TYPE_NORMAL_POST, c.interval, c.url, 1));
        EXPECT_EQ(c.admitted ? 1u : 0u, model->getPosterCount());
        // Drains the queue so that the next case counts from zero.
        posters();
    }
}

// The turn is kept in the saved settings. Starting from 1, this login queues the poster and saves
// 0; the next finds 0, puts up the offer wall and saves 1 again.
TEST_F(GameModelTest, DailyOfferPosterAndOfferWallTakeTurnsLoginAfterLogin)
{
    LocalDataManager* settings = LocalDataManager::getInstance();
    settings->saveCurOrder(1);
    loadBeforeIn(Json::array({dailyOffer(1)}));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{4, 2}}), posters());
    EXPECT_TRUE(HallAutoShowManager::getInstance()->getAutoShowTasks().empty());
    EXPECT_EQ(0, settings->readLastOrder());
    const StoreModel* store = StoreModel::getInstance();
    EXPECT_TRUE(store->getHaveDailySpecialOffer());
    EXPECT_EQ("daily.1", store->getDailySpecialOfferData().getProductId());
    EXPECT_EQ(5000000000LL, store->getDailySpecialOfferData().getCoinNum());
    EXPECT_EQ("http://img/daily.png", store->getDailySpecialOfferPosterData().getUrl());

    // Plays the part of a new login: the model is emptied, but the saved turn stays.
    model->clearAllGameData();
    loadBeforeIn(Json::array({dailyOffer(1)}));
    EXPECT_TRUE(posters().empty());
    EXPECT_EQ((std::deque<int>{AUTO_SHOW_OFFER_WALL}), HallAutoShowManager::getInstance()->getAutoShowTasks());
    EXPECT_EQ(1, settings->readLastOrder());

    // Offer off: the offer wall every time; on a first login never.
    HallAutoShowManager::getInstance()->leaveHall();
    loadBeforeIn(Json::array({dailyOffer(0)}));
    EXPECT_FALSE(store->getHaveDailySpecialOffer());
    EXPECT_EQ((std::deque<int>{AUTO_SHOW_OFFER_WALL}), HallAutoShowManager::getInstance()->getAutoShowTasks());
    // Removes the offer wall task left by the login above; otherwise the check for an empty list
    // could not pass.
    HallAutoShowManager::getInstance()->leaveHall();
    LoginModel::getInstance()->setIsFirstLogin(true);
    loadBeforeIn(Json::array({dailyOffer(0)}));
    EXPECT_TRUE(HallAutoShowManager::getInstance()->getAutoShowTasks().empty());
}

TEST_F(GameModelTest, ChipRepliesTakeAllCoinAndKeepTheChipsWithoutIt)
{
    User* user = UserModel::getInstance()->getUser();
    user->setBankruptcyLeftCount(2);
    // allcoin is the new total, not an amount to add: the user starts with 1000 and ends with
    // exactly 7000000000.
    reply("getDailyReward", {{"errorcode", 0}, {"allcoin", 7000000000LL}});
    EXPECT_EQ(7000000000LL, user->getCoin());
    EXPECT_TRUE(model->getHasReveiveLoginReward());

    // The reply counts as a success, so one of the two remaining rescues is used up even though
    // the chips stay as they are.
    reply("bankruptcyProtect", {{"errorcode", 0}});
    EXPECT_EQ(7000000000LL, user->getCoin()) << "no allcoin: the chips stay";
    EXPECT_EQ(1, user->getBankruptcyLeftCount());
    bool logged = false;
    // The missing field must leave a trace in the log, because the chips on screen give no sign of
    // it.
    for (const std::string& line : nettest::logLines()) {
        logged = logged || line.find("allcoin") != std::string::npos;
    }
    EXPECT_TRUE(logged);

    // With a non-zero error code nothing is applied: neither the allcoin of 1 nor the count of
    // rescues changes.
    reply("bankruptcyProtect", {{"errorcode", 9}, {"allcoin", 1}});
    EXPECT_EQ(7000000000LL, user->getCoin());
    EXPECT_EQ(1, user->getBankruptcyLeftCount());
}

TEST_F(GameModelTest, AfterATableTheLevelUpsReplaceTheQueueAndStopTheOfferDraw)
{
    StoreModel* store = StoreModel::getInstance();
    store->setShow30MinOffer(true);
    // Entering with 500 and holding 1000 afterwards counts as having won chips.
    MainGameManager::getInstance()->setEnterGameCoin(500);
    // The offer is drawn with a chance of one in three, so a single reply would prove little. If
    // level-ups did not cancel the draw, all 30 would miss only about five times in a million.
    for (int draw = 0; draw < 30; ++draw) {
        reply("loadAfterDesk", {{"userinfo", {{"coin", 1000}}},
                                {"levelreward", {{{"level", 4}, {"reward", 3000000000LL}}, {{"level", 5}},
                                                 {{"level", 6}, {"reward", 800}}}}});
    }
    // The record without a reward would take chips away when claimed: it is left out.
    ASSERT_EQ(2u, model->getLevelUpCount());
    EXPECT_EQ(4, model->getFrontLevelUp()->gettoLevel());
    EXPECT_EQ(3000000000LL, model->getFrontLevelUp()->getReward());
    model->deleteFrontLevelUp();
    EXPECT_EQ(6, model->getFrontLevelUp()->gettoLevel());
    EXPECT_EQ(800, model->getFrontLevelUp()->getReward());
    EXPECT_FALSE(store->getClientShow30MinOffer()) << "a level-up cancels the draw";

    // Chips won and no level-up: the rate prompt instead, whatever the draw.
    for (int draw = 0; draw < 30; ++draw) {
        reply("loadAfterDesk", {{"userinfo", {{"coin", 1000}}}});
    }
    // A reply without level-ups empties the queue of the earlier ones.
    EXPECT_EQ(0u, model->getLevelUpCount());
    EXPECT_FALSE(store->getClientShow30MinOffer());

    // Nothing won: one draw in three starts the offer (it starts where a store dialog is registered).
    struct TableStore : StoreDialog {
        // Overridden with an empty body so that the dialog can be created and registered here; the
        // test needs only its presence.
        void refreshNewGiftAndNormalData() override {}
    } tableStore;
    StoreManager::getInstance()->initGameStoreDialog(&tableStore, nullptr, nullptr);
    // Entering with 5000 and holding 1000 means chips were lost, so neither a level-up nor the
    // rate prompt stands in the way of the draw.
    MainGameManager::getInstance()->setEnterGameCoin(5000);
    // Ends at the first draw that hits. Sixty misses in a row have a chance of about three in a
    // hundred billion.
    for (int draw = 0; draw < 60 && !store->getClientShow30MinOffer(); ++draw) {
        reply("loadAfterDesk", {{"userinfo", {{"coin", 1000}}}});
    }
    EXPECT_TRUE(store->getClientShow30MinOffer());
    // The store manager was given the address of a local dialog, so it has to leave the game
    // before that object goes out of scope. The EXPECT above does not end the test on failure, so
    // this line is still reached.
    StoreManager::getInstance()->quitGame();
    MainGameManager::getInstance()->setEnterGameCoin(0);
}

TEST_F(GameModelTest, ClearingKeepsTheTutorialFlagsAndThePauseTime)
{
    loadBeforeIn(Json::array({{{"type", 3}, {"endtime", kNow + 10}, {"poster", "http://p/3"}, {"interval", 0}}}),
                 {{"rewards", {{"1", 100}}}, {"logindays", 1}, {"reward", 100}});
    // One flag is set to true and the other to false, so a clear that reset both to the same value
    // would be caught.
    model->setFinishPineappleTutorial(true);
    model->setFinishFantasyTutorial(false);
    model->setLastGamePauseTime(123);
    model->setCurGameModel(GAME_MODE_QUICK_PLAY);
    model->clearAllGameData();
    // Cleared data differs from a reply without data: the list is empty and the days are 0, where
    // a login reply with no rewards gives five entries of -1 and days of -1.
    EXPECT_TRUE(model->getLoginRewards().empty());
    EXPECT_EQ(0, model->getLoginDays());
    EXPECT_EQ(0, model->getCurGameModel());
    EXPECT_EQ(nullptr, model->getFrontPoster());
    EXPECT_TRUE(model->getFinishPineappleTutorial());
    EXPECT_FALSE(model->getFinishFantasyTutorial());
    EXPECT_EQ(123, model->getLastGamePauseTime());
    EXPECT_FALSE(StoreModel::getInstance()->isUpdating());
    // Clearing does not touch this flag, so the test has to set it back itself or later tests
    // would find it false.
    model->setFinishFantasyTutorial(true);
}
