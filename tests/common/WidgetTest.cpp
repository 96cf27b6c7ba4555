/*
 * Checks the small reusable widgets: chip amounts in picture glyphs, a coin with its label, a
 * framed avatar, a counter that runs towards its target and a progress bar. Layout cases use
 * pictures of known size, so the expected widths can be added up by hand. Counter cases set a
 * target, step the scene frame by frame, and compare the displayed value with the values the
 * callback recorded. Time passes for a counter just while it is in the running scene, so it has to
 * be added there before frames are stepped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/CoinNode.h"
#include "common/HeadIconNode.h"
#include "common/IconCharMapLabelNode.h"
#include "common/NumberChangableNode.h"
#include "common/ProgressBar.h"
#include "common/ToolkitFixture.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "net/DynamicImage.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"

namespace {

using engine::Size;
namespace account = TextureConstants::image::en::gamescene::account;

class WidgetTest : public toolkit::ToolkitFixture {};

// The glyphs after '9' in the character map stand for signs and units: '=' plus, '>' minus, ':'
// thousands, ';' millions, '<' billions. 1500 becomes "=1", the point and "5:". The one decimal is
// cut, not rounded, so 1999999999999 shows 1999.9 billions, and zero has no sign. INT64_MIN is
// included because its magnitude does not fit in an int64_t.
TEST_F(WidgetTest, ChipAmountGlyphs) {
    IconCharMapLabelNode* node = IconCharMapLabelNode::create(account::DETAIL_CHIPS, account::CHIPS_NUM_POINT,
                                                              account::CHIPS_NUM, 18, 22, 0, 1, '0', 0, 1);
    ASSERT_NE(node, nullptr);
    struct Case {
        int64_t chips;
        const char* whole;
        bool point;
        const char* rest;
    };
    const Case cases[] = {
        {1500, "=1", true, "5:"},          {2000000, "=2", false, ";"}, {-2500000000, ">2", true, "5<"},
        {999, "=999", false, ""},          {0, "0", false, ""},          {1999999999999, "=1999", true, "9<"},
        {INT64_MIN, ">9223372036", true, "8<"},
    };
    for (const Case& c : cases) {
        node->setChipNum(c.chips);
        EXPECT_EQ(node->getWholeLabel()->getString(), c.whole) << c.chips;
        EXPECT_EQ(node->getPoint()->isVisible(), c.point) << c.chips;
        EXPECT_EQ(node->getRestLabel()->getString(), c.rest) << c.chips;
    }
}

TEST_F(WidgetTest, ChipAmountSizeCountsThePointOnlyWhenShown) {
    const std::string icon = picture("widget_icon_40x30.png", 40, 30);
    const std::string point = picture("widget_point_8.png", 8, 10);
    IconCharMapLabelNode* node =
        IconCharMapLabelNode::create(icon, point, account::CHIPS_NUM, 18, 22, 0, 1, '0', 0, 1);
    node->setChipNum(2000000);  // "=2" and ";": 36 and 18 wide
    // 40 for the icon plus 36 and 18 makes 94; the hidden point adds nothing. The height is the
    // icon's 30, as the digits are just 22 high.
    EXPECT_EQ(node->getContentSize(), Size(94, 30));
    node->setChipNum(1500);     // "=1" and "5:" with the point: 36, 36 and 8 - 4
    EXPECT_EQ(node->getContentSize(), Size(116, 30));
}

TEST_F(WidgetTest, CoinNodeSize) {
    const std::string icon = picture("widget_coin_30.png", 30, 30);
    CoinNode* coin = CoinNode::create(icon, LabelData("12,345", TextureConstants::fonts::SWISSB, 22, -1), 2, 1, 0.9f);
    ASSERT_NE(coin, nullptr);
    const float label = coin->getLabel()->getContentSize().width;
    // The 30-pixel icon at scale 0.9 takes 27, then comes a gap of 2, so the label starts at 29.
    EXPECT_FLOAT_EQ(coin->getContentSize().width, 27 + 2 + label);
    EXPECT_FLOAT_EQ(coin->getContentSize().height, 27);
    EXPECT_EQ(coin->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(coin->getLabel()->getBoundingBox().getMinX(), 29);

    // A new text must update the node's width at once, without a frame in between.
    coin->setString("1");
    EXPECT_FLOAT_EQ(coin->getContentSize().width, 29 + coin->getLabel()->getContentSize().width);
}

TEST_F(WidgetTest, HeadIconFrameIsSixLarger) {
    HeadIconNode* head = HeadIconNode::create(60);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getContentSize(), Size(66, 66));
    DynamicImage* avatar = head->getHeadIconPoint();
    ASSERT_NE(avatar, nullptr);
    // A 112-pixel avatar picture shown 60 wide, centred on the node.
    EXPECT_NEAR(avatar->getContentSize().width, 60, 0.01);
    // The avatar's own space is 60 wide, so its middle is (30, 30); in the 66-wide node that has
    // to fall on (33, 33), a margin of 3 on each side.
    const engine::Vec2 centre = avatar->convertToWorldSpace(engine::Vec2(30, 30));
    EXPECT_EQ(centre, head->convertToWorldSpace(engine::Vec2(33, 33)));
}

// Records the values passed to the change callback in order. The value arrives as an untyped
// pointer to an int64_t and is copied out during the call.
struct Counter {
    void onChange(void* value) { seen.push_back(*static_cast<int64_t*>(value)); }
    std::vector<int64_t> seen;
};

// Adds a counter already placed in the running scene, with its callback tied to the recorder.
class CounterTest : public WidgetTest {
protected:
    NumberChangableNode* runningCounter() {
        NumberChangableNode* counter = NumberChangableNode::create();
        counter->setUpdateLabelCallback(&counter_, &Counter::onChange);
        scene->addChild(counter);
        return counter;
    }
    // Frames until the counter reaches its target (at most `limit`).
    int framesToTarget(NumberChangableNode* counter, int limit = 1000) {
        int count = 0;
        // The target is tested before a frame is spent, so a counter already there gives 0. The
        // limit keeps a counter that never arrives from hanging the test.
        while (!counter->hasReachTargetValue() && count < limit) {
            frames(1);
            ++count;
        }
        return count;
    }
    Counter counter_;
};

TEST_F(CounterTest, CoversTheDistanceInAboutOneSecond) {
    NumberChangableNode* counter = runningCounter();
    counter->setValue(1000, true);
    // The value is the target and changes at once; the displayed value catches up frame by frame.
    // The step is 1000 / 60 cut to 16, so 62 frames reach 992 and the 63rd stops at 1000 instead
    // of overshooting to 1008.
    EXPECT_EQ(counter->getValue(), 1000);
    frames(1);
    EXPECT_EQ(counter->getDisplayValue(), 16);
    frames(61);
    EXPECT_EQ(counter->getDisplayValue(), 992);
    frames(1);
    EXPECT_EQ(counter->getDisplayValue(), 1000);
    EXPECT_EQ(counter_.seen.size(), 63u);
    frames(5);
    // No further callbacks once the target is reached.
    EXPECT_EQ(counter_.seen.size(), 63u);
}

TEST_F(CounterTest, FrameCountsBySpeedAndDistance) {
    struct Case {
        int64_t from, to;
        float rate;
        int frames;
    };
    // A distance of 30 still takes 60 frames, one unit every two frames on average. At double
    // speed the step is 33: 30 frames reach 990 and the 31st lands on 1000. Falling values and
    // negative ranges follow the same counts.
    const Case cases[] = {{0, 30, 1, 60}, {0, 1000, 2, 31}, {1000, 0, 1, 63}, {-20, -50, 1, 60}};
    for (const Case& c : cases) {
        NumberChangableNode* counter = runningCounter();
        // Jumps to the start without animation, so that the frames counted belong to the second
        // leg alone.
        counter->setValue(c.from, false);
        counter->setSpeedRate(c.rate);
        counter->setValue(c.to, true);
        EXPECT_EQ(framesToTarget(counter), c.frames) << c.from << "->" << c.to << " x" << c.rate;
        EXPECT_EQ(counter->getDisplayValue(), c.to);
    }
}

TEST_F(CounterTest, ClampsAndSkipsUnchangedValues) {
    NumberChangableNode* counter = runningCounter();
    counter->setMinValue(0);
    counter->setValue(-5, false);
    EXPECT_EQ(counter->getDisplayValue(), 0);
    // -5 is clamped to 0, which is already displayed, so no callback is due.
    EXPECT_TRUE(counter_.seen.empty());
    counter->setMaxValue(100);
    counter->setValue(500, false);
    EXPECT_EQ(counter->getDisplayValue(), 100);
    counter->setValue(100, true);
    frames(10);
    EXPECT_EQ(counter_.seen, std::vector<int64_t>{100});
    // From one end of int64 to the other without overflow (the step tops out at the int64 range).
    counter->setMinValue(INT64_MIN);
    counter->setMaxValue(INT64_MAX);
    counter->setValue(INT64_MIN, false);
    counter->setValue(INT64_MAX, true);
    // The distance is about 2^64 while the step is at most about 2^63 / 60, which makes roughly
    // 120 frames; 125 leaves a small margin.
    EXPECT_LE(framesToTarget(counter), 125);
    EXPECT_EQ(counter->getDisplayValue(), INT64_MAX);
}

TEST_F(CounterTest, MovesOnlyInTheRunningScene) {
    NumberChangableNode* counter = NumberChangableNode::create();
    counter->retain();  // kept across frames while outside the scene
    counter->setUpdateLabelCallback(&counter_, &Counter::onChange);
    counter->setValue(1000, true);
    frames(10);
    EXPECT_EQ(counter->getDisplayValue(), 0);
    scene->addChild(counter);
    frames(30);
    const int64_t halfway = counter->getDisplayValue();
    EXPECT_GT(halfway, 0);
    // Removal without cleanup lets the counter pick up its run when it is added again.
    counter->removeFromParentAndCleanup(false);
    frames(60);
    EXPECT_EQ(counter->getDisplayValue(), halfway);
    scene->addChild(counter);
    counter->release();
    // A full run needs 63 frames and 30 have passed, so 40 more are enough to finish.
    frames(40);
    EXPECT_EQ(counter->getDisplayValue(), 1000);
}

TEST_F(WidgetTest, ProgressBarGrowsFromTheLeft) {
    ProgressBar* bar = ProgressBar::create(TextureConstants::image::en::hallscene::SLIDER,
                                           TextureConstants::image::en::hallscene::SLIDER,
                                           LabelData("0/10", TextureConstants::fonts::SWISSB, 16, -1));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), 0);
    EXPECT_EQ(bar->getBar()->getType(), engine::ProgressTimer::Type::BAR);
    // The midpoint on the left edge together with a change rate along x alone makes the bar grow
    // to the right at full height.
    EXPECT_EQ(bar->getBar()->getMidpoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(bar->getBar()->getBarChangeRate(), engine::Vec2(1, 0));
    bar->setBarPercent(50);
    EXPECT_FLOAT_EQ(bar->getBar()->getPercentage(), 50);
    bar->setBarInfo("5/10");
    EXPECT_EQ(bar->getInfo()->getString(), "5/10");
    // The text must stay centred on the bar after it is replaced.
    EXPECT_FLOAT_EQ(bar->getInfo()->getBoundingBox().getMidX(), bar->getContentSize().width / 2);
}

} // namespace
