// The catalogue by offer state, the per-frame offer timers on the stepped server clock, and the
// offer replies, against the loopback web service.
#include "net/NetTestSupport.h"

#include "model/StoreModel.h"
#include "net/RequestController.h"

#include <gtest/gtest.h>

#include <algorithm>

using nettest::Json;
using nettest::webPeer;

namespace {

// Server time in seconds at the start of each test. Expected times are written as offsets from it.
constexpr int kNow = 1700000000;

class StoreModelTest : public nettest::NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        store()->clearData();
        setNow(kNow);
    }
    void TearDown() override
    {
        store()->clearData();
        NetTest::TearDown();
    }
    static StoreModel* store() { return StoreModel::getInstance(); }
    static void setNow(int now) { RequestController::getInstance()->setServerTime(now); }
    // Runs the model's timers once without moving the server time. The offers are measured against
    // that time and not against the 1/60 second step, so a test calls setNow() first and then
    // frame() to let the model notice.
    static void frame() { store()->update(1.0f / 60); }
    static void add(const std::string& id, int type, int64_t coin = 1000, int64_t extra = 0)
    {
        // Price and the last argument are fixed because these tests do not depend on them. Coin
        // and extra matter through their ratio: 200 extra on 1000 coins is a row of 20 percent.
        store()->addProductItem(new ProductItemData(id, 499, coin, extra, type, 0));
    }
    static std::vector<std::string> packIds()
    {
        // Lists the ids in the order the model returns them, so the comparisons check the choice
        // of rows and their order together.
        std::vector<std::string> ids;
        for (const ProductItemData* row : store()->getNormalProductItemDatas()) {
            ids.push_back(row->getProductId());
        }
        return ids;
    }
    // Sends what the model queued and waits for the peer to have it.
    static std::vector<std::string> sentMethods()
    {
        // Without the barrier an empty list could mean that a command had not arrived yet. After
        // it, empty means that nothing was sent.
        webBarrier();
        return receivedMethods();
    }
};

TEST_F(StoreModelTest, ExtraRatioIsTruncatedAndZeroWithoutChips)
{
    const struct {
        int64_t extra, coin;
        // The ratio is extra * 100 / coin, cut to a whole number: 333 on 1000 is 33.3 and gives
        // 33, and 2 on 3 is 66.6 and gives 66 where rounding would give 67. A coin count of zero
        // or below gives 0 instead of a division.
        int ratio;
    } rows[] = {{20000, 100000, 20}, {333, 1000, 33}, {2, 3, 66}, {5, 0, 0}, {5, -1, 0}, {0, 100, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.ratio, ProductItemData("p", 1, row.coin, row.extra, 1, 0).getExtraRatio())
            << row.extra << " on " << row.coin;
    }
}

TEST_F(StoreModelTest, PackRowsFollowTheRunningOffer)
{
    EXPECT_TRUE(packIds().empty()) << "an empty catalogue";
    // The two kinds are interleaved, so the result shows that filtering keeps the order of the
    // catalogue.
    add("n1", PRODUCT_TYPE_NORMAL);
    add("d1", PRODUCT_TYPE_DISCOUNT, 1000, 200);
    add("n2", PRODUCT_TYPE_NORMAL);
    add("d2", PRODUCT_TYPE_DISCOUNT, 1000, 250);
    EXPECT_EQ((std::vector<std::string>{"n1", "n2"}), packIds());

    // The discount number 20 equals the ratio of d1 (200 on 1000), so both discount rows are
    // listed, although d2 is at 25. With 25 below, d1 no longer matches and the normal rows
    // return, even though d2 would match.
    store()->setDiscountData(DiscountData(0, kNow + 100, 20));
    EXPECT_EQ((std::vector<std::string>{"d1", "d2"}), packIds()) << "only the first discount row is compared";
    store()->setDiscountData(DiscountData(0, kNow + 100, 25));
    EXPECT_EQ((std::vector<std::string>{"n1", "n2"}), packIds());

    // The offer needs both flags, the server's grant and the client's running state, and at least
    // one row of its type. The steps below take these away in turn, and each time the discount
    // rule decides.
    store()->setShow30MinOffer(true);
    store()->setClientShow30MinOffer(true);
    store()->setDiscountData(DiscountData(0, kNow + 100, 20));
    EXPECT_EQ((std::vector<std::string>{"d1", "d2"}), packIds()) << "no thirty-minute rows: the discount rule";
    add("m1", PRODUCT_TYPE_30_MIN_OFFER);
    EXPECT_EQ(std::vector<std::string>{"m1"}, packIds());
    store()->setClientShow30MinOffer(false);
    EXPECT_EQ((std::vector<std::string>{"d1", "d2"}), packIds()) << "granted but not running";
}

TEST_F(StoreModelTest, GrantedThirtyMinuteOfferRunsItsLengthThenNormalPacksReturn)
{
    add("n1", PRODUCT_TYPE_NORMAL);
    add("m1", PRODUCT_TYPE_30_MIN_OFFER);
    store()->setShow30MinOffer(true);
    store()->set30MinOfferLeftTime(1800);
    // Starting turns the remaining length into an end time on the server clock and tells the
    // server through show30mOffer.
    store()->startShow30mOffer();
    EXPECT_EQ(kNow + 1800, store()->get30MinOfferEndTime());
    EXPECT_EQ(std::vector<std::string>{"m1"}, packIds());
    EXPECT_EQ(std::vector<std::string>{"show30mOffer"}, sentMethods());

    // One second before the end 1800 - 1799 = 1 second is left and the offer's row is still sold.
    // At the end time itself the offer is over.
    setNow(kNow + 1799);
    frame();
    EXPECT_EQ(1, store()->get30MinOfferLeftTime());
    EXPECT_EQ(std::vector<std::string>{"m1"}, packIds());
    setNow(kNow + 1800);
    frame();
    EXPECT_FALSE(store()->getClientShow30MinOffer());
    // The grant is cleared along with the running flag, so the same offer cannot be started again
    // from this state.
    EXPECT_FALSE(store()->getShow30MinOffer());
    EXPECT_EQ(0, store()->get30MinOfferEndTime());
    EXPECT_EQ(std::vector<std::string>{"n1"}, packIds());
}

TEST_F(StoreModelTest, DiscountEndsAtItsEndTime)
{
    // The end time is exclusive: at +4 seconds the discount holds, at +5 the frame resets both its
    // number and its end time.
    store()->setDiscountData(DiscountData(kNow - 10, kNow + 5, 20));
    setNow(kNow + 4);
    frame();
    EXPECT_EQ(20, store()->getDiscountData().getDiscountNum());
    setNow(kNow + 5);
    frame();
    EXPECT_EQ(0, store()->getDiscountData().getDiscountNum());
    EXPECT_EQ(0, store()->getDiscountData().getDiscountEndT());
}

TEST_F(StoreModelTest, MonthlyOfferRewardMovesFromNowAndTheOfferExpires)
{
    store()->setHaveBuyMonthOffer(true);
    store()->setMonthOfferNextTime(kNow + 1000);
    // The reward is 50 seconds overdue. Counting from the old time would give kNow + 86350, while
    // the expected value is kNow + 86400, a full day from the frame that noticed it.
    store()->setNextMonthRewardTime(kNow - 50);
    frame();
    EXPECT_EQ(kNow + 86400, store()->getNextMonthRewardTime()) << "from now, not from the old reward time";
    EXPECT_EQ(86400, store()->getNextMonthRewardLeftTime());
    EXPECT_EQ(1000, store()->getMonthOfferLeftTime());

    // At its end time the offer counts as no longer bought, and the pending reward time is cleared
    // with it, although that lay almost a day ahead.
    setNow(kNow + 1000);
    frame();
    EXPECT_FALSE(store()->getHaveBuyMonthOffer());
    EXPECT_EQ(0, store()->getMonthOfferNextTime());
    EXPECT_EQ(0, store()->getNextMonthRewardTime());
}

TEST_F(StoreModelTest, DailyOfferReloadsOnceAtItsTimeAndOnlyShowOneIsAnOffer)
{
    webPeer().setResult("User", "loadSpecialOffer",
                        {{"productid", "daily_1"}, {"price", 199}, {"coin", 50000}, {"oprice", 499},
                         {"image", ""}, {"show", 1}, {"nexttime", kNow + 3600}});
    store()->setDailySpecialOfferRefreshTime(kNow + 10);
    setNow(kNow + 9);
    frame();
    EXPECT_TRUE(sentMethods().empty());
    setNow(kNow + 10);
    // The refresh time is still in the past on the second frame, since no reply has moved it. The
    // flag checked below marks the reload as in flight and keeps this frame from sending another.
    frame();
    frame();
    EXPECT_TRUE(store()->getHaveRefreshDailyOffer());
    // The flag falls once the reply has been taken in, so the offer data is read only after this
    // wait.
    ASSERT_TRUE(pumpUntil([] { return !store()->getHaveRefreshDailyOffer(); }));
    EXPECT_EQ(std::vector<std::string>{"loadSpecialOffer"}, receivedMethods()) << "one reload in flight";
    EXPECT_TRUE(store()->getHaveDailySpecialOffer());
    EXPECT_EQ("daily_1", store()->getDailySpecialOfferData().getProductId());
    EXPECT_EQ(kNow + 3600, store()->getDailySpecialOfferRefreshTime());

    // No "show" and no "nexttime": no offer, and no reload on every frame.
    webPeer().clearReceived();
    webPeer().setResult("User", "loadSpecialOffer", {{"productid", "daily_2"}});
    store()->loadSpecialOffer();
    ASSERT_TRUE(pumpUntil([] { return !store()->getHaveRefreshDailyOffer(); }));
    EXPECT_FALSE(store()->getHaveDailySpecialOffer());
    EXPECT_EQ(0, store()->getDailySpecialOfferRefreshTime());
    webPeer().clearReceived();
    // A refresh time of 0 means that no reload is planned. Read as an ordinary time it would be
    // long past, and each frame would be due for a reload.
    setNow(kNow + 100000);
    frame();
    EXPECT_TRUE(sentMethods().empty());
}

TEST_F(StoreModelTest, FailedReloadsLeaveNoOfferAndNoPromotion)
{
    webPeer().setMode(peer::WebServicePeer::Mode::Drop);
    // Starts from a value other than -1, so the wait below can end only when the failed request
    // has reset it.
    store()->setPromotionType(5);
    store()->loadSpecialOffer();
    store()->loadPromotionType();
    ASSERT_TRUE(pumpUntil([] { return store()->getPromotionType() == -1; }));
    EXPECT_FALSE(store()->getHaveDailySpecialOffer());
    // Unlike after a reply, the flag stays up after a failed load.
    EXPECT_TRUE(store()->getHaveRefreshDailyOffer());
    EXPECT_EQ(0, store()->getDailySpecialOfferRefreshTime());
}

TEST_F(StoreModelTest, ClearDataResetsThePromotionSentAtTheNextLogin)
{
    webPeer().setResult("User", "loadPackShow", {{"type", 6}});
    store()->loadPromotionType();
    ASSERT_TRUE(pumpUntil([] { return store()->getPromotionType() == 6; }));
    add("n1", PRODUCT_TYPE_NORMAL);
    // Set running so that the check below shows clearData() stopping the updates and not merely
    // finding them stopped.
    store()->startUpdate();
    store()->clearData();
    EXPECT_FALSE(store()->isUpdating());
    EXPECT_TRUE(store()->getProductItemDatas().empty());
    // The caller owns the command it asks for. It is only inspected here and not sent; its
    // lasttype must be -1, not the 6 loaded above, or the next login would report the previous
    // session's promotion.
    std::unique_ptr<Command> command(store()->getLoadPromotionTypeCommand());
    EXPECT_EQ(Json({{"lasttype", -1}}), command->getArguments());
}

} // namespace
