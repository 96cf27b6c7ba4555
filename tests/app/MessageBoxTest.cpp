/*
 * Checks the notification dialog that a MainLayer screen owns: what a notice type shows, where its
 * parts sit, what its buttons do and which posted messages raise it. Each test starts with a fresh
 * screen in the running scene and works on the box taken from it. A notice arrives either by type,
 * through setStypeByType or showNotification, or as a NotificationCenter message that the screen
 * observes. Tests of content and layout call setStypeByType alone, while tests of closing first
 * run frames so the opening zoom is over.
 */
#include "app/AppFixture.h"

#include "common/BaseButton.h"
#include "common/CloseOperatorLayer.h"
#include "common/MainLayer.h"
#include "common/NotificationDialog.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "resources/Messages.h"
#include "resources/RUtils.h"
#include "utils/VespraUtil.h"

#include <set>
#include <string>
#include <vector>

using apptest::AppFixture;
using Button = NotificationDialog::Button;

namespace {

// Adds no behaviour to MainLayer, so whatever the tests see comes from the base class. The layer
// returned by create() is autoreleased: a caller has to give it a parent or retain it to keep it.
class TestScreen : public MainLayer {
public:
    static TestScreen* create()
    {
        auto* layer = new TestScreen();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

class MessageBoxTest : public AppFixture {
protected:
    // The base set-up comes first because running() is used right after it. The screen joins the
    // running scene before a test posts anything, since its observers are expected only while it
    // runs. A null box fails fatally here, which makes the test framework skip the test body.
    void SetUp() override
    {
        AppFixture::SetUp();
        screen = TestScreen::create();
        running()->addChild(screen);
        box = screen->getNotificationDialog();
        ASSERT_NE(nullptr, box);
    }
    // Asks for every index below BUTTON_COUNT instead of just the expected buttons, so a button
    // left visible by mistake also breaks the comparison. This relies on the enumerators running
    // from 0 without gaps.
    std::set<Button> visibleButtons() const
    {
        std::set<Button> shown;
        for (int i = 0; i < NotificationDialog::BUTTON_COUNT; ++i) {
            if (box->getButton(static_cast<Button>(i))->isVisible()) {
                shown.insert(static_cast<Button>(i));
            }
        }
        return shown;
    }
    // Measures from the middle of the menu to the middle of the button, negative to the left. In a
    // menu 500 wide, a button centred at 129 gives 129 - 250 = -121.
    float buttonX(Button button) const
    {
        const engine::Rect box_ = box->getButton(button)->getBoundingBox();
        return box_.getMidX() - box->getMenu()->getContentSize().width / 2;
    }
    // Shows a notice and lets its zoom finish.
    void raise(int type)
    {
        screen->showNotification(type);
        frames(30);
    }
    // Runs the button's action directly, with no touch event, so its effect can be read on the
    // next line.
    void press(Button button) { box->getButton(button)->activate(); }

    // Both pointers are borrowed: the scene holds the screen and the screen holds the box, so
    // neither is released here.
    TestScreen* screen = nullptr;
    NotificationDialog* box = nullptr;
};

// What one preset type must produce. textId is cast to R::string::name, so these rows have to
// follow any renumbering of that enum.
struct Notice {
    int type;
    int textId;
    bool icon;
    std::set<Button> buttons;
    bool closable;
};

using NB = NotificationDialog;
// Covers types 0 to 18 without a gap; 19, 20 and -1 are tested separately as unknown.
const Notice kNotices[] = {
    {0, 87, true, {NB::OK}, true},
    {1, 82, true, {NB::RECONNECT, NB::CANCEL}, false},
    {2, 51, true, {NB::UPDATE}, false},
    {3, 194, true, {NB::UPDATE, NB::LATER}, true},
    {4, 179, true, {NB::OK}, false},
    {5, 180, true, {NB::OK}, false},
    {6, 141, false, {NB::YES, NB::NO}, false},
    {7, 30, true, {NB::OK}, true},
    {8, 32, true, {NB::OK, NB::STORE}, true},
    {9, 143, true, {NB::RATE, NB::LATER}, true},
    {10, 75, true, {NB::YES, NB::NO}, true},
    {11, 7, true, {NB::OK, NB::CANCEL}, true},
    {12, 28, false, {NB::OK}, true},
    {13, 41, false, {NB::OK}, true},
    {14, 239, true, {NB::OK}, true},
    {15, 50, true, {NB::OK, NB::CANCEL}, true},
    {16, 40, true, {NB::OK}, true},
    {17, 31, true, {NB::STORE, NB::CANCEL}, true},
    {18, 96, false, {NB::OK}, true},
};

TEST_F(MessageBoxTest, EveryPresetNoticeHasItsTextIconButtonsAndBackKeyRule)
{
    // One box takes all the rows in turn without being hidden, so each notice must also undo the
    // one before. Type 6 hides the icon, for instance, and type 7 has to bring it back.
    for (const Notice& notice : kNotices) {
        SCOPED_TRACE("notice " + std::to_string(notice.type));
        box->setStypeByType(notice.type);
        EXPECT_EQ(notice.type, box->getType());
        // The expected text comes from the string table, so a row fixes which string is used and
        // not its wording.
        EXPECT_EQ(RUtils::getInstance()->getString(static_cast<R::string::name>(notice.textId)),
                  box->getTextLabel()->getString());
        EXPECT_EQ(notice.icon, box->getIconSprite()->isVisible());
        EXPECT_EQ(notice.buttons, visibleButtons());
        EXPECT_EQ(notice.closable, box->isClosable());
    }
}

TEST_F(MessageBoxTest, ButtonActionsCloseTheBoxOrLeaveItUp)
{
    struct Press {
        int type;
        Button button;
        // False in all the rows below. The forced update's UPDATE and the OK buttons that end the
        // app leave the box up and have tests of their own.
        bool staysUp;
    };
    // Actions whose other effect needs screens not built here are checked for the box alone.
    const Press presses[] = {
        {0, NB::OK, false},      {1, NB::RECONNECT, false}, {1, NB::CANCEL, false}, {3, NB::LATER, false},
        {6, NB::YES, false},     {6, NB::NO, false},        {7, NB::OK, false},     {8, NB::OK, false},
        {8, NB::STORE, false},   {9, NB::LATER, false},     {10, NB::YES, false},   {10, NB::NO, false},
        {11, NB::CANCEL, false}, {12, NB::OK, false},       {13, NB::OK, false},    {14, NB::OK, false},
        {15, NB::OK, false},     {15, NB::CANCEL, false},   {16, NB::OK, false},    {17, NB::STORE, false},
        {17, NB::CANCEL, false}, {18, NB::OK, false},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE("notice " + std::to_string(p.type) + " button " + std::to_string(p.button));
        raise(p.type);
        // Fatal because a press on a box that never opened would make the closing check pass for
        // nothing.
        ASSERT_TRUE(box->getIsShow());
        press(p.button);
        // Read before another frame runs: the flag must change with the press, not when the hiding
        // ends.
        EXPECT_EQ(p.staysUp, box->getIsShow());
        // Gives the hiding time to finish, so the next row opens the box from rest.
        frames(30);
    }
}

TEST_F(MessageBoxTest, UpdateKeepsTheBoxUpAndAnEmptyActionCloses)
{
    raise(NOTICE_FORCE_UPDATE);
    press(NB::UPDATE);
    EXPECT_TRUE(box->getIsShow());
    // A button that the notice left without an action only closes the box.
    box->clearAllFucs();
    // The notice and button are the same as in the first press and only the action is gone, which
    // shows that the action is what kept the box up.
    press(NB::UPDATE);
    EXPECT_FALSE(box->getIsShow());
}

TEST_F(MessageBoxTest, MaintenanceOkEndsTheAppAndKeepsTheBox)
{
    raise(NOTICE_SERVER_INVALID);
    press(NB::OK);
    EXPECT_TRUE(box->getIsShow());
    // The loop is turned once before isEnded is read, so an end request carried out only on the
    // next turn is seen as well.
    director->mainLoop(apptest::kFrame);
    EXPECT_TRUE(director->isEnded());
}

TEST_F(MessageBoxTest, ServerTextOkEndsTheAppAndKeepsTheBox)
{
    // There is no raise here because the post alone has to open the box with the given text.
    engine::NotificationCenter::getInstance()->postNotification(Messages::SERVER_CUSTOM_STR, std::string("bye"));
    frames(30);
    press(NB::OK);
    EXPECT_TRUE(box->getIsShow());
    director->mainLoop(apptest::kFrame);
    EXPECT_TRUE(director->isEnded());
}

TEST_F(MessageBoxTest, ButtonsSitWhereTheirSetPutsThem)
{
    struct Place {
        int type;
        Button button;
        float x;
    };
    // The place depends on the whole set, not on the button: STORE is on the right beside OK in
    // type 8 but on the left beside CANCEL in type 17. A lone button sits at 0.
    const Place places[] = {
        {0, NB::OK, 0},        {8, NB::OK, -121},    {8, NB::STORE, 121}, {17, NB::STORE, -121},
        {17, NB::CANCEL, 121}, {3, NB::UPDATE, -121}, {3, NB::LATER, 121}, {2, NB::UPDATE, 0},
        {1, NB::RECONNECT, -121}, {9, NB::RATE, -121}, {6, NB::NO, 121},
    };
    for (const Place& p : places) {
        box->setStypeByType(p.type);
        EXPECT_NEAR(p.x, buttonX(p.button), 0.01) << "notice " << p.type << " button " << p.button;
        EXPECT_NEAR(35, box->getButton(p.button)->getBoundingBox().getMinY(), 0.01);
    }
}

TEST_F(MessageBoxTest, PanelAndTextFollowTheNotice)
{
    // The larger panel is set first so that the network error after it also has to shrink the
    // panel and narrow the text again.
    box->setStypeByType(NOTICE_COIN_EXCEED_MAX);
    EXPECT_EQ(engine::Size(581, 330), box->getBackground()->getContentSize());
    EXPECT_FLOAT_EQ(395, box->getTextLabel()->getDimensions().width);
    // The text's middle: 206.5 above the bottom of the larger panel.
    EXPECT_NEAR(206.5, box->getTextLabel()->getBoundingBox().getMidY(), 0.01);

    box->setStypeByType(NOTICE_NETWORK_ERROR);
    EXPECT_EQ(engine::Size(528, 279), box->getBackground()->getContentSize());
    EXPECT_FLOAT_EQ(340, box->getTextLabel()->getDimensions().width);
    EXPECT_NEAR(181, box->getTextLabel()->getBoundingBox().getMidY(), 0.01);
    EXPECT_FLOAT_EQ(38, box->getTextLabel()->getLineHeight());
    // A left edge of 163 and a width of 340 put the right edge at 503, within the panel's 528.
    EXPECT_NEAR(163, box->getTextLabel()->getBoundingBox().getMinX(), 0.01);

    box->setStypeByType(NOTICE_CIPHER_WRONG);
    EXPECT_FLOAT_EQ(420, box->getTextLabel()->getDimensions().width);
    EXPECT_NEAR(71, box->getTextLabel()->getBoundingBox().getMinX(), 0.01);

    box->setStypeByType(NOTICE_FORCE_QUIT_DESK);
    EXPECT_FLOAT_EQ(30, box->getTextLabel()->getLineHeight());
}

TEST_F(MessageBoxTest, BackKeyHidesOnlyAClosableNotice)
{
    raise(NOTICE_FORCE_UPDATE);
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    EXPECT_TRUE(box->getIsShow());
    // Replaces the forced update while it is still up, so both key presses meet an open box and
    // the closable rule decides the outcome.
    raise(NOTICE_SUGGEST_UPDATE);
    director->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::BACK);
    EXPECT_FALSE(box->getIsShow());
}

TEST_F(MessageBoxTest, UnknownTypesLeaveTheNoticeAsItWas)
{
    box->setStypeByType(NOTICE_FORCE_QUIT_DESK);
    // Kept as a copy, since a reference into the label would compare the text with itself.
    const std::string text = box->getTextLabel()->getString();
    for (const int type : {19, 20, -1}) {
        box->setStypeByType(type);
        EXPECT_EQ(NOTICE_FORCE_QUIT_DESK, box->getType());
        EXPECT_EQ(text, box->getTextLabel()->getString());
    }
}

TEST_F(MessageBoxTest, ALaterNoticeReplacesTheShownOneWithoutASecondZoom)
{
    raise(NOTICE_FORCE_QUIT_DESK);
    // Taken after the zoom has ended, so a zoom started again by the next notice would show up as
    // a different scale.
    const float scale = box->getAnimationNode()->getScale();
    engine::NotificationCenter::getInstance()->postNotification(Messages::NETWORK_ERROR);
    EXPECT_EQ(NOTICE_NETWORK_ERROR, box->getType());
    // isShowing tells whether the opening zoom is running, while getIsShow tells whether the box
    // is up.
    EXPECT_FALSE(box->isShowing()) << "no new zoom";
    EXPECT_FLOAT_EQ(scale, box->getAnimationNode()->getScale());
    // The actions of the replaced notice are gone: OK only hides.
    press(NB::OK);
    EXPECT_FALSE(box->getIsShow());
}

TEST_F(MessageBoxTest, ObserversRaiseTheirNoticesWhileTheScreenRuns)
{
    struct Case {
        const char* name;
        int type;
    };
    for (const Case c : {Case{Messages::NETWORK_ERROR, NOTICE_NETWORK_ERROR},
                         Case{Messages::FORCE_UPGRADE, NOTICE_FORCE_UPDATE},
                         Case{Messages::SERVER_INVALID, NOTICE_SERVER_INVALID},
                         Case{Messages::SESSION_INVALID, NOTICE_SESSION_INVALID}}) {
        // The messages follow one another without hiding the box: the first opens it and the
        // others take it over. The checks come with no frame between, so the observers must act
        // during the post.
        engine::NotificationCenter::getInstance()->postNotification(c.name);
        EXPECT_EQ(c.type, box->getType()) << c.name;
        EXPECT_TRUE(box->getIsShow());
    }
    std::string text = "Server says hi";
    engine::NotificationCenter::getInstance()->postNotification(Messages::SERVER_CUSTOM_STR, text);
    // Changing the variable before the label is read shows that the box holds the posted text and
    // does not refer to the caller's string.
    text = "changed after the post";
    EXPECT_EQ(NOTICE_CUSTOM, box->getType());
    EXPECT_EQ("Server says hi", box->getTextLabel()->getString());
    EXPECT_FALSE(box->isClosable());
}

TEST_F(MessageBoxTest, AHidingBoxIsShownAgainBySessionInvalid)
{
    raise(NOTICE_NETWORK_ERROR);
    box->hide();
    // Far fewer than the 30 frames given elsewhere, so the new notice arrives while the box is
    // still hiding.
    frames(2);
    ASSERT_FALSE(box->getIsShow());
    engine::NotificationCenter::getInstance()->postNotification(Messages::SESSION_INVALID);
    EXPECT_TRUE(box->getIsShow());
    EXPECT_EQ(NOTICE_SESSION_INVALID, box->getType());
}

TEST_F(MessageBoxTest, ALeftScreenNoLongerReacts)
{
    EXPECT_TRUE(engine::NotificationCenter::getInstance()->hasObserver(screen, Messages::SERVER_CUSTOM_STR));
    // Removal drops the scene's reference. This one keeps the screen, and with it the box, alive
    // for the checks below, and the release at the end balances it.
    screen->retain();
    screen->removeFromParent();
    engine::NotificationCenter::getInstance()->postNotification(Messages::NETWORK_ERROR);
    EXPECT_FALSE(box->getIsShow());
    for (const char* name : {Messages::NETWORK_ERROR, Messages::FORCE_UPGRADE, Messages::SERVER_INVALID,
                             Messages::SESSION_INVALID, Messages::SERVER_CUSTOM_STR}) {
        EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(screen, name)) << name;
    }
    screen->release();
}

TEST_F(MessageBoxTest, TheScreenOwnsTheBoxAndTheBlockerAboveItsWidgets)
{
    EXPECT_EQ(MainLayer::NOTIFICATION_Z, box->getLocalZOrder());
    EXPECT_EQ(MainLayer::BLOCKER_Z, screen->getInputBlocker()->getLocalZOrder());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(screen->getInputBlocker()->isVisible());
    // The argument is inverted with respect to the blocker: disabling operation is what makes it
    // visible.
    screen->setEnableOperator(false);
    EXPECT_TRUE(screen->getInputBlocker()->isVisible());
}

} // namespace
