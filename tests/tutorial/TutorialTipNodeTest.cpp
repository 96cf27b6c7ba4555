// The lesson's speech bubble and its pointing arrow on a stepped clock: each step's text, width,
// buttons and bubble size, the delayed and pulsing Next button, and the arrow's bounce.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/ToolkitFixture.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "model/GameModel.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "tutorial/ArrowNode.h"
#include "tutorial/TutorialTipNode.h"

namespace {

using engine::Vec2;

// One bubble is built per test with a press counter as its callback, then moved from step to step
// by setTipString, and its label, mascot, buttons and size are read back. Checks on timing go
// through run, which advances the clock and also watches the Next button's scale, so a pulse is
// noticed even if it has ended by the last frame. The finished-lesson flag lives in a singleton
// and alters the greeting, so it is cleared both before and after each test. The last test needs
// only the scene and gives the arrow its own short timeline.
class TutorialTipNodeTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        GameModel::getInstance()->setFinishPineappleTutorial(false);
        tip = TutorialTipNode::createTutorialTipNode([this](engine::Ref*) { ++presses; });
        ASSERT_NE(tip, nullptr);
        scene->addChild(tip);
    }
    void TearDown() override
    {
        // One test sets this flag, and the model survives it, so it is cleared for whichever test
        // runs next.
        GameModel::getInstance()->setFinishPineappleTutorial(false);
        ToolkitFixture::TearDown();
    }
    // Runs the clock on for that many seconds, reporting the Next button's largest scale on the way.
    float run(float seconds)
    {
        float largest = 0;
        // Time moves in whole steps of 0.05 s, and float rounding may add one more, so the checks
        // leave at least 0.1 s around a delay.
        for (float t = 0; t < seconds; t += kStep) {
            frames(1, kStep);
            largest = std::max(largest, tip->getNextButton()->getScale());
        }
        return largest;
    }
    static std::string text(R::string::name id) { return RUtils::getInstance()->getString(id); }

    static constexpr float kStep = 0.05f;
    TutorialTipNode* tip = nullptr;
    int presses = 0;
};

TEST_F(TutorialTipNodeTest, EachStepSetsItsTextWidthButtonsAndBubble)
{
    // One row per step: the text and its wrapping width, the mascot's scale and its offset from
    // the bubble's corner, and which buttons show as soon as the step is set. A step can keep room
    // for a button that is still hidden, as step 15 does, because its Next button appears later.
    struct Case {
        int step;
        R::string::name text;
        float width;
        float scale;
        Vec2 offset;
        bool next;
        bool ok;
        float room; // the height kept for a button
    };
    // Run in this order on one bubble: some steps keep what the one before them set.
    const Case cases[] = {
        {0, R::string::tutorial_welcome, 370, 0.67f, {18, -7}, true, false, 48},
        {3, R::string::tutorial_foul, 650, 0.67f, {18, -7}, true, false, 48},
        {4, R::string::tutorial_row_scoring, 570, 0.57f, {15, -5}, true, false, 48},
        {7, R::string::tutorial_first_turn, 180, 0.35f, {8, 0}, false, false, 0},
        {8, R::string::tutorial_second_turn, 280, 0.4f, {8, 0}, false, false, 0},
        {11, R::string::tutorial_last_turn, 280, 0.4f, {8, 0}, false, false, 0},
        {12, R::string::tutorial_bottom_wins, 350, 0.67f, {18, -7}, true, false, 48},
        {15, R::string::tutorial_total_points, 450, 0.67f, {18, -7}, false, false, 48},
        {17, R::string::tutorial_detail_button, 280, 0.4f, {8, 0}, false, false, 0},
        {20, R::string::tutorial_detail_button, 280, 0.67f, {18, -7}, false, false, 0},
        {23, R::string::tutorial_learned_pineapple, 400, 0.67f, {18, -7}, false, true, 48},
        {30, R::string::tutorial_fantasy_hello, 400, 0.67f, {18, -7}, true, false, 48},
        {31, R::string::tutorial_fantasy_deal, 400, 0.45f, {18, -7}, true, false, 48},
        {34, R::string::tutorial_fantasy_deal, 400, 0.67f, {18, -7}, true, false, 48},
        {36, R::string::tutorial_fantasy_learned, 400, 0.5f, {18, -7}, false, true, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Buttons are checked with no frame run in between, so a delayed Next button counts as
        // hidden here.
        tip->setTipString(c.step);
        engine::Label* label = tip->getLabel();
        EXPECT_EQ(label->getString(), text(c.text));
        EXPECT_FLOAT_EQ(label->getDimensions().width, c.width);
        // The mascot is mirrored by a negative horizontal scale, so the width sum below uses the
        // plain positive scale.
        EXPECT_FLOAT_EQ(tip->getMascot()->getScaleX(), -c.scale);
        EXPECT_FLOAT_EQ(tip->getMascot()->getScaleY(), c.scale);
        EXPECT_EQ(tip->getMascotOffset(), c.offset);
        EXPECT_EQ(tip->getNextButton()->isVisible(), c.next);
        EXPECT_EQ(tip->getOkButton()->isVisible(), c.ok);
        const engine::Size bubble = tip->getBubble()->getPreferredSize();
        EXPECT_FLOAT_EQ(bubble.width, label->getContentSize().width + 9 + tip->getMascot()->getContentSize().width * c.scale);
        // For a label 100 high this gives 170 with a button's room of 48, and 122 without.
        EXPECT_FLOAT_EQ(bubble.height, label->getContentSize().height + 22 + c.room);
        // The node takes the bubble's size, so whoever places the tip can work from its content
        // size; the mascot's overhang is not part of it.
        EXPECT_EQ(tip->getContentSize(), bubble);
        // The mascot stands on the bubble's bottom-right corner by its offset.
        const engine::Rect mascot = tip->getMascot()->getBoundingBox();
        const engine::Rect frame = tip->getBubble()->getBoundingBox();
        // An offset of (18, -7) puts the mascot's right edge 18 beyond the bubble's and its feet 7
        // below the bubble's bottom.
        EXPECT_NEAR(mascot.getMaxX(), frame.getMaxX() + c.offset.x, 0.01);
        EXPECT_NEAR(mascot.getMinY(), frame.getMinY() + c.offset.y, 0.01);
    }
}

TEST_F(TutorialTipNodeTest, ARepeatGreetsAUserWhoFinishedThePineappleLesson)
{
    // The flag changes after the bubble was created, so the greeting has to be chosen when the
    // step is set.
    GameModel::getInstance()->setFinishPineappleTutorial(true);
    tip->setTipString(0);
    EXPECT_EQ(tip->getLabel()->getString(), text(R::string::tutorial_hello));
}

TEST_F(TutorialTipNodeTest, NextPulsesTenSecondsAfterShowingOrLaterWhenTheStepDelaysIt)
{
    tip->setTipString(1);
    // A scale of exactly 1 throughout means no pulse has begun by 9.9 s; by 12.5 s it has passed
    // 1.1.
    EXPECT_FLOAT_EQ(run(9.9f), 1.0f);
    EXPECT_GT(run(2.6f), 1.1f);

    tip->setTipString(12);
    EXPECT_TRUE(tip->getNextButton()->isVisible());
    // Setting a new step in the middle of a pulse puts the button back to its normal scale at once
    // and starts the wait afresh.
    EXPECT_FLOAT_EQ(tip->getNextButton()->getScale(), 1.0f);
    // This step shows Next immediately but waits longer to pulse: still at rest after 13.2 s,
    // pulsing by 15.9 s.
    EXPECT_FLOAT_EQ(run(13.2f), 1.0f);
    EXPECT_GT(run(2.7f), 1.1f);
}

TEST_F(TutorialTipNodeTest, DelayedNextAppearsAfterItsDelayAndItsPressReachesTheDriver)
{
    tip->setTipString(15);
    EXPECT_FALSE(tip->getNextButton()->isVisible());
    // The button is still hidden at 2.2 s and there by 2.4 s, so the delay lies between the two.
    run(2.2f);
    EXPECT_FALSE(tip->getNextButton()->isVisible());
    run(0.2f);
    EXPECT_TRUE(tip->getNextButton()->isVisible());

    // The button is showing from the step before, so this also checks that a new step hides it
    // again; its own delay ends between 4.0 and 4.2 s.
    tip->setTipString(21);
    EXPECT_FALSE(tip->getNextButton()->isVisible());
    run(4.0f);
    EXPECT_FALSE(tip->getNextButton()->isVisible());
    run(0.2f);
    EXPECT_TRUE(tip->getNextButton()->isVisible());

    const engine::Rect box = tip->getNextButton()->getBoundingBox();
    // The bounding box is in the parent's coordinates, so its middle is converted through the
    // parent to get the screen point to tap.
    tap(tip->getNextButton()->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())));
    EXPECT_EQ(presses, 1);
}

TEST_F(TutorialTipNodeTest, ArrowBouncesAndRestartsFromTheCentre)
{
    ArrowNode* arrow = ArrowNode::create();
    ASSERT_NE(arrow, nullptr);
    scene->addChild(arrow);
    const engine::Size size = arrow->getContentSize();
    EXPECT_EQ(arrow->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const Vec2 centre(size.width / 2, size.height / 2);
    // The sprite moves inside the arrow node, so the bounce leaves the node's own position alone
    // for the caller to set.
    EXPECT_EQ(arrow->getSprite()->getPosition(), centre);

    arrow->show();
    EXPECT_TRUE(arrow->isVisible());
    frames(1, 0.15f);
    // The bounce goes 20 down in 0.3 s and back up in another 0.3 s, so half of the way down is
    // 10.
    EXPECT_NEAR(arrow->getSprite()->getPositionY(), centre.y - 10, 0.01);
    arrow->hide();
    EXPECT_FALSE(arrow->isVisible());
    // Time passes while the arrow is hidden and the sprite stays put, so hiding stops the bounce
    // as well as the drawing.
    frames(1, 0.1f);
    EXPECT_NEAR(arrow->getSprite()->getPositionY(), centre.y - 10, 0.01);

    arrow->show();
    // Showing again starts from the centre instead of resuming 10 below it.
    EXPECT_EQ(arrow->getSprite()->getPosition(), centre);
    frames(1, 0.3f);
    EXPECT_NEAR(arrow->getSprite()->getPositionY(), centre.y - 20, 0.01);
    frames(1, 0.3f);
    EXPECT_NEAR(arrow->getSprite()->getPositionY(), centre.y, 0.01);
}

} // namespace
