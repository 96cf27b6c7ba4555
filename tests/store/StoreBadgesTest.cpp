// The store's digit texts, badges and the header countdown.
#include "store/StoreViewFixture.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "store/ExtraChipsCountdownNode.h"
#include "store/ExtraCoinNode.h"
#include "store/ExtraRatioNode.h"
#include "store/DailyOfferCoinNode.h"
#include "store/DailyOfferNode.h"
#include "store/StoreItem.h"
#include "utils/VespraUtil.h"

#include <gtest/gtest.h>

namespace storeview {
namespace {

// One amount and the pieces it should split into: the digits before the point with their "?="
// prefix, whether the point is shown, and the tenth with the unit sign. In the table ":" stands
// after thousands, ";" after millions and "<" after billions.
struct ExtraCase {
    int64_t chips;
    const char* whole;
    bool point;
    const char* fraction;
};

class ExtraChipsTextTest : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(ExtraChipsTextTest, TenthComesFromTheRemainder)
{
    const ExtraCase& c = GetParam();
    // The unit is divided out first and the tenth is taken from what remains: 2300 gives 2 with
    // 300 left, and 300 / 100 is the 3 in "3:".
    const ExtraCoinNode::Texts texts = ExtraCoinNode::getTexts(c.chips);
    EXPECT_EQ(c.whole, texts.whole) << c.chips;
    EXPECT_EQ(c.point, texts.point) << c.chips;
    EXPECT_EQ(c.fraction, texts.fraction) << c.chips;
}

// The rows sit on the edges. 999 has no unit, so its fraction is empty, while 1000 and 20000 drop
// the point and a zero tenth but keep the unit sign. 999999 stays "999" and "9:" because nothing
// rounds up, and amounts past a billion keep that unit however many digits they need.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ExtraChipsTextTest,
    ::testing::Values(ExtraCase{500, "?=500", false, ""}, ExtraCase{999, "?=999", false, ""},
                      ExtraCase{1000, "?=1", false, ":"}, ExtraCase{1500, "?=1", true, "5:"},
                      // A double fraction makes these 2.2K and 1.9M.
                      ExtraCase{2300, "?=2", true, "3:"}, ExtraCase{1900000, "?=1", true, "9;"},
                      ExtraCase{20000, "?=20", false, ":"}, ExtraCase{2250000, "?=2", true, "2;"},
                      ExtraCase{999999, "?=999", true, "9:"},
                      // A float quotient rounds this to 2 and its tenth to 10.
                      ExtraCase{1999999999, "?=1", true, "9<"},
                      ExtraCase{2500000000000, "?=2500", false, "<"}));

// Unlike the extra chips texts, these have no tenth: 1,500,000 and 1,999,999 both become "=1;".
TEST(StoreTextTest, ChipsDigitsAreTruncatedToTheirUnit)
{
    const std::pair<int64_t, const char*> cases[] = {
        {0, "=0"},           {250, "=250"},   {999, "=999"},          {250000, "=250:"},
        {1500000, "=1;"},    {1999999, "=1;"}, {3000000, "=3;"},      {2500000000000, "=2500<"},
    };
    for (const auto& [chips, text] : cases) {
        EXPECT_EQ(text, StoreItem::getCoinStr(chips)) << chips;
    }
}

// Amounts are in cents, and the cents part is padded to two digits, so 5 gives "$0.05" and not
// "$0.5". The old price has the same digits, with ":" in the place of "$" and ";" in the place of
// the point.
TEST(StoreTextTest, PricesAndOldPrices)
{
    EXPECT_EQ("$10.05", VespraUtil::getPriceStr(1005));
    EXPECT_EQ("$10.00", VespraUtil::getPriceStr(1000));
    EXPECT_EQ("$0.05", VespraUtil::getPriceStr(5));
    EXPECT_EQ(":9;99", DailyOfferNode::getOpriceStr(999));
    EXPECT_EQ(":10;00", DailyOfferNode::getOpriceStr(1000));
    EXPECT_EQ(":19;99", DailyOfferNode::getOpriceStr(1999));
    EXPECT_EQ(":0;05", DailyOfferNode::getOpriceStr(5));
}

TEST(StoreTextTest, IconsByPackIndex)
{
    EXPECT_EQ("image/en/store/chips_0.png", StoreItem::getIconPath(0));
    EXPECT_EQ("image/en/store/chips_6.png", StoreItem::getIconPath(6));
    // Indexes 0 to 6 have their own picture; one past either end falls back to the first.
    EXPECT_EQ("image/en/store/chips_0.png", StoreItem::getIconPath(7));
    EXPECT_EQ("image/en/store/chips_0.png", StoreItem::getIconPath(-1));
}

using StoreBadgesTest = StoreViewTest;

TEST_F(StoreBadgesTest, ExtraAmountNodeHidesForNothingAndTrimsItsWidth)
{
    ExtraCoinNode* node = ExtraCoinNode::create();
    ASSERT_NE(node, nullptr);
    // Shown by hand first, so that the hidden state below can come from setExtraCoin(0) alone.
    node->setVisible(true);
    node->setExtraCoin(0);
    EXPECT_FALSE(node->isVisible());
    node->setVisible(true);
    node->setExtraCoin(1500);
    EXPECT_EQ("?=1", node->getWholeLabel()->getString());
    EXPECT_EQ("5:", node->getFractionLabel()->getString());
    ASSERT_TRUE(node->getPoint()->isVisible());
    const float parts = node->getWholeLabel()->getContentSize().width + node->getPoint()->getContentSize().width +
                        node->getFractionLabel()->getContentSize().width;
    // The node is narrower than its parts: their summed width is scaled by 0.75 and then cut by
    // 10. Parts of 80 in total would give 50.
    EXPECT_FLOAT_EQ(parts * 0.75f - 10, node->getContentSize().width);
    node->setExtraCoin(20000);
    EXPECT_FALSE(node->getPoint()->isVisible());
    // 20000 has no tenth, so the hidden point no longer counts towards the width and the cut is 5
    // instead of 10. Using the same node again shows that nothing is left over from 1500.
    EXPECT_FLOAT_EQ((node->getWholeLabel()->getContentSize().width + node->getFractionLabel()->getContentSize().width) *
                            0.75f -
                        5,
                    node->getContentSize().width);
}

TEST_F(StoreBadgesTest, RatioBadgeKeepsItsPictureForOtherPercents)
{
    ExtraRatioNode* badge = ExtraRatioNode::create();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    badge->setExtraData(50);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ("+50%", badge->getPercentLabel()->getString());
    // Kept for comparing identity; the pointer is not followed.
    const engine::Texture2D* fifty = badge->getBadge()->getTexture().get();
    badge->setExtraData(30);
    EXPECT_EQ("+30%", badge->getPercentLabel()->getString());
    EXPECT_EQ(fifty, badge->getBadge()->getTexture().get()) << "30 has no picture of its own";
    badge->setExtraData(200);
    EXPECT_NE(fifty, badge->getBadge()->getTexture().get());
    badge->setExtraData(0);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(StoreBadgesTest, SpecialChipsAreGroupsOfThreeWithCommasOverTheJoins)
{
    DailyOfferCoinNode* chips = DailyOfferCoinNode::create();
    ASSERT_NE(chips, nullptr);
    // The first group carries the "=" and is not padded, while later groups keep their zeros, as
    // in "=1", "000", "000".
    const std::pair<int64_t, std::vector<std::string>> cases[] = {
        {1234567, {"=1", "234", "567"}}, {1000000, {"=1", "000", "000"}}, {999, {"=999"}}, {0, {"=0"}}};
    for (const auto& [amount, groups] : cases) {
        // One node serves all the amounts, so each call has to drop the previous labels and
        // commas: 1234567 needs five children, 999 just one.
        chips->setCoinNum(amount);
        std::vector<std::string> shown;
        float width = 0;
        for (const engine::Label* group : chips->getGroups()) {
            shown.push_back(group->getString());
            width += group->getContentSize().width;
        }
        EXPECT_EQ(groups, shown) << amount;
        ASSERT_EQ(groups.size() - 1, chips->getCommas().size()) << amount;
        EXPECT_EQ(groups.size() + chips->getCommas().size(), chips->getChildrenCount()) << "old children removed";
        // A comma adds its width less 12 to the total, because it overlaps the digits beside it.
        for (const engine::Sprite* comma : chips->getCommas()) {
            width += comma->getContentSize().width - 12;
        }
        EXPECT_FLOAT_EQ(width, chips->getContentSize().width) << amount;
    }
    // The loop ended with 0, which has one group and no comma, so a longer amount is set before
    // the second group and the first comma are read.
    chips->setCoinNum(1234567);
    const engine::Label* first = chips->getGroups()[0];
    const engine::Sprite* comma = chips->getCommas()[0];
    EXPECT_FLOAT_EQ(first->getBoundingBox().getMaxX() - 6, comma->getBoundingBox().getMinX());
    EXPECT_FLOAT_EQ(first->getBoundingBox().getMaxX(), chips->getGroups()[1]->getBoundingBox().getMinX());
}

TEST_F(StoreBadgesTest, DiscountCountdownCountsDownAndHidesAtZero)
{
    ExtraChipsCountdownNode* countdown = ExtraChipsCountdownNode::create();
    ASSERT_NE(countdown, nullptr);
    scene->addChild(countdown);
    // The second argument is the end as a server time, not a duration. A zero percent hides the
    // node even with an hour left, and an end that equals the present time counts as over.
    countdown->setExtraChipsDate(0, serverNow() + 3600);
    EXPECT_FALSE(countdown->isVisible()) << "0 percent";
    countdown->setExtraChipsDate(50, serverNow());
    EXPECT_FALSE(countdown->isVisible()) << "already over";

    countdown->setExtraChipsDate(50, serverNow() + 3600);
    ASSERT_TRUE(countdown->isVisible());
    EXPECT_EQ("SPECIAL +50% IN", countdown->getTitleLabel()->getString());
    frame();
    // Units above the largest one in use are left out, but zeros below it stay.
    EXPECT_EQ("1h 0m 0s", countdown->getTimeLabel()->getString());
    EXPECT_FLOAT_EQ(countdown->getTitleLabel()->getContentSize().width + 5 +
                        countdown->getTimeLabel()->getContentSize().width,
                    countdown->getContentSize().width);
    // The steps add up to the full 3600 seconds: 3541 leaves 59, 58 more leaves 1, and the last
    // second reaches zero.
    advance(3600 - 59);
    frame();
    EXPECT_EQ("59s", countdown->getTimeLabel()->getString());
    advance(58);
    frame();
    EXPECT_EQ("1s", countdown->getTimeLabel()->getString());
    EXPECT_TRUE(countdown->isVisible());
    advance(1);
    frame();
    EXPECT_FALSE(countdown->isVisible());
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. It also shows that a node which has run
    // out can be given a new date.
    countdown->setExtraChipsDate(20, serverNow() + 90061);
    frame();
    EXPECT_EQ("1d 1h 1m 1s", countdown->getTimeLabel()->getString());
}

TEST_F(StoreBadgesTest, ThirtyMinuteModeNeedsTheRunningOfferAndItsPacks)
{
    StoreModel* store = StoreModel::getInstance();
    ExtraChipsCountdownNode* countdown = ExtraChipsCountdownNode::create();
    ASSERT_NE(countdown, nullptr);
    scene->addChild(countdown);
    countdown->setExtraChipsDate(20, serverNow() + 600);
    // The client flag alone does not switch the mode; without a pack of the thirty-minute type the
    // node stays on its 600 second discount.
    store->setClientShow30MinOffer(true);
    countdown->set30MinOffer();
    EXPECT_FALSE(countdown->isThirtyMinuteMode()) << "no type 3 pack";
    director->mainLoop(1.0f / 60);
    EXPECT_EQ("10m 0s", countdown->getTimeLabel()->getString()) << "the discount keeps counting";

    store->addProductItem(new ProductItemData("min_1", 499, 100000, 100000, PRODUCT_TYPE_30_MIN_OFFER, 0));
    // 1800 differs from the discount's 600, so the time text tells which source is in use.
    store->set30MinOfferLeftTime(1800);
    countdown->set30MinOffer();
    EXPECT_TRUE(countdown->isThirtyMinuteMode());
    EXPECT_EQ("SPECIAL +100% IN", countdown->getTitleLabel()->getString());
    director->mainLoop(1.0f / 60);
    EXPECT_EQ("30m 0s", countdown->getTimeLabel()->getString()) << "the model's offer time, not the discount's";
    // The discount still has time left here, yet the node hides: in this mode it does not fall
    // back to the discount.
    store->set30MinOfferLeftTime(0);
    director->mainLoop(1.0f / 60);
    EXPECT_FALSE(countdown->isVisible());
}

} // namespace
} // namespace storeview
