// The store dialog over the store model: which pack each row shows, the texts of the rows, the
// layout with and without the daily offer, taps that buy through the billing stand-in, the back key
// and the drawn frame.
#include "store/StoreViewFixture.h"

#include "../jni/TestJvm.h"
#include "common/BaseButton.h"
#include "common/CoinNode.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "manager/HallDialogManager.h"
#include "manager/StoreManager.h"
#include "model/DailyOfferData.h"
#include "model/DiscountData.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "store/ExtraChipsCountdownNode.h"
#include "store/ExtraCoinNode.h"
#include "store/ExtraRatioNode.h"
#include "store/MonthlyOfferDialog.h"
#include "store/DailyOfferNode.h"
#include "store/StoreDialog.h"
#include "store/DailyOfferCoinNode.h"
#include "store/StoreItem.h"
#include "resources/TextureConstants.h"

#include <gtest/gtest.h>

namespace storeview {
namespace {

// The dialogs read this shared model, so a test fills it first and then builds them or calls a
// refresh.
StoreModel* model()
{
    return StoreModel::getInstance();
}

// Seven chip packs "pack_1".. "pack_7" of the given type; pack 1 costs 1005 cents for 1,500,000 chips
// with 500,000 extra, pack 2 five cents.
void addPacks(int count, int type = PRODUCT_TYPE_NORMAL)
{
    for (int i = 1; i <= count; ++i) {
        // Pack 1 covers cents in the price and an extra of a third, and pack 2 a price below one
        // dollar. The others follow the index: pack 3 costs 3000 cents for 30,000 chips with no
        // extra.
        const int price = i == 1 ? 1005 : i == 2 ? 5 : 1000 * i;
        const int64_t chips = i == 1 ? 1500000 : 10000 * i;
        const int64_t extra = i == 1 ? 500000 : 0;
        model()->addProductItem(new ProductItemData("pack_" + std::to_string(i), price, chips, extra, type, 0));
    }
}

// Adds the products only. A test that wants the gift row also turns it on with
// setNewGiftPackageEnable.
void addOffers()
{
    model()->addProductItem(new ProductItemData("month_1", 999, 3000000, 0, PRODUCT_TYPE_MONTH_OFFER, 100000));
    model()->addProductItem(new ProductItemData("gift_1", 299, 1000000, 0, PRODUCT_TYPE_NEW_GIFT_PACKAGE, 0));
}

// The offer is set up in three places: the product, the flag that it is available, and the offer
// data. Product and data share the id "daily_1" and the price of 199 cents; 1999 is the old price
// that the panel strikes out.
void setDailyOffer()
{
    model()->addProductItem(new ProductItemData("daily_1", 199, 10000000, 0, PRODUCT_TYPE_DAILY_OFFER, 0));
    model()->setHaveDailySpecialOffer(true);
    model()->setDailySpecialOfferData(DailySpecialOfferData("daily_1", 199, 10000000, 1999, ""));
}

using StoreDialogTest = StoreViewTest;

// Lists the rows in order, with "-" for a hidden one. A visible row without a product id, such as
// the monthly or gift row, gives an empty string, so the two cases stay apart.
std::vector<std::string> shownProducts(const StoreDialog* store)
{
    std::vector<std::string> ids;
    for (const StoreItem* item : store->getItems()) {
        ids.push_back(item->isVisible() ? item->getProductId() : "-");
    }
    return ids;
}

// There are eight rows. The monthly offer and the gift take two, which leaves six for seven packs.
TEST_F(StoreDialogTest, WithTheGiftAndSevenPacksTheFifthPackIsLeftOut)
{
    addOffers();
    addPacks(7);
    // Set before the dialogs are built, because the rows are checked without a refresh in between.
    model()->setNewGiftPackageEnable(true);
    buildLobbyDialogs();
    const StoreDialog* store = lobbyStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ((std::vector<std::string>{"", "", "pack_1", "pack_2", "pack_3", "pack_4", "pack_6", "pack_7"}),
              shownProducts(store));
    const std::vector<StoreItem*>& rows = store->getItems();
    EXPECT_EQ(StoreItem::KIND_MONTHLY, rows[0]->getKind());
    EXPECT_EQ(StoreItem::KIND_GIFT, rows[1]->getKind());
    EXPECT_EQ("$2.99", rows[1]->getPriceLabel()->getString());
    EXPECT_TRUE(rows[1]->getGiftCaption()->isVisible());
    // The picture follows the pack's place among the packs and not its row: the row after pack_4
    // holds pack_6 and shows chips_5, so chips_4 is skipped together with pack_5.
    const char* icons[] = {"chips_0", "chips_1", "chips_2", "chips_3", "chips_5", "chips_6"};
    for (int row = 2; row < 8; ++row) {
        EXPECT_EQ(std::string("image/en/store/") + icons[row - 2] + ".png", rows[row]->getIconPicture()) << row;
        EXPECT_EQ(StoreItem::KIND_PRODUCT, rows[row]->getKind());
    }
    const StoreItem* first = rows[2];
    EXPECT_EQ("$10.05", first->getPriceLabel()->getString());
    EXPECT_EQ("=1;", first->getChipsLabel()->getString());
    EXPECT_TRUE(first->getExtraCoin()->isVisible());
    EXPECT_EQ("?=500", first->getExtraCoin()->getWholeLabel()->getString());
    EXPECT_TRUE(first->getExtraRatio()->isVisible());
    // 500,000 extra on 1,500,000 chips is 33.3 percent, shown without the fraction.
    EXPECT_EQ("+33%", first->getExtraRatio()->getPercentLabel()->getString());
    EXPECT_FLOAT_EQ(42, first->getChipsLabel()->getBoundingBox().getMinY()) << "raised over the extra chips";
    EXPECT_EQ("$0.05", rows[3]->getPriceLabel()->getString());
    EXPECT_FALSE(rows[3]->getExtraCoin()->isVisible());
    EXPECT_FALSE(rows[3]->getExtraRatio()->isVisible());
    // A pack without extra chips keeps its label at the lower place, 20 instead of 42, as there is
    // no second line to make room for.
    EXPECT_FLOAT_EQ(20, rows[3]->getChipsLabel()->getBoundingBox().getMinY());
}

// With no gift the second row is free for a pack, so all seven fit and pack_5 is shown again.
TEST_F(StoreDialogTest, WithoutTheGiftThePacksStartAtTheSecondRowAndEmptyRowsHide)
{
    addPacks(7);
    buildLobbyDialogs();
    StoreDialog* store = lobbyStore();
    EXPECT_EQ((std::vector<std::string>{"", "pack_1", "pack_2", "pack_3", "pack_4", "pack_5", "pack_6", "pack_7"}),
              shownProducts(store));

    model()->clearProductItemDatas();
    // The two refreshes cover different rows: this one the gift and the packs, the next one the
    // monthly offer.
    StoreManager::getInstance()->refreshNewGiftAndNormalData();
    StoreManager::getInstance()->refreshMonthOfferData();
    // The monthly row stays visible even without a product, and loses just its price and caption,
    // while an empty pack row hides as a whole.
    EXPECT_EQ((std::vector<std::string>{"", "-", "-", "-", "-", "-", "-", "-"}), shownProducts(store));
    const StoreItem* monthly = store->getItems()[0];
    EXPECT_EQ(TextureConstants::image::en::store::MONTHLY_ICON, monthly->getIconPicture());
    EXPECT_FALSE(monthly->getPriceLabel()->isVisible()) << "no monthly product";
    EXPECT_FALSE(monthly->getMonthlyCaption()->isVisible());

    // The thirty-minute packs replace the others while that offer runs on the client.
    addPacks(3);
    model()->addProductItem(new ProductItemData("min_1", 499, 100000, 100000, PRODUCT_TYPE_30_MIN_OFFER, 0));
    // The flag and the time left are set before start30MinOffer, which then updates both the rows
    // and the countdown; no separate refresh is called here.
    model()->setShow30MinOffer(true);
    model()->set30MinOfferLeftTime(1800);
    StoreManager::getInstance()->start30MinOffer();
    // The three normal packs are still in the model but give up their rows, so one row is filled
    // and the rest hide.
    EXPECT_EQ((std::vector<std::string>{"", "min_1", "-", "-", "-", "-", "-", "-"}), shownProducts(store));
    EXPECT_TRUE(store->getCountdown()->isThirtyMinuteMode());
    EXPECT_TRUE(store->getCountdown()->isVisible());
}

TEST_F(StoreDialogTest, MonthlyRowShowsItsPriceUntilBoughtThenTheDaysLeft)
{
    addOffers();
    buildLobbyDialogs();
    StoreDialog* store = lobbyStore();
    const StoreItem* monthly = store->getItems()[0];
    EXPECT_EQ("$9.99", monthly->getPriceLabel()->getString());
    EXPECT_TRUE(monthly->getPriceLabel()->isVisible());
    EXPECT_FALSE(monthly->getDaysLabel()->isVisible());
    EXPECT_TRUE(monthly->getMonthlyCaption()->isVisible());

    model()->setHaveBuyMonthOffer(true);
    // The text counts the day that has begun: whole days left plus one. 2591999 / 86400 is 29,
    // which gives 30; exactly 86400 gives 2; and 0 still gives 1.
    for (const auto& [left, text] : {std::pair<int, const char*>{2591999, "30 days remaining"},
                                     {86400, "2 days remaining"}, {0, "1 days remaining"}}) {
        model()->setMonthOfferLeftTime(left);
        // The row does not follow the model by itself here; the refresh brings in the new time,
        // and with it the days label takes the place of the price.
        store->refreshMonthOfferData();
        EXPECT_EQ(text, monthly->getDaysLabel()->getString()) << left;
        EXPECT_TRUE(monthly->getDaysLabel()->isVisible());
        EXPECT_FALSE(monthly->getPriceLabel()->isVisible());
    }
}

TEST_F(StoreDialogTest, RowTapsBuyThePackOrOpenTheOfferDialog)
{
    addOffers();
    addPacks(3);
    model()->setNewGiftPackageEnable(true);
    buildLobbyDialogs();
    StoreDialog* store = lobbyStore();
    open(HALL_DIALOG_STORE);
    // Taking the calls also empties the record, so whatever was noted while the store was built
    // and opened cannot stand in front of the purchase checked below.
    testjvm::billing::takeCalls();

    // The monthly offer and the gift hold rows 0 and 1, so row 3 is the second pack.
    tap(store->getItems()[3]);
    const std::vector<std::string> calls = testjvm::billing::takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("buyItem|pack_2|6060", calls.front());
    EXPECT_TRUE(store->isVisible()) << "the store stays open";

    tap(store->getItems()[1]);
    EXPECT_TRUE(StoreManager::getInstance()->isNewPackDialogVisible());
    EXPECT_TRUE(testjvm::billing::takeCalls().empty()) << "the gift row opens its dialog";
    HallDialogManager::getInstance()->hideDialog(HALL_DIALOG_NEW_PACK);
    // Hiding takes some frames. The next tap waits for the end of it, so that it is made with the
    // gift dialog out of the way.
    ASSERT_TRUE(framesUntil([] { return !StoreManager::getInstance()->isNewPackDialogVisible(); }));

    tap(store->getItems()[0]);
    EXPECT_TRUE(StoreManager::getInstance()->isMonthOfferDialogVisible());
}

TEST_F(StoreDialogTest, BackKeyClosesTheOfferDialogFirstThenTheStore)
{
    addOffers();
    buildLobbyDialogs();
    StoreDialog* store = lobbyStore();
    open(HALL_DIALOG_STORE);
    tap(store->getItems()[0]);
    auto* monthly = dynamic_cast<MonthlyOfferDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_MONTHLY_OFFER));
    // The back key is pressed once the opening has finished, so the test covers a dialog at rest
    // and not one still on its way in.
    ASSERT_TRUE(framesUntil([monthly] { return !monthly->isShowing(); }));

    backKey();
    ASSERT_TRUE(framesUntil([monthly] { return !monthly->isVisible(); }));
    EXPECT_TRUE(store->isVisible());
    // Checked besides the visibility, because a store that had begun to close could still be
    // visible at this moment.
    EXPECT_FALSE(store->isHiding());

    backKey();
    ASSERT_TRUE(framesUntil([store] { return !store->isVisible(); }));
}

// Follows one purchase from the tap on the panel to its end: the chips are credited, the offer is
// cleared from the model, and the rows are laid out again without the panel.
TEST_F(StoreDialogTest, VerifiedDailyPurchaseHidesThePanelAndShrinksTheRows)
{
    setDailyOffer();
    addPacks(3);
    buildLobbyDialogs();
    StoreDialog* store = lobbyStore();
    open(HALL_DIALOG_STORE);
    DailyOfferNode* panel = store->getDailyOfferNode();
    ASSERT_TRUE(panel->isVisible());
    // Height and row positions with the panel in place. Once it is gone the container is 76 lower,
    // 428, while the first row sits 31 higher, at 232, so the rows need new positions and not just
    // a smaller container.
    EXPECT_FLOAT_EQ(504, store->getRowsContainer()->getContentSize().height);
    EXPECT_FLOAT_EQ(201, store->getItems()[0]->getPositionY());
    EXPECT_FLOAT_EQ(0, store->getItems()[4]->getPositionY());
    EXPECT_EQ("$1.99", panel->getPriceLabel()->getString());
    EXPECT_EQ(":19;99", panel->getOldPrice()->getString());
    EXPECT_EQ((std::vector<std::string>{"=10", "000", "000"}),
              (std::vector<std::string>{panel->getChips()->getGroups()[0]->getString(),
                                        panel->getChips()->getGroups()[1]->getString(),
                                        panel->getChips()->getGroups()[2]->getString()}));
    // The bounding box is measured because it includes the node's scale, which the content size
    // does not. The small margin allows for float rounding.
    EXPECT_LE(panel->getChips()->getBoundingBox().size.width, DailyOfferNode::MAX_CHIPS_WIDTH + 0.01f);
    const float strike = panel->getStrikeLine()->getBoundingBox().size.width;
    // The line is longer than the old price by 6 in the label's own units, so the surplus shrinks
    // with the label: at a scale of 0.5 it would be 3.
    EXPECT_NEAR(panel->getOldPrice()->getBoundingBox().size.width + 6 * panel->getOldPrice()->getScale(), strike,
                0.01f);

    testjvm::billing::takeCalls();
    tap(panel->getPriceButton());
    ASSERT_TRUE(framesUntil([panel] { return !panel->isVisible(); }));
    // The user starts with 1,000 chips, and the offer adds 10,000,000.
    EXPECT_EQ(10001000, UserModel::getInstance()->getUser()->getCoin());
    EXPECT_FALSE(model()->getHaveDailySpecialOffer());
    // With the id emptied the panel has no product left to order, which the direct call of its
    // button handler below relies on.
    EXPECT_TRUE(panel->getProductId().empty());
    EXPECT_FLOAT_EQ(428, store->getRowsContainer()->getContentSize().height);
    EXPECT_FLOAT_EQ(232, store->getItems()[0]->getPositionY());
    EXPECT_TRUE(store->isVisible());
    const std::vector<std::string> calls = testjvm::billing::takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("buyItem|daily_1|6060", calls.front());

    // A tap on the hidden panel's button after the offer is gone buys nothing.
    panel->buyCallbcak(nullptr);
    EXPECT_TRUE(testjvm::billing::takeCalls().empty());
}

TEST_F(StoreDialogTest, HeaderFollowsTheChipsAndTheRunningDiscount)
{
    // The discount began ten seconds ago and has an hour to go, so it is running when the dialogs
    // are built.
    model()->setDiscountData(DiscountData(serverNow() - 10, serverNow() + 3600, 50));
    model()->setFreeChipsMoreReward(true);
    buildLobbyDialogs();
    StoreDialog* store = lobbyStore();
    open(HALL_DIALOG_STORE);
    EXPECT_TRUE(store->getFreeChipsNewBadge()->isVisible());
    EXPECT_EQ("$1,000", store->getCoinNode()->getLabel()->getString());
    const engine::Rect rows = store->getRowsContainer()->getBoundingBox();
    const engine::Rect coin = store->getCoinNode()->getBoundingBox();
    EXPECT_FLOAT_EQ(rows.getMinX(), coin.getMinX()) << "a narrow counter starts at the rows' edge";
    EXPECT_FLOAT_EQ(rows.getMaxY() + store->getHeaderOffset() - 1.5f, coin.getMidY());

    UserModel::getInstance()->getUser()->setCoin(1234567890123);
    // The store is told about the new amount explicitly; the counter is measured again after this
    // call.
    store->changeUserCoinNum();
    const engine::Rect wide = store->getCoinNode()->getBoundingBox();
    // Makes sure the amount is long enough for the wide case; otherwise the check of the right
    // edge would test the wrong layout.
    ASSERT_GT(wide.size.width, StoreDialog::MAX_COIN_WIDTH);
    // A wide counter is held at its right edge and grows to the left, so it cannot run into the
    // countdown, which starts 170 from the rows' edge.
    EXPECT_FLOAT_EQ(rows.getMinX() + StoreDialog::MAX_COIN_WIDTH, wide.getMaxX()) << "a wide one ends 160 in";

    ExtraChipsCountdownNode* countdown = store->getCountdown();
    ASSERT_TRUE(countdown->isVisible());
    EXPECT_EQ("SPECIAL +50% IN", countdown->getTitleLabel()->getString());
    EXPECT_EQ("1h 0m 0s", countdown->getTimeLabel()->getString());
    EXPECT_FLOAT_EQ(rows.getMinX() + 170, countdown->getBoundingBox().getMinX());
    advance(3600);
    frame();
    EXPECT_FALSE(countdown->isVisible());
}

// Draws the store twice, full and then nearly empty, and compares pixels. This catches rows or a
// panel that report the right state but are drawn wrongly.
TEST_F(StoreDialogTest, RenderedStoreShowsThePanelAndOnlyTheFilledRows)
{
    setDailyOffer();
    addOffers();
    addPacks(7);
    model()->setNewGiftPackageEnable(true);
    model()->setDiscountData(DiscountData(serverNow() - 10, serverNow() + 7200, 50));
    buildLobbyDialogs();
    StoreDialog* store = lobbyStore();
    open(HALL_DIALOG_STORE);
    save("store_offer");
    const engine::Image withOffer = render();
    DailyOfferNode* panel = store->getDailyOfferNode();
    StoreItem* last = store->getItems()[7];
    // The left edge of the screen shows only the background.
    const engine::Vec2 bare(3, 3);
    EXPECT_TRUE(differs(withOffer, panel->getPriceButton(), bare));
    EXPECT_TRUE(differs(withOffer, last->getButton(), bare));
    EXPECT_TRUE(differs(withOffer, store->getItems()[0]->getButton(), bare));

    // No offer and two packs: the panel's place and the last row show the background.
    const engine::Vec2 panelCentre = panel->convertToWorldSpace(
        engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    // Both centres are turned into world positions before the refresh hides the panel and changes
    // the layout, so the two pictures are compared at the same points.
    const engine::Vec2 lastCentre = last->convertToWorldSpace(
        engine::Vec2(last->getContentSize().width / 2, last->getContentSize().height / 2));
    model()->setHaveDailySpecialOffer(false);
    model()->clearProductItemDatas();
    // Clearing the model removed every product, so the monthly and gift products have to be added
    // again next to the two packs.
    addOffers();
    addPacks(2);
    // This refresh takes the panel away, and the next one fills the rows anew.
    StoreManager::getInstance()->refreshSpecialOfferData();
    StoreManager::getInstance()->refreshNewGiftAndNormalData();
    frame();
    save("store_plain");
    const engine::Image plain = render();
    auto pixel = [](const engine::Image& image, const engine::Vec2& at) {
        // World positions count upwards from the bottom and picture rows downwards from the top,
        // so y is turned over: 100 becomes row 514.
        return image.getPixel(int(at.x), int(614 - at.y));
    };
    const engine::Color4B before = pixel(withOffer, panelCentre);
    const engine::Color4B after = pixel(plain, panelCentre);
    EXPECT_FALSE(before.r == after.r && before.g == after.g && before.b == after.b) << "the panel is gone";
    // The gift is still enabled, so row 3 holds pack_2, the last row that is filled.
    EXPECT_TRUE(differs(plain, store->getItems()[3]->getButton(), bare));
    const engine::Color4B hidden = pixel(plain, lastCentre);
    const engine::Color4B shown = pixel(withOffer, lastCentre);
    EXPECT_FALSE(hidden.r == shown.r && hidden.g == shown.g && hidden.b == shown.b) << "row 7 hidden";
}

TEST_F(StoreDialogTest, FooterPutsTheContactTextFirstInChinese)
{
    buildLobbyDialogs();
    const StoreDialog* english = lobbyStore();
    EXPECT_LT(english->getContactButton()->getBoundingBox().getMinX(),
              english->getContactLabel()->getBoundingBox().getMinX());
    // The footer starts 26 in from the left edge of the rows. Both languages share this start, and
    // only the order of button and text changes.
    const float left = english->getRowsContainer()->getBoundingBox().getMinX() + 26;
    EXPECT_FLOAT_EQ(left, english->getContactButton()->getBoundingBox().getMinX());

    engine::Application::setCurrentLanguageCode("zh");
    StoreDialog* chinese = StoreDialog::create();
    // The language matters while the dialog is being created, so it is set back right afterwards.
    // This comes before the assertion, which would leave the test on failure and keep "zh" for the
    // tests that follow.
    engine::Application::setCurrentLanguageCode("en");
    ASSERT_NE(chinese, nullptr);
    EXPECT_FLOAT_EQ(left, chinese->getContactLabel()->getBoundingBox().getMinX());
    EXPECT_FLOAT_EQ(chinese->getContactLabel()->getBoundingBox().getMaxX() + 5,
                    chinese->getContactButton()->getBoundingBox().getMinX());
}

} // namespace
} // namespace storeview
