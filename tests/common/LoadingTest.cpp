/*
 * Checks three loading indicators: one that steps through pictures, one that spins, and one with a
 * text that also blocks touches. All start invisible, appear with startLoading() and vanish with
 * stopLoading(), so the tests call these in turn and run frames between them. The expected picture
 * or angle follows from the time run since the start.
 */
#include <gtest/gtest.h>

#include "common/BaseButton.h"
#include "common/BaseStakeLoading.h"
#include "common/LoadingNode.h"
#include "common/LoadingTextNode.h"
#include "common/ToolkitFixture.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Size;
using engine::Vec2;
namespace login = TextureConstants::image::en::loginscene;
namespace hall = TextureConstants::image::en::hallscene;

class LoadingTest : public toolkit::ToolkitFixture {};

// Returns the index of the visible frame, or -1 when none is. A second visible frame is reported
// as a failure, but the scan goes on and returns the later one.
int shownFrame(const BaseStakeLoading* loading) {
    int shown = -1;
    for (int i = 0; i < BaseStakeLoading::FRAME_COUNT; ++i) {
        if (loading->getFrame(i)->isVisible()) {
            EXPECT_EQ(shown, -1) << "two frames shown";
            shown = i;
        }
    }
    return shown;
}

TEST_F(LoadingTest, StakeFramesCycleEveryThreeTenths) {
    BaseStakeLoading* loading = BaseStakeLoading::create();
    scene->addChild(loading);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(shownFrame(loading), -1);

    loading->startLoading();
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(shownFrame(loading), 0);
    // 0.1 s frames keep clear of the 0.3 s edges.
    const int expected[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 0};
    // The time after a step is (step + 1) * 0.1 s, and a picture lasts 0.3 s. Step 2 reaches 0.3 s
    // and shows picture 1; step 17 reaches 1.8 s, six pictures on, and is back at 0.
    for (int step = 0; step < 18; ++step) {
        frames(1, 0.1f);
        EXPECT_EQ(shownFrame(loading), expected[step]) << "after " << (step + 1) * 0.1f << " s";
    }
    loading->startLoading();
    EXPECT_EQ(shownFrame(loading), 0);
    frames(2, 0.1f);
    EXPECT_EQ(shownFrame(loading), 0);

    loading->stopLoading();
    EXPECT_FALSE(loading->isVisible());
    frames(5, 0.1f);
    // Stopping must end the action too, not just hide the node, or it would keep running unseen.
    EXPECT_EQ(loading->getNumberOfRunningActions(), 0u);
}

TEST_F(LoadingTest, SpinnerStopsWhereItIsAndRestartsFromZero) {
    LoadingNode* alone = LoadingNode::create(hall::LOADING, "");
    EXPECT_EQ(alone->getChildrenCount(), 1u);
    LoadingNode* loading = LoadingNode::create(hall::LOADING, hall::LOADING_BG);
    ASSERT_EQ(loading->getChildrenCount(), 2u);
    // The spinner has to be the last child, after the background.
    EXPECT_EQ(loading->getChildren().back(), loading->getSpinner());
    EXPECT_EQ(loading->getAnchorPoint(), Vec2(0.5f, 0.5f));
    scene->addChild(loading);
    EXPECT_FALSE(loading->isVisible());

    loading->startLoading();
    EXPECT_TRUE(loading->isVisible());
    frames(21);  // 0.35 s: half a turn
    const float angle = loading->getSpinner()->getRotation();
    // Half a turn in 0.35 s means about 8.6 degrees a frame, so the tolerance of 10 allows for one
    // frame more or less.
    EXPECT_NEAR(angle, 180, 10);
    loading->stopLoading();
    EXPECT_FALSE(loading->isVisible());
    frames(10);
    // Ten more frames would have turned a running spinner by about 86 degrees.
    EXPECT_FLOAT_EQ(loading->getSpinner()->getRotation(), angle);
    loading->startLoading();
    // Checked before a frame runs, so the reset to 0 has to happen inside startLoading().
    EXPECT_FLOAT_EQ(loading->getSpinner()->getRotation(), 0);
}

TEST_F(LoadingTest, ShownTextLoadingTakesTheTouchesOnItsArea) {
    int beneath = 0;
    engine::Menu* menu = VespraUtil::createMenu();
    BaseButton* button = BaseButton::create([&](engine::Ref*) { ++beneath; }, Size(1024, 614));
    button->setPosition(Vec2(512, 307));
    menu->addChild(button);
    scene->addChild(menu);

    // The extra parent allows the node to be hidden from above while its own visible flag stays
    // set.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    LoadingTextNode* loading = LoadingTextNode::create(
        login::LOADING, login::LOADING_HEART, LabelData("Loading...", TextureConstants::fonts::SWISSB, 40, -1), 0.7f,
        Size(400, 300));
    loading->setPosition(Vec2(512, 307));
    holder->addChild(loading);
    EXPECT_EQ(loading->getContentSize(), Size(400, 300));
    EXPECT_FALSE(loading->isVisible());

    tap(Vec2(512, 307));
    // Not started yet, the node lets the touch through to the button beneath.
    EXPECT_EQ(beneath, 1);
    loading->startLoading();
    EXPECT_TRUE(loading->getLoading()->isVisible());
    tap(Vec2(512, 307));
    EXPECT_EQ(beneath, 1);
    tap(Vec2(100, 100));  // outside its area
    EXPECT_EQ(beneath, 2);
    // The loading is still running, but a hidden parent makes it unseen, so it must stop taking
    // touches.
    holder->setVisible(false);
    tap(Vec2(512, 307));
    EXPECT_EQ(beneath, 3);
    // Shown again before the stop, so the last tap tests stopLoading() and not the hidden parent.
    holder->setVisible(true);
    loading->stopLoading();
    tap(Vec2(512, 307));
    EXPECT_EQ(beneath, 4);
}

TEST_F(LoadingTest, TextLoadingWithoutASizeTakesTheSpinnersSize) {
    // A size of zero asks for the fallback: the node takes over the content size of its spinner.
    LoadingTextNode* loading = LoadingTextNode::create(login::LOADING, login::LOADING_HEART,
                                                       LabelData("Loading...", TextureConstants::fonts::SWISSB, 40, -1),
                                                       0.7f, Size(0, 0));
    EXPECT_EQ(loading->getContentSize(), loading->getLoading()->getContentSize());
    // The text sits below the spinner, 10 to the right of its centre line.
    const engine::Rect spinner = loading->getLoading()->getBoundingBox();
    const engine::Rect label = loading->getLabel()->getBoundingBox();
    // The label's top edge meets the spinner's bottom edge with no gap.
    EXPECT_FLOAT_EQ(label.getMaxY(), spinner.getMinY());
    EXPECT_FLOAT_EQ(label.getMidX(), spinner.getMidX() + 10);
}

} // namespace
