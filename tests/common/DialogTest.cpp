/*
 * Drives a small test dialog through its show and hide animations and checks the panel's place,
 * scale and opacity, the input blocker, the shade and the back key. PanelDialog turns one Pair
 * value into a show call and the opposite hide call, and counts finished animations and button
 * taps in plain integers. The tests put it into the running scene with addDialog() and then move
 * time on by running frames. Checks made directly after show() or hide(), with no frame in
 * between, pin down what must change at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "common/CloseOperatorLayer.h"
#include "common/ShadowSprite.h"
#include "common/ToolkitFixture.h"
#include "engine/KeyCode.h"
#include "engine/Menu.h"
#include "resources/TextureConstants.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

using engine::Size;
using engine::Vec2;

// A value names the direction of the show; the hide runs the opposite way, so MoveUp leaves
// through hideMoveDown().
enum class Pair { ZoomIn, MoveUp, MoveDown, MoveRight, MoveLeft };

// A dialog with a 400 x 300 panel in the middle and one button on it; shows and hides by one pair.
class PanelDialog : public BaseDialog {
public:
    static PanelDialog* create(Pair pair) {
        return engine::createWith(new PanelDialog(pair), [](PanelDialog& d) { return d.init(); });
    }
    bool init() override {
        if (!BaseDialog::init()) {
            return false;
        }
        setAnimationNode(Size(400, 300), Vec2(0.5f, 0.5f));
        button = BaseButton::create(nullptr, Size(100, 60));
        // The lambda holds a bare pointer to the dialog, so the button must not be tapped after
        // the dialog is gone.
        button->setCallback([this](engine::Ref*) { ++taps; });
        // The button needs a parent before layout() runs, because layoutParentCenter() places it
        // by the parent's size.
        addBtn(button);
        layout();
        return true;
    }
    void layout() override {
        BaseDialog::layout();
        LayoutUtil::layoutParentCenter(button);
    }
    // There is no guard here: a repeated show() reaches showShadow() and the pair's show call
    // again, and those have to leave a running animation alone.
    void show() override {
        showShadow();
        switch (pair_) {
        case Pair::ZoomIn: showZoomIn(); break;
        case Pair::MoveUp: showMoveUp(); break;
        case Pair::MoveDown: showMoveDown(); break;
        case Pair::MoveRight: showMoveRight(); break;
        case Pair::MoveLeft: showMoveLeft(); break;
        }
    }
    // Like show(), this passes a call on an invisible dialog straight through; the tests expect no
    // second finish from it.
    void hide() override {
        hideShadow();
        switch (pair_) {
        case Pair::ZoomIn: hideZoomOut(); break;
        case Pair::MoveUp: hideMoveDown(); break;
        case Pair::MoveDown: hideMoveUp(); break;
        case Pair::MoveRight: hideMoveLeft(); break;
        case Pair::MoveLeft: hideMoveRight(); break;
        }
    }
    // The base runs first, so a test that sees the new count also sees the state the base leaves
    // behind.
    void showFinished() override {
        BaseDialog::showFinished();
        ++shown;
    }
    void hideFinished() override {
        BaseDialog::hideFinished();
        ++hidden;
    }

    BaseButton* button = nullptr;
    int taps = 0;
    int shown = 0;
    int hidden = 0;

private:
    explicit PanelDialog(Pair pair) : pair_(pair) {}
    Pair pair_;
};

class DialogTest : public toolkit::ToolkitFixture {
protected:
    // Places the dialog at the middle of the 1024 x 614 window. Calls add up: a test that wants
    // one dialog at a time has to remove the previous one.
    PanelDialog* addDialog(Pair pair) {
        PanelDialog* dialog = PanelDialog::create(pair);
        dialog->setPosition(Vec2(512, 307));
        scene->addChild(dialog);
        return dialog;
    }
    // Frames covering an animation of this length, with one frame to spare.
    int framesFor(float seconds) const { return static_cast<int>(seconds * 60) + 2; }
    const Vec2 centre{512, 307};
};

TEST_F(DialogTest, ShowAndHideStatesOverEveryPair) {
    // The positions follow from the 400 x 300 panel. MoveUp rests with its centre 150 above the
    // bottom edge and hides 150 below it; MoveDown mirrors this at the top, 614 - 150 = 464 and
    // 614 + 150 = 764. MoveRight and MoveLeft use half the width: 200 and -200, or 1024 - 200 =
    // 824 and 1024 + 200 = 1224.
    struct Case {
        Pair pair;
        float showSeconds;
        float hideSeconds;
        Vec2 shownPosition;   // where the panel's anchor ends, in the dialog
        Vec2 hiddenPosition;
        float hiddenScale;
    };
    // The dialog is 1024 x 614; the panel's anchor is its centre.
    const Case cases[] = {
        {Pair::ZoomIn, 0.2f, 0.2f, Vec2(512, 307), Vec2(512, 307), 0.6f},
        {Pair::MoveUp, 0.5f, 0.5f, Vec2(512, 150), Vec2(512, -150), 1},
        {Pair::MoveDown, 0.5f, 0.5f, Vec2(512, 464), Vec2(512, 764), 1},
        {Pair::MoveRight, 0.2f, 0.2f, Vec2(200, 307), Vec2(-200, 307), 1},
        {Pair::MoveLeft, 0.2f, 0.2f, Vec2(824, 307), Vec2(1224, 307), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pair));
        PanelDialog* dialog = addDialog(c.pair);
        engine::Node* panel = dialog->getAnimationNode();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->getIsShow());
        EXPECT_FALSE(dialog->getInputBlocker()->isVisible());

        dialog->show();
        EXPECT_TRUE(dialog->getIsShow());
        EXPECT_TRUE(dialog->isShowing());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->getInputBlocker()->isVisible());
        // Three frames are 0.05 s, well inside even the 0.2 s animations, so the finish must not
        // have been counted yet.
        frames(3);
        EXPECT_TRUE(dialog->isShowing());
        EXPECT_EQ(dialog->shown, 0);
        // The three frames above belong to the total: 0.2 s gives 14 frames, so 11 more run here.
        frames(framesFor(c.showSeconds) - 3);
        EXPECT_EQ(dialog->shown, 1);
        EXPECT_FALSE(dialog->isShowing());
        // The blocker covers the animation alone; once the dialog is shown, its own button has to
        // get the touches.
        EXPECT_FALSE(dialog->getInputBlocker()->isVisible());
        EXPECT_NEAR(panel->getPositionX(), c.shownPosition.x, 0.01);
        EXPECT_NEAR(panel->getPositionY(), c.shownPosition.y, 0.01);
        EXPECT_FLOAT_EQ(panel->getScale(), 1);
        EXPECT_EQ(panel->getOpacity(), 255);

        dialog->hide();
        EXPECT_FALSE(dialog->getIsShow());
        EXPECT_TRUE(dialog->isHiding());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->getInputBlocker()->isVisible());
        frames(framesFor(c.hideSeconds));
        EXPECT_EQ(dialog->hidden, 1);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->getInputBlocker()->isVisible());
        EXPECT_NEAR(panel->getPositionX(), c.hiddenPosition.x, 0.01);
        EXPECT_NEAR(panel->getPositionY(), c.hiddenPosition.y, 0.01);
        EXPECT_FLOAT_EQ(panel->getScale(), c.hiddenScale);
        EXPECT_EQ(panel->getOpacity(), 0);

        // Hiding an invisible dialog does nothing; a new show starts from its start state again.
        dialog->hide();
        frames(framesFor(c.hideSeconds));
        EXPECT_EQ(dialog->hidden, 1);
        dialog->show();
        // The zoom hide ends at scale 0.6, so a scale of 0 proves that show() put the panel back
        // to its start state.
        if (c.pair == Pair::ZoomIn) {
            EXPECT_FLOAT_EQ(panel->getScale(), 0);
        }
        EXPECT_EQ(panel->getOpacity(), 0);
        frames(framesFor(c.showSeconds));
        EXPECT_EQ(dialog->shown, 2);
        EXPECT_NEAR(panel->getPositionY(), c.shownPosition.y, 0.01);
        // The next pass adds its own dialog, so this one leaves the scene first.
        dialog->removeFromParent();
    }
}

TEST_F(DialogTest, SecondShowWhileShowingRestartsNothing) {
    PanelDialog* dialog = addDialog(Pair::ZoomIn);
    dialog->show();
    frames(6);
    const float scale = dialog->getAnimationNode()->getScale();
    const uint8_t shade = dialog->getShadow()->getOpacity();
    // Both values must have left zero, or a restart could not be told from an untouched animation.
    ASSERT_GT(scale, 0);
    ASSERT_GT(shade, 0);
    dialog->show();
    EXPECT_FLOAT_EQ(dialog->getAnimationNode()->getScale(), scale);
    EXPECT_EQ(dialog->getShadow()->getOpacity(), shade);
    // Together with the first 6 frames this makes 16, enough for 0.2 s. Had the second show()
    // restarted the zoom, these 10 frames would cover about 0.17 s and the count would still be 0.
    frames(10);
    EXPECT_EQ(dialog->shown, 1);
}

TEST_F(DialogTest, ShowStartedDuringAHideRunsFromItsStartState) {
    PanelDialog* dialog = addDialog(Pair::MoveUp);
    dialog->showImmediately();
    EXPECT_EQ(dialog->shown, 1);
    dialog->hide();
    // Ten frames are a third of the 0.5 s hide, so the next show() interrupts it midway.
    frames(10);
    dialog->show();
    EXPECT_TRUE(dialog->getIsShow());
    EXPECT_FLOAT_EQ(dialog->getAnimationNode()->getPositionY(), -150);
    // The interrupted hide had about 20 frames left and 32 run here; a hidden count of 0 therefore
    // means that it was dropped, not just delayed.
    frames(framesFor(0.5f));
    EXPECT_EQ(dialog->hidden, 0);
    EXPECT_EQ(dialog->shown, 2);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(DialogTest, TouchesDuringAnAnimationGoToTheBlocker) {
    int beneath = 0;
    engine::Menu* menu = VespraUtil::createMenu();
    BaseButton* under = BaseButton::create([&](engine::Ref*) { ++beneath; }, Size(1024, 614));
    // This button fills the window, so a touch that nothing above takes ends up in the beneath
    // count.
    under->setPosition(centre);
    menu->addChild(under);
    scene->addChild(menu);
    PanelDialog* dialog = addDialog(Pair::ZoomIn);

    // Never shown: invisible, takes nothing.
    tap(centre);
    EXPECT_EQ(beneath, 1);

    dialog->show();
    frames(2);
    tap(centre);
    // During the animation the touch reaches neither the dialog's button nor the one beneath.
    EXPECT_EQ(dialog->taps, 0);
    EXPECT_EQ(beneath, 1);

    frames(framesFor(0.2f));
    tap(centre);
    EXPECT_EQ(dialog->taps, 1);
    // Shown, a tap outside the panel is swallowed by the dialog itself.
    tap(Vec2(20, 20));
    EXPECT_EQ(beneath, 1);

    dialog->hide();
    // No frame has run since hide(), so the blocker must be active from the call itself.
    tap(centre);
    EXPECT_EQ(dialog->taps, 1);
    frames(framesFor(0.2f));
    tap(centre);
    EXPECT_EQ(beneath, 2);
}

TEST_F(DialogTest, BackKeyHidesAVisibleDialog) {
    PanelDialog* shownDialog = addDialog(Pair::MoveLeft);
    PanelDialog* hiddenDialog = addDialog(Pair::MoveRight);
    shownDialog->showImmediately();
    engine::EventDispatcher* events = director->getEventDispatcher();

    // A released key other than BACK must leave the dialog open.
    events->dispatchKeyReleased(engine::KeyCode::NONE);
    EXPECT_TRUE(shownDialog->getIsShow());

    events->dispatchKeyReleased(engine::KeyCode::BACK);
    // The state flips inside the key event; the finish is counted later, once the frames have run.
    EXPECT_FALSE(shownDialog->getIsShow());
    EXPECT_FALSE(hiddenDialog->getIsShow());
    frames(framesFor(0.2f));
    EXPECT_EQ(shownDialog->hidden, 1);
    // A count of 0 shows that the dialog that was never shown did not start a hide of its own.
    EXPECT_EQ(hiddenDialog->hidden, 0);
}

TEST_F(DialogTest, ShadeFadesToItsMaxAndHidesFromIt) {
    PanelDialog* dialog = addDialog(Pair::ZoomIn);
    dialog->setShadowMaxOpacity(102);
    dialog->show();
    frames(framesFor(1.0f));
    EXPECT_EQ(dialog->getShadow()->getOpacity(), 102);
    // Moves the shade off its maximum by hand, so the next check can tell whether hide() starts
    // from 102 or from the current value.
    dialog->getShadow()->setOpacity(30);
    dialog->hide();
    EXPECT_EQ(dialog->getShadow()->getOpacity(), 102);
    frames(framesFor(0.2f));
    EXPECT_EQ(dialog->getShadow()->getOpacity(), 0);
}

} // namespace
