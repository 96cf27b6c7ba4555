// The purchase road: the billing side in a real JVM signs and delivers from its own threads, the
// loopback web service checks the signature and answers with the new chip total, and the reply
// credits the user (and the seat), confirms the purchase and reports it.
#include "net/NetTestSupport.h"

#include "../jni/TestJvm.h"
#include "engine/UserDefault.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "model/StoreModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/PurchaseVerifier.h"
#include "support/WebMarker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using nettest::Json;
using nettest::webPeer;

namespace {

// The user id shows up again as the 501 at the end of the recorded buyItem calls.
constexpr int kUser = 501;
// Signing and checking share this key: the billing side gets it in SetUp and the verifier in its
// constructor. A test that changes one side alone makes the signature fail.
constexpr const char* kKey = "test-billing-key";
constexpr int64_t kPackChips = 50000;

// Joins the three parties of a purchase: the Java billing side, the web service with its verifier,
// and the client's store and user. Client and server both start at 1000 chips, so one pack of
// 50000 must bring both to 51000. The server's reply carries the total, which makes a wrong or
// doubled credit visible on either side.
class PurchaseTest : public nettest::NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        testjvm::loadJavaSide();
        testjvm::reset();
        testjvm::billing::reset();
        testjvm::billing::setKey(kKey);
        // The pending verifications are kept in the settings and survive clearData, so one left by
        // an earlier test has to be wiped here or the store would send it again.
        engine::UserDefault::getInstance()->setStringForKey(StoreModel::PENDING_VERIFY_KEY, "");
        store()->clearData();
        PlayerModel::getInstance()->clearData();
        // The handler uses this test's own verifier and chip count, so it is set anew for each
        // test.
        webPeer().setHandler("Purchase", "verifyPurchase",
                             [this](const Json& args) { return verifier.verify(args, credit()); });
        login();
        // Set after the login, so the test starts from 1000 whatever total the login brought. The
        // calls recorded on the way are then dropped.
        user()->setCoin(1000);
        testjvm::takeCalls();
    }
    void TearDown() override
    {
        // The store, the players and the billing side are shared by the whole process, so what a
        // test left in them is cleared before the next one.
        testjvm::billing::reset();
        store()->clearData();
        PlayerModel::getInstance()->clearData();
        NetTest::TearDown();
    }

    static StoreModel* store() { return StoreModel::getInstance(); }
    static User* user() { return UserModel::getInstance()->getUser(); }

    // A login as on a phone: the billing side is initialised, the catalogue and the offers load.
    // Gives what the billing side was asked meanwhile; a purchase it delivers again may already be
    // verified and credited by then.
    std::vector<std::string> login()
    {
        loginAsGuest(kUser, "purchase-session");
        // The catalogue is replaced by one whose prices and chips agree with the verifier's table
        // below.
        store()->clearProductItemDatas();
        store()->addProductItem(new ProductItemData("chips_5", 499, kPackChips, 5000, PRODUCT_TYPE_NORMAL, 0));
        store()->addProductItem(new ProductItemData("month_1", 999, kPackChips, 0, PRODUCT_TYPE_MONTH_OFFER, 20000));
        return testjvm::billing::takeCalls();
    }

    // The server's half of a purchase: it books the chips and gives the new total, so a first pack
    // of 50000 returns 51000. For another user it books nothing and returns no value.
    peer::PurchaseVerifier::Credit credit()
    {
        return [this](int userId, int64_t chips) -> std::optional<int64_t> {
            if (userId != kUser) {
                return std::nullopt;
            }
            return serverChips += chips;
        };
    }

    // Frames: the web-service steps of the pump and the store's per-frame update.
    static bool framesUntil(const std::function<bool()>& done, int timeoutMs = 8000)
    {
        // The store is updated before the condition is tested, so a change made by this frame's
        // update is seen at once.
        return pumpUntil(
            [&done] {
                store()->update(1.0f / 60);
                return done();
            },
            timeoutMs);
    }
    // Store frames until a marker command queued now is answered: whatever the store queued before
    // it, or in the frame that sent it, has been answered.
    static void storeBarrier()
    {
        testsupport::WebMarker::queue();
        ASSERT_TRUE(framesUntil([] { return testsupport::WebMarker::answered(); }));
    }
    // Counts the entries that begin with the prefix, so a varying tail such as the token need not
    // be known.
    static int countCalls(const std::vector<std::string>& calls, const std::string& prefix)
    {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&prefix](const std::string& call) {
            return call.rfind(prefix, 0) == 0;
        }));
    }
    static std::string pendingSetting()
    {
        return engine::UserDefault::getInstance()->getStringForKey(StoreModel::PENDING_VERIFY_KEY);
    }

    // The server's own price and chip amount for each product; products that are not listed here
    // need a handler of their own in the test.
    peer::PurchaseVerifier verifier{kKey, {{"chips_5", {499, kPackChips}}, {"month_1", {999, kPackChips}}}};
    int64_t serverChips = 1000;
};

// The user also sits at a table here, so the new total has to reach the player as well as the
// user.
TEST_F(PurchaseTest, VerifiedPurchaseCreditsUserAndSeatThenConfirmsAndReportsOnce)
{
    PlayerModel::getInstance()->addPlayer(std::make_unique<Player>(kUser, 0, 1000, 1));
    store()->buyItem("chips_5");
    std::vector<std::string> billing = testjvm::billing::takeCalls();
    ASSERT_FALSE(billing.empty());
    EXPECT_EQ("buyItem|chips_5|501", billing.front()) << "returns before the purchase is delivered";

    ASSERT_TRUE(framesUntil([] { return user()->getCoin() != 1000; }));
    EXPECT_EQ(1000 + kPackChips, user()->getCoin()) << "the reply's total, not an increment";
    EXPECT_EQ(1000 + kPackChips, PlayerModel::getInstance()->getUser()->getCoinNum());
    // The buyItem entry was taken before, so what remains is the confirmation alone.
    billing = testjvm::billing::takeCalls();
    ASSERT_EQ(1u, billing.size());
    EXPECT_EQ(1, countCalls(billing, "confirmPurchaseOnline|chips_5|token-"));
    const std::vector<std::string> reports = testjvm::takeCalls();
    EXPECT_EQ(1, countCalls(reports, R"(appsFlyerPurchase|{"productId":"chips_5","price":499})"));
    EXPECT_EQ(1, countCalls(reports, R"(appLovinPay|{"priceInCents":"499","productId":"chips_5","price":499})"));
    EXPECT_EQ(0, testjvm::billing::unconfirmedCount());
    for (const std::string& line : nettest::logLines()) {
        // "confirmPurchaseOnline|chips_5|" has 21 + 1 + 7 + 1 = 30 characters, so the text from
        // position 30 on is the token itself.
        EXPECT_EQ(std::string::npos, line.find(billing[0].substr(30))) << "the token reached the log: " << line;
    }
}

TEST_F(PurchaseTest, MonthlyOfferPurchaseStartsItsThirtyDaysAndDailyReward)
{
    const int before = RequestController::getInstance()->getServerTime();
    store()->buyItem("month_1");
    ASSERT_TRUE(framesUntil([] { return store()->getHaveBuyMonthOffer(); }));
    // The offer ends 30 days less one second after the purchase: 30 * 86400 - 1 = 2591999.
    // Subtracting that gives the moment of purchase, which must lie within two seconds of the
    // server time read before it.
    const int bought = store()->getMonthOfferNextTime() - 2591999;
    EXPECT_LE(before, bought);
    EXPECT_LE(bought, before + 2);
    EXPECT_EQ(bought + 86400, store()->getNextMonthRewardTime());
    EXPECT_EQ(2591999, store()->getMonthOfferLeftTime());
}

TEST_F(PurchaseTest, RefusedVerificationChangesNoChipsAndConfirmsNothing)
{
    // Only the billing side gets the other key, so the server sees a signature that does not
    // match.
    testjvm::billing::setKey("not-the-server-key");
    store()->buyItem("chips_5");
    // Nothing visible changes after a refusal, so there is no result to wait for. The test waits
    // until the request has arrived, then lets the barrier make sure its reply was handled.
    ASSERT_TRUE(framesUntil([] {
        const std::vector<std::string> methods = receivedMethods();
        return std::count(methods.begin(), methods.end(), std::string("verifyPurchase")) > 0;
    }));
    storeBarrier();
    EXPECT_EQ(1000, user()->getCoin());
    // The whole record is compared: the purchase was asked for, and no confirmation followed.
    EXPECT_EQ(std::vector<std::string>{"buyItem|chips_5|501"}, testjvm::billing::takeCalls());
    EXPECT_EQ(0, countCalls(testjvm::takeCalls(), "appsFlyerPurchase"));
    EXPECT_EQ(0u, store()->pendingVerifyCount()) << "a refusal ends the purchase";
}

TEST_F(PurchaseTest, ReplyWithoutCoinKeepsTheChipsReloadsThemAndConfirms)
{
    // This reply accepts the purchase but has no "coin" member, so the client has to fetch the
    // total by loadUserCoin and takes 4242 from there.
    webPeer().setHandler("Purchase", "verifyPurchase", [](const Json&) {
        return Json{{"errorcode", 0}, {"productid", "chips_5"}, {"token", "t-1"}, {"userid", kUser}, {"price", 499}};
    });
    webPeer().setResult("User", "loadUserCoin", {{"errorcode", 0}, {"coin", 4242}});
    store()->buyItem("chips_5");
    ASSERT_TRUE(framesUntil([] { return user()->getCoin() != 1000; }));
    EXPECT_EQ(4242, user()->getCoin()) << "never -1";
    EXPECT_EQ((std::vector<std::string>{"buyItem|chips_5|501", "confirmPurchaseOnline|chips_5|t-1"}),
              testjvm::billing::takeCalls());
}

// Each of these products grants something besides chips: the month offer its running time, the
// pack a bankruptcy relief, the daily offer a reload. The same token is verified twice, and the
// second reply must leave all of that and the chips alone.
TEST_F(PurchaseTest, ARepeatedVerificationReplyForOneTokenGrantsNothingTwice)
{
    store()->addProductItem(new ProductItemData("gift_1", 199, kPackChips, 0, PRODUCT_TYPE_NEW_GIFT_PACKAGE, 0));
    store()->addProductItem(new ProductItemData("daily_1", 299, kPackChips, 0, PRODUCT_TYPE_DAILY_OFFER, 0));
    RequestController* clock = RequestController::getInstance();
    for (const char* product : {"month_1", "gift_1", "daily_1"}) {
        SCOPED_TRACE(product);
        const std::string token = std::string("t-") + product;
        // Both replies are the same, with one token and a fixed total of 7000. The lambda refers
        // to the loop's variables, which is fine because the round waits for both replies before
        // it ends.
        webPeer().setHandler("Purchase", "verifyPurchase", [&](const Json&) {
            return Json{{"errorcode", 0}, {"productid", product}, {"token", token}, {"userid", kUser}, {"price", 199},
                        {"coin", 7000}};
        });
        // Requests and billing calls are counted per product, so both records start empty in each
        // round.
        webPeer().clearReceived();
        testjvm::billing::takeCalls();
        auto repeats = [] {
            const auto lines = nettest::logLines();
            return std::count(lines.begin(), lines.end(), "verifyPurchase: token already granted, repeat ignored");
        };
        // The log keeps growing over the rounds, so the repeat is recognised by one more line than
        // before, not by a fixed count.
        const auto repeatsBefore = repeats();
        store()->verifyPurchaseAndroid("data-" + token, "signature");
        ASSERT_TRUE(framesUntil([] { return user()->getCoin() == 7000; }));
        // Only the daily offer makes the client load the special offer again. That request goes
        // out after the credit, so it is waited for before the second reply is provoked.
        const int offerLoads = product == std::string("daily_1") ? 1 : 0;
        ASSERT_TRUE(framesUntil([&] { return countCalls(receivedMethods(), "loadSpecialOffer") == offerLoads; }));
        // What the first grant changed, moved on as time and play would.
        const int monthEnd = store()->getMonthOfferNextTime();
        // Each value is moved away from what a second grant would write: a restarted month would
        // end 100 seconds later, a relief would raise the 0, and the old total would turn 6500
        // back into 7000. The 6500 also lets the next round see its own credit arrive.
        clock->setServerTime(clock->getServerTime() + 100);
        user()->setBankruptcyLeftCount(0);
        user()->setCoin(6500);

        store()->verifyPurchaseAndroid("data-" + token, "signature");
        ASSERT_TRUE(framesUntil([&] { return repeats() == repeatsBefore + 1; }));
        storeBarrier(); // a reload asked for by the repeat would reach the server before the marker
        EXPECT_EQ(monthEnd, store()->getMonthOfferNextTime()) << "the month offer is not restarted";
        EXPECT_EQ(0, user()->getBankruptcyLeftCount()) << "no second relief";
        EXPECT_EQ(offerLoads, countCalls(receivedMethods(), "loadSpecialOffer")) << "the offer is not reloaded";
        EXPECT_EQ(6500, user()->getCoin()) << "a stale total does not overwrite the chips";
        // The record was emptied at the start of the round, so this counts both verifications: one
        // confirmation for the two of them.
        EXPECT_EQ(1, countCalls(testjvm::billing::takeCalls(), "confirmPurchaseOnline|" + std::string(product)));
    }
}

TEST_F(PurchaseTest, VerificationLostInTransportIsRetriedAndCreditedOnce)
{
    webPeer().setMode(peer::WebServicePeer::Mode::Drop);
    store()->buyItem("chips_5");
    // A lost reply is not a refusal: the purchase stays in the pending list and is written to the
    // settings with its original data.
    ASSERT_TRUE(framesUntil([] { return store()->pendingVerifyCount() == 1; }));
    EXPECT_NE(std::string::npos, pendingSetting().find("originalData"));
    webPeer().setMode(peer::WebServicePeer::Mode::Normal);
    storeBarrier();
    EXPECT_EQ(1000, user()->getCoin()) << "waits for its backoff";

    RequestController* clock = RequestController::getInstance();
    // The retry is timed by the server's clock, so moving that clock forward makes it due at once,
    // without a real wait.
    clock->setServerTime(clock->getServerTime() + StoreModel::VERIFY_RETRY_FIRST);
    ASSERT_TRUE(framesUntil([] { return user()->getCoin() != 1000; }));
    EXPECT_EQ(1000 + kPackChips, user()->getCoin());
    // The dropped request never reached the verifier's books, so the retry is the one credit.
    EXPECT_EQ(1, verifier.credited());
    EXPECT_EQ(0u, store()->pendingVerifyCount());
    // The settings now hold an empty list, so a restart would find nothing to send.
    EXPECT_EQ("[]", pendingSetting());
    EXPECT_EQ(1, countCalls(testjvm::billing::takeCalls(), "confirmPurchaseOnline"));
}

TEST_F(PurchaseTest, LostVerificationSurvivesARestartAndIsCreditedOnce)
{
    webPeer().setMode(peer::WebServicePeer::Mode::Drop);
    store()->buyItem("chips_5");
    ASSERT_TRUE(framesUntil([] { return store()->pendingVerifyCount() == 1; }));
    // The Java threads of the first run have to finish first, or a late delivery could fall into
    // the second one and disturb the counts.
    testjvm::billing::joinDeliveries();

    // Back to login and in again: the billing side delivers the unconfirmed purchase again at
    // initPurchase, and the kept verification is sent again too.
    store()->clearData();
    EXPECT_NE(std::string::npos, pendingSetting().find("originalData")) << "kept across the restart";
    webPeer().setMode(peer::WebServicePeer::Mode::Normal);
    // The billing calls made during the login are kept, because the confirmation may already be
    // among them.
    std::vector<std::string> billing = login();
    EXPECT_EQ(1, countCalls(billing, "initPurchase"));
    store()->startUpdate();
    // Two roads lead to the same purchase, the kept verification and the new delivery, and they
    // can end in either order. Both have to be through before a double credit can be ruled out.
    ASSERT_TRUE(framesUntil([] {
        return store()->pendingVerifyCount() == 0 && testjvm::billing::unconfirmedCount() == 0;
    }));
    testjvm::billing::joinDeliveries();
    storeBarrier();
    EXPECT_EQ(1000 + kPackChips, user()->getCoin());
    EXPECT_EQ(1, verifier.credited());
    const std::vector<std::string> later = testjvm::billing::takeCalls();
    // The two records are joined before counting, so the single confirmation is found whether it
    // came during the login or after it.
    billing.insert(billing.end(), later.begin(), later.end());
    EXPECT_EQ(1, countCalls(billing, "confirmPurchaseOnline"));
    EXPECT_EQ(1, countCalls(testjvm::takeCalls(), "appsFlyerPurchase"));
}

// Eight Java threads hand in purchases at the same time, while replies are handled in the frames
// of the test's thread. A purchase lost between the threads would leave the total short.
TEST_F(PurchaseTest, PurchasesDeliveredFromSeveralJavaThreadsAtOnceAreEachCredited)
{
    constexpr int kThreads = 8;
    testjvm::billing::deliverFromThreads("chips_5", std::to_string(kUser), kThreads);
    testjvm::billing::joinDeliveries();
    // Eight packs of 50000 on top of 1000 make 401000. Replies carry totals, so this value is
    // reached only after the server has booked all eight.
    ASSERT_TRUE(framesUntil([] { return user()->getCoin() == 1000 + kThreads * kPackChips; }));
    EXPECT_EQ(kThreads, verifier.credited());
    EXPECT_EQ(kThreads, countCalls(testjvm::billing::takeCalls(), "confirmPurchaseOnline"));
    EXPECT_EQ(0, testjvm::billing::unconfirmedCount());
}

} // namespace
