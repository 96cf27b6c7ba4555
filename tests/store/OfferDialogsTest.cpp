// The offer dialogs: the monthly offer and the new-player pack in their states, the daily offer's
// poster and the thirty-minute offer's poster with their openers.
#include "store/StoreViewFixture.h"

#include "../jni/TestJvm.h"
#include "common/BaseButton.h"
#include "engine/Label.h"
#include "hall/PromotionNode.h"
#include "manager/HallDialogManager.h"
#include "manager/StoreManager.h"
#include "model/DailyOfferData.h"
#include "model/PosterData.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/DynamicImage.h"
#include "resources/Constants.h"
#include "store/DailyOfferDialog.h"
#include "store/ThirtyMinuteOfferDialog.h"
#include "store/MonthlyOfferDialog.h"
#include "store/NewPackDialog.h"
#include "store/ExtraChipsCountdownNode.h"
#include "store/StoreDialog.h"
#include "store/StoreItem.h"
#include "utils/MD5.h"
#include "utils/VespraUtil.h"

#include <gtest/gtest.h>

namespace storeview {
namespace {

StoreModel* model()
{
    return StoreModel::getInstance();
}

// Gives null when the id has no dialog or one of another type, which is why tests assert the
// pointer before using it.
template <typename Dialog>
Dialog* lobbyDialog(int id)
{
    return dynamic_cast<Dialog*>(HallDialogManager::getInstance()->getDialog(id));
}

// The entry the billing side records for a purchase: for "month_1" it is "buyItem|month_1|"
// followed by the user id.
std::string buyCall(const std::string& product)
{
    return "buyItem|" + product + "|" + std::to_string(USER_ID);
}

using OfferDialogsTest = StoreViewTest;

// Follows one dialog through both of its states: on sale, bought by a tap, then owned with a
// countdown driven by the test's clock.
TEST_F(OfferDialogsTest, MonthlyOfferSellsThenCountsDownToTheNextReward)
{
    // 3000000 is the amount bought, shown as "3M chips"; 1500000 is the daily amount, shown in
    // whole millions.
    model()->addProductItem(new ProductItemData("month_1", 999, 3000000, 0, PRODUCT_TYPE_MONTH_OFFER, 1500000));
    buildLobbyDialogs();
    auto* monthly = lobbyDialog<MonthlyOfferDialog>(HALL_DIALOG_MONTHLY_OFFER);
    ASSERT_NE(monthly, nullptr);
    StoreManager::getInstance()->showMonthOfferDialog();
    // The dialog's three flags change at different moments. isShowing turns false once the opening
    // is over, getIsShow turns false as soon as a tap closes the dialog, and isVisible follows
    // some frames later, so the first and last need a wait.
    ASSERT_TRUE(framesUntil([monthly] { return !monthly->isShowing(); }));
    EXPECT_FALSE(monthly->isOwnedState());
    EXPECT_EQ("3M chips", monthly->getChipsLabel()->getString());
    EXPECT_EQ("extra 1M", monthly->getDailyLabel()->getString()) << "1,500,000 truncated";
    EXPECT_EQ(" daily chips in 30 days.", monthly->getDaysLabel()->getString());
    EXPECT_TRUE(monthly->getBuyButton()->isVisible());
    EXPECT_TRUE(monthly->getLaterButton()->isVisible());
    EXPECT_FALSE(monthly->getCountdownLabel()->isVisible());
    // The line is chained: the amount starts where "Login to get " ends.
    EXPECT_FLOAT_EQ(monthly->getDailyLabel()->getBoundingBox().getMinX(),
                    monthly->getDaysLabel()->getBoundingBox().getMinX() -
                        monthly->getDailyLabel()->getBoundingBox().size.width);

    // Taking the calls also empties the record, so the first entry found later belongs to this
    // tap.
    testjvm::billing::takeCalls();
    tap(monthly->getBuyButton());
    EXPECT_FALSE(monthly->getIsShow()) << "closes before the purchase";
    // The purchase is completed in later frames, after the dialog has closed; the model's flag is
    // the sign that it went through.
    ASSERT_TRUE(framesUntil([] { return model()->getHaveBuyMonthOffer(); }));
    const std::vector<std::string> calls = testjvm::billing::takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(buyCall("month_1"), calls.front());
    ASSERT_TRUE(framesUntil([monthly] { return !monthly->isVisible(); }));

    StoreManager::getInstance()->showMonthOfferDialog();
    ASSERT_TRUE(framesUntil([monthly] { return !monthly->isShowing(); }));
    EXPECT_TRUE(monthly->isOwnedState());
    EXPECT_FALSE(monthly->getBuyButton()->isVisible());
    EXPECT_FALSE(monthly->getChipsLabel()->isVisible());
    // The next reward is one full day, 86400 seconds, after the purchase, and the test's clock has
    // not been advanced since.
    EXPECT_EQ("Next daily reward: 1d 0h 0m 0s remaining", monthly->getCountdownLabel()->getString());
    save("monthly_owned");
    // 5 h 1 min 2 s are 18062 seconds. 86400 - 18062 leaves 68338, which is 18 h 58 min 58 s; the
    // day part is dropped once it is zero.
    advance(3600 * 5 + 62);
    frame();
    EXPECT_EQ("Next daily reward: 18h 58m 58s remaining", monthly->getCountdownLabel()->getString());
    // A fixed left edge, 230 left of the centre, keeps the text from shifting as its length
    // changes with the digits.
    EXPECT_FLOAT_EQ(monthly->getAnimationNode()->getContentSize().width / 2 - 230,
                    monthly->getCountdownLabel()->getBoundingBox().getMinX())
        << "left-aligned once counting";
    // Together with the first advance this makes exactly 86400 seconds, so nothing is left. No
    // unit is printed at zero, which leaves two spaces before "remaining".
    advance(86400 - 3600 * 5 - 62);
    frame();
    EXPECT_EQ("Next daily reward:  remaining", monthly->getCountdownLabel()->getString());

    tap(monthly->getOkButton());
    ASSERT_TRUE(framesUntil([monthly] { return !monthly->isVisible(); }));
    const std::string shown = monthly->getCountdownLabel()->getString();
    advance(10);
    frame();
    EXPECT_EQ(shown, monthly->getCountdownLabel()->getString()) << "no counting while hidden";
}

// Both amounts are read from the models while the dialogs are built, so the product, the flag and
// the reward have to be set before buildLobbyDialogs.
TEST_F(OfferDialogsTest, NewPackKeepsTheAmountsItWasBuiltWith)
{
    model()->addProductItem(new ProductItemData("gift_1", 299, 1000000, 0, PRODUCT_TYPE_NEW_GIFT_PACKAGE, 0));
    model()->setNewGiftPackageEnable(true);
    UserModel::getInstance()->getUser()->setBankruptcyReward(50000);
    buildLobbyDialogs();
    auto* pack = lobbyDialog<NewPackDialog>(HALL_DIALOG_NEW_PACK);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ("1M chips", pack->getChipsLabel()->getString());
    EXPECT_EQ("extra 50K", pack->getProtectionLabel()->getString());
    // A change after building must not reach the label, even though the dialog is opened only
    // afterwards.
    UserModel::getInstance()->getUser()->setBankruptcyReward(90000);
    open(HALL_DIALOG_NEW_PACK);
    EXPECT_EQ("extra 50K", pack->getProtectionLabel()->getString()) << "filled once, when built";
    save("new_pack");

    testjvm::billing::takeCalls();
    tap(pack->getBuyButton());
    EXPECT_FALSE(pack->getIsShow());
    // Buying the pack uses it up: the model's flag falls when the purchase has gone through, some
    // frames after the tap.
    ASSERT_TRUE(framesUntil([] { return !model()->getNewGiftPackageEnable(); }));
    const std::vector<std::string> calls = testjvm::billing::takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(buyCall("gift_1"), calls.front());
}

// With no matching product in the model the labels stay empty, and a tap on the buy button closes
// the dialog without asking the billing side for anything.
TEST_F(OfferDialogsTest, WithoutTheirProductsTheOfferDialogsOnlyClose)
{
    buildLobbyDialogs();
    auto* pack = lobbyDialog<NewPackDialog>(HALL_DIALOG_NEW_PACK);
    auto* monthly = lobbyDialog<MonthlyOfferDialog>(HALL_DIALOG_MONTHLY_OFFER);
    EXPECT_EQ("", pack->getChipsLabel()->getString());
    open(HALL_DIALOG_NEW_PACK);
    // Cleared once before both taps, so the single check at the end covers the two dialogs
    // together.
    testjvm::billing::takeCalls();
    tap(pack->getBuyButton());
    ASSERT_TRUE(framesUntil([pack] { return !pack->isVisible(); }));
    open(HALL_DIALOG_MONTHLY_OFFER);
    EXPECT_EQ("", monthly->getChipsLabel()->getString());
    tap(monthly->getBuyButton());
    ASSERT_TRUE(framesUntil([monthly] { return !monthly->isVisible(); }));
    EXPECT_TRUE(testjvm::billing::takeCalls().empty());
}

// Sets up a running daily offer whose poster is not cached yet. Each test decides by placePicture
// whether the file is there, so no download is needed. The model is filled before the dialogs are
// built.
class DailyPosterTest : public OfferDialogsTest {
protected:
    void SetUp() override
    {
        OfferDialogsTest::SetUp();
        model()->addProductItem(new ProductItemData("daily_1", 199, 10000000, 0, PRODUCT_TYPE_DAILY_OFFER, 0));
        model()->setHaveDailySpecialOffer(true);
        model()->setDailySpecialOfferData(DailySpecialOfferData("daily_1", 199, 10000000, 1999, ""));
        model()->setDailySpecialOfferPosterData(PosterData(POSTER_TYPE_DAILY_OFFER, 0, kPoster, 1));
        buildLobbyDialogs();
        promotion = PromotionNode::create();
        ASSERT_NE(promotion, nullptr);
        scene->addChild(promotion);
        poster = lobbyDialog<DailySpecialOfferDialog>(HALL_DIALOG_DAILY_SPECIAL_OFFER);
        ASSERT_NE(poster, nullptr);
    }
    static constexpr const char* kPoster = "http://127.0.0.1:9/daily-poster.png";
    PromotionNode* promotion = nullptr;
    DailySpecialOfferDialog* poster = nullptr;
};

// The promotion node has two ways to go: the store while the poster's file is missing, the poster
// itself once the file is in place.
TEST_F(DailyPosterTest, PromotionOpensTheStoreUntilThePosterIsCached)
{
    promotion->dailyOfferCallback();
    EXPECT_TRUE(lobbyStore()->getIsShow());
    EXPECT_FALSE(poster->getIsShow());
    // The store is closed again before the second callback; otherwise its flag would still be set
    // and could not show which way that callback went.
    lobbyStore()->hide();
    ASSERT_TRUE(framesUntil([this] { return !lobbyStore()->isVisible(); }));

    // The path is made from the same address and poster type as the model's PosterData, so the
    // dialog looks for exactly this file.
    placePicture(VespraUtil::getPostPicFullPath(kPoster, POSTER_TYPE_DAILY_OFFER));
    promotion->dailyOfferCallback();
    ASSERT_TRUE(poster->getIsShow());
    EXPECT_FALSE(lobbyStore()->getIsShow());
    ASSERT_TRUE(framesUntil([this] { return !poster->isShowing(); }));
    const engine::Size picture = poster->getPicture()->getContentSize();
    EXPECT_FLOAT_EQ(720, picture.width) << "the cached file, at its own size";
    EXPECT_EQ(picture.width, poster->getAnimationNode()->getContentSize().width);
    // The button covers the inner 80 percent of the width: 576 of 720, which leaves a tenth, 72,
    // on either side.
    EXPECT_FLOAT_EQ(picture.width * 0.8f, poster->getInsideButton()->getContentSize().width);
    save("daily_poster");

    // The purchase is of the offer the model holds at the tap.
    model()->addProductItem(new ProductItemData("daily_2", 299, 20000000, 0, PRODUCT_TYPE_DAILY_OFFER, 0));
    // The open poster was built for daily_1. Changing the model now shows that the tap reads the
    // product from there and not from what the dialog was opened with.
    model()->setDailySpecialOfferData(DailySpecialOfferData("daily_2", 299, 20000000, 2999, ""));
    testjvm::billing::takeCalls();
    tap(poster->getPicture());
    EXPECT_FALSE(poster->getIsShow());
    const std::vector<std::string> calls = testjvm::billing::takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(buyCall("daily_2"), calls.front());
}

// An offer can end while its poster is open. The tap then finds the flag cleared and closes the
// poster without a purchase, and the next callback falls back to the store.
TEST_F(DailyPosterTest, PosterOfAVanishedOfferOnlyCloses)
{
    placePicture(VespraUtil::getPostPicFullPath(kPoster, POSTER_TYPE_DAILY_OFFER));
    promotion->dailyOfferCallback();
    ASSERT_TRUE(framesUntil([this] { return !poster->isShowing(); }));
    // The test clears just the flag and leaves the product in the catalogue, so it is the flag
    // that stops the purchase.
    model()->setHaveDailySpecialOffer(false);
    testjvm::billing::takeCalls();
    tap(poster->getPicture());
    ASSERT_TRUE(framesUntil([this] { return !poster->isVisible(); }));
    EXPECT_TRUE(testjvm::billing::takeCalls().empty());

    promotion->dailyOfferCallback();
    EXPECT_TRUE(lobbyStore()->getIsShow()) << "no offer: the store";
}

// Sets up a thirty-minute offer that is ready but not started, with 1800 seconds left. Starting it
// is left to the tests, because whether the poster's file exists at that moment decides if the
// poster opens.
class ThirtyMinuteOfferTest : public OfferDialogsTest {
protected:
    void SetUp() override
    {
        OfferDialogsTest::SetUp();
        model()->addProductItem(new ProductItemData("min_1", 499, 100000, 100000, PRODUCT_TYPE_30_MIN_OFFER, 0));
        model()->setShow30MinOffer(true);
        model()->set30MinOfferLeftTime(1800);
        model()->set30MinOfferPosterUrl(kPoster);
        buildLobbyDialogs();
        poster = lobbyDialog<MinSpecialOfferDialog>(HALL_DIALOG_MIN_SPECIAL_OFFER);
        ASSERT_NE(poster, nullptr);
    }
    void startWithPoster()
    {
        // This poster is looked up in the predownload folder under the MD5 of its address, unlike
        // the daily one. The file must be there before the offer starts, as the start does not
        // wait for it.
        placePicture(VespraUtil::getExternalPath() + Constants::FOLDER_PREDOWNLOAD + md5(kPoster));
        StoreManager::getInstance()->start30MinOffer();
        ASSERT_TRUE(poster->getIsShow());
        ASSERT_TRUE(framesUntil([this] { return !poster->isShowing(); }));
    }
    static constexpr const char* kPoster = "http://127.0.0.1:9/thirty-minutes.png";
    MinSpecialOfferDialog* poster = nullptr;
};

// The start of the offer does not depend on its picture: the model's flag is set and the store
// lists the product in its second place, while the poster stays closed.
TEST_F(ThirtyMinuteOfferTest, StillDownloadingPosterIsNotShown)
{
    StoreManager::getInstance()->start30MinOffer();
    EXPECT_TRUE(model()->getClientShow30MinOffer());
    EXPECT_FALSE(poster->getIsShow());
    EXPECT_EQ("min_1", lobbyStore()->getItems()[1]->getProductId()) << "the offer runs all the same";
}

TEST_F(ThirtyMinuteOfferTest, InsideOpensTheStoreWithTheOfferRunning)
{
    startWithPoster();
    EXPECT_FLOAT_EQ(720, poster->getAnimationNode()->getContentSize().width);
    save("thirty_minute_poster");
    // Fractions of the picture's size: this is its middle, well inside the area that leads to the
    // store.
    tap(poster->getPicture(), 0.5f, 0.5f);
    EXPECT_FALSE(poster->getIsShow());
    StoreDialog* store = lobbyStore();
    ASSERT_TRUE(store->getIsShow());
    ASSERT_TRUE(framesUntil([store] { return !store->isShowing(); }));
    EXPECT_TRUE(store->getCountdown()->isVisible());
    EXPECT_EQ("SPECIAL +100% IN", store->getCountdown()->getTitleLabel()->getString());
    // 1800 seconds are 30 minutes, and the test has not advanced its clock since the offer
    // started.
    EXPECT_EQ("30m 0s", store->getCountdown()->getTimeLabel()->getString());
    EXPECT_TRUE(testjvm::billing::takeCalls().empty()) << "the poster never buys";
}

// The tap that does nothing comes first, because the corner tap closes the poster and would leave
// nothing to try.
TEST_F(ThirtyMinuteOfferTest, CornerOnlyClosesAndTheOuterTenthDoesNothing)
{
    startWithPoster();
    DynamicImage* picture = poster->getPicture();
    // A point 20 units in from the right and upper edges, turned into the fractions tap expects.
    // At a width of 720 that is 1 - 20/720, about 0.972. It lies in the outer tenth too, so the
    // corner has to win over the band that ignores taps.
    const float cornerX = 1 - 20 / picture->getContentSize().width;
    const float cornerY = 1 - 20 / picture->getContentSize().height;
    // At a width of 720 this is 36 from the left edge, within the 72 of the outer tenth.
    tap(picture, 0.05f, 0.5f);
    EXPECT_TRUE(poster->getIsShow()) << "the outer tenth";
    EXPECT_FALSE(lobbyStore()->getIsShow());
    tap(picture, cornerX, cornerY);
    EXPECT_FALSE(poster->getIsShow());
    EXPECT_FALSE(lobbyStore()->getIsShow());
}

} // namespace
} // namespace storeview
