/*
 * Shows the foul tip in a scene and checks its message, which of its two buttons is offered and
 * what a tap on it does. Each test gives the dialog a pair of rows, shows it, then taps through
 * the scene as a player would. Rows are plain numbers here: 0 for the top, 1 for the middle, 2 for
 * the bottom.
 */
#include <gtest/gtest.h>

#include "common/BaseButton.h"
#include "common/ToolkitFixture.h"
#include "engine/Label.h"
#include "gamescene/FantasyFoulTipDialog.h"

namespace {

using engine::Vec2;

class FantasyFoulTipDialogTest : public toolkit::ToolkitFixture {
protected:
    // The base set-up runs first, as the scene used below comes from it.
    void SetUp() override {
        ToolkitFixture::SetUp();
        dialog = FantasyFoulTipDialog::create();
        ASSERT_NE(nullptr, dialog);
        dialog->setPosition(Vec2(512, 307));
        scene->addChild(dialog);
    }
    // The message and buttons are set before the dialog is shown, and fifteen frames pass before a
    // test looks at it.
    void showWith(int first, int second) {
        dialog->setInfo(first, second);
        dialog->show();
        frames(15);
    }
    void tapButton(BaseButton* button) {
        // The bounding box is in the coordinates of the button's parent, so the parent converts
        // its centre to the world point that the tap needs.
        const engine::Rect box = button->getBoundingBox();
        tap(button->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())));
        frames(15);
    }

    FantasyFoulTipDialog* dialog = nullptr;
};

// Only the pair middle and bottom can be mended by an exchange, so only it offers the switch. One
// tap both closes the dialog and runs the callback.
TEST_F(FantasyFoulTipDialogTest, MiddleOverBottomOffersSwitchWhichRunsTheCallbackOnce) {
    int switches = 0;
    dialog->setSwitchCallback([&switches] { ++switches; });
    showWith(1, 2);
    EXPECT_EQ("It's a Foul hand! Your Middle is\nstronger than Bottom. Switch it now?",
              dialog->getMessage()->getString());
    EXPECT_TRUE(dialog->getSwitchButton()->isVisible());
    EXPECT_FALSE(dialog->getBackButton()->isVisible());
    ASSERT_TRUE(dialog->isVisible());

    tapButton(dialog->getSwitchButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(1, switches);
}

// Exchanging middle and bottom is not offered for a foul of the top row; Back closes the dialog
// and must leave the callback alone.
TEST_F(FantasyFoulTipDialogTest, TopRowFoulOffersBackOnly) {
    int switches = 0;
    dialog->setSwitchCallback([&switches] { ++switches; });
    showWith(0, 2);
    EXPECT_EQ("It's a Foul hand!\nYour Top is stronger than Bottom.\nPlease switch it or rearrange\nyour cards!",
              dialog->getMessage()->getString());
    EXPECT_FALSE(dialog->getSwitchButton()->isVisible());
    ASSERT_TRUE(dialog->getBackButton()->isVisible());

    tapButton(dialog->getBackButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(0, switches);
}

TEST_F(FantasyFoulTipDialogTest, SwitchWithoutCallbackOnlyCloses) {
    showWith(1, 2);
    tapButton(dialog->getSwitchButton());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FantasyFoulTipDialogTest, RowNamesAndTheMessageFormat) {
    // Numbers outside the three rows give an empty name, which leaves a gap in the message below
    // instead of failing.
    EXPECT_EQ("", FantasyFoulTipDialog::getRowStr(3));
    EXPECT_EQ("", FantasyFoulTipDialog::getRowStr(-1));
    dialog->setInfo(0, 7);
    EXPECT_EQ("It's a Foul hand!\nYour Top is stronger than .\nPlease switch it or rearrange\nyour cards!",
              dialog->getMessage()->getString());
    // A translation is text, never a format: conversions other than the two names stay as written.
    EXPECT_EQ("100% %d: Top > Middle %s %n",
              FantasyFoulTipDialog::formatRowMessage("100% %d: %s > %s %s %n", "Top", "Middle"));
    // A percent sign at the very end has no character after it and is kept; the second name,
    // having no place, is dropped.
    EXPECT_EQ("Top%", FantasyFoulTipDialog::formatRowMessage("%s%", "Top", "Middle"));
}

} // namespace
