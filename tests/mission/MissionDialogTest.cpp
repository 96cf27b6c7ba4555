/*
 * Checks the mission dialog from a scripted web reply through to what the player sees. The tests
 * script the loadMission reply, log in, open the dialog through the lobby registry and pump
 * frames, then look at tabs, rows, the model and the commands sent. Server time stands still
 * unless a test calls advance, so countdown figures are exact, while animations move with the
 * frames. The MISSION_TYPE values index both the tabs and the pages.
 */
#include "common/BaseButton.h"
#include "common/BaseTab.h"
#include "common/LoadingNode.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "manager/HallDialogManager.h"
#include "mission/EventListItem.h"
#include "mission/EventListTab.h"
#include "mission/MissionDialog.h"
#include "mission/MissionFixture.h"
#include "model/MissionModel.h"
#include "model/UserModel.h"

namespace missiontest {
namespace {

MissionModel* model()
{
    return MissionModel::getInstance();
}

// The lobby's dialog registry puts the mission dialog on the scene, as on the lobby layer.
class MissionDialogTest : public MissionTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates the scene that the registry attaches its
        // dialogs to.
        MissionTest::SetUp();
        HallDialogManager::getInstance()->initDialog(scene);
        dialog = static_cast<MissionDialog*>(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_MISSION));
        ASSERT_NE(dialog, nullptr);
    }

    void TearDown() override
    {
        // The registry lets go of its dialogs while the director and scene still exist; the base
        // tear-down purges the director.
        HallDialogManager::getInstance()->quit();
        MissionTest::TearDown();
    }

    void loginWith(const Json& missions)
    {
        // The reply has to be in place before the login, since logging in is what triggers the
        // mission load.
        webPeer().setResult("Mission", "loadMission", missions);
        loginAsGuest(USER_ID, "mission-session");
    }

    // The lobby's mission button, then the zoom-in to its end.
    void open()
    {
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_MISSION);
        // Twenty frames of 1/60 second give the zoom a third of a second. They do not move the
        // server clock, so no event gets closer to its expiry here.
        for (int i = 0; i < 20; ++i) {
            frame();
        }
        // isShowing covers the zoom only, so false means the animation is over, not that the
        // dialog is hidden. A failure here leaves this helper but not the calling test.
        ASSERT_FALSE(dialog->isShowing());
    }

    MissionListTab* page(int index) const { return dialog->getPages()[index]; }
    // The cast holds only because the page at the event index is an EventListTab.
    EventListTab* eventPage() const { return static_cast<EventListTab*>(page(MISSION_TYPE_EVENT)); }
    // Asks the scheduler whether the event page has its per-frame update registered, which is what
    // drives the countdown.
    bool counting() const { return director->getScheduler()->isScheduledUpdate(eventPage()); }

    MissionDialog* dialog = nullptr;
};

// One login reply split into its three lists, and the tab expected to be selected once the dialog
// is open.
struct OpeningCase {
    const char* name;
    Json daily;
    Json event;
    Json common;
    int tab;
};

class OpeningTabTest : public MissionDialogTest, public ::testing::WithParamInterface<OpeningCase> {};

Json running(int id, int state)
{
    // Expires a day after login, so the countdown cannot remove the event and change the outcome
    // of a case.
    return eventMission(id, state, LOGIN_TIME + 86400);
}

TEST_P(OpeningTabTest, LoginLoadDecidesTheTabTheDialogOpensOn)
{
    const OpeningCase& c = GetParam();
    loginWith({{"daily", c.daily}, {"event", c.event}, {"common", c.common}, {"dailyexpire", LOGIN_TIME + 3600}});
    open();
    EXPECT_EQ(dialog->getSelectedIndex(), c.tab);
    for (int i = 0; i < MissionDialog::TAB_COUNT; ++i) {
        // The chosen tab shows its selected picture instead of its button.
        EXPECT_EQ(dialog->getTabs()[i]->getMenuItem()->isVisible(), i != c.tab) << i;
    }
    // The countdown is registered only when the dialog opens on the event tab; any other opening
    // tab must leave it off.
    EXPECT_EQ(counting(), c.tab == MISSION_TYPE_EVENT);
}

// Together the cases fix the order of choice. A claimable mission (state 2) wins first, looked for
// in event, daily, common order; then one in progress (state 1), with daily ahead of common;
// otherwise the event tab opens. For example, an event in state 1 beside a common mission in state
// 2 opens common. The case names become part of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lists, OpeningTabTest,
    ::testing::Values(
        OpeningCase{"NothingOpensEvent", Json::array(), Json::array(), Json::array(), MISSION_TYPE_EVENT},
        OpeningCase{"ClaimableDailyAndCommonOpenDaily", Json::array({mission(1, 1, 1, 2)}),
                    Json::array(), Json::array({mission(2, 1, 1, 2)}), MISSION_TYPE_DAILY},
        OpeningCase{"OnlyCommonInProgressOpensCommon", Json::array({mission(1, 1, 1, 3)}),
                    Json::array(), Json::array({mission(2, 0, 1, 1)}), MISSION_TYPE_COMMON},
        OpeningCase{"ClaimableWinsOverInProgress", Json::array(), Json::array({running(5, 1)}),
                    Json::array({mission(2, 1, 1, 2)}), MISSION_TYPE_COMMON},
        OpeningCase{"ClaimableEventBeforeDaily", Json::array({mission(1, 1, 1, 2)}),
                    Json::array({running(5, 2)}), Json::array(), MISSION_TYPE_EVENT},
        OpeningCase{"InProgressDailyBeforeCommon", Json::array({mission(1, 0, 1, 1)}),
                    Json::array({running(5, 3)}), Json::array({mission(2, 0, 1, 1)}),
                    MISSION_TYPE_DAILY},
        OpeningCase{"OnlyRewardedOpensEvent", Json::array({mission(1, 1, 1, 3)}), Json::array(),
                    Json::array({mission(2, 1, 1, 4)}), MISSION_TYPE_EVENT}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MissionDialogTest, NoMissionsOpensTheEmptyEventPage)
{
    // The reply leaves out all three lists rather than sending empty ones, so the load must also
    // cope with absent keys.
    loginWith({{"dailyexpire", LOGIN_TIME + 3600}});
    open();
    EXPECT_EQ(dialog->getSelectedIndex(), MISSION_TYPE_EVENT);
    EXPECT_TRUE(page(MISSION_TYPE_EVENT)->getEmptyLabel()->isVisible());
}

// A getReward reply and what it should leave behind: the user's chips and the look of the row.
struct RewardCase {
    const char* name;
    Json reply;
    int64_t chips;
    bool completed; // the row shows the mark; otherwise the Reward button again
};

class RewardTest : public MissionDialogTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, TappingRewardClaimsThroughTheServiceAndTheRowShowsTheOutcome)
{
    const RewardCase& c = GetParam();
    loginWith({{"daily", Json::array({mission(7, 5, 5, 2, 2500)})}, {"dailyexpire", LOGIN_TIME + 3600}});
    // A known balance makes both outcomes checkable: a refusal must leave 1000, and a success must
    // end at 3500, which is 1000 plus the row's reward of 2500.
    UserModel::getInstance()->getUser()->setCoin(1000);
    webPeer().setResult("Mission", "getReward", c.reply);
    open();
    ASSERT_EQ(dialog->getSelectedIndex(), MISSION_TYPE_DAILY);
    MissionListItem* row = page(MISSION_TYPE_DAILY)->getItems().at(0);
    tap(row->getRewardButton());
    // No frame has run since the tap, so the swap from button to loading node must happen in the
    // tap handler itself, before any reply.
    EXPECT_FALSE(row->getRewardButton()->isVisible());
    EXPECT_TRUE(row->getLoadingNode()->isVisible());

    // Pumps frames until the reply has been handled, which is when the row drops its loading node.
    ASSERT_TRUE(framesUntil([row] { return !row->getLoadingNode()->isVisible(); }));
    // Comparing the whole list also proves that the claim went out exactly once.
    EXPECT_EQ(sentArguments("getReward"), (std::vector<Json>{{{"mid", 7}}}));
    EXPECT_EQ(UserModel::getInstance()->getUser()->getCoin(), c.chips);
    EXPECT_EQ(row->getCompletedMark()->isVisible(), c.completed);
    EXPECT_EQ(row->getRewardButton()->isVisible(), !c.completed);
    // The fixture clears the recorded audio requests in its set-up, so this counts sounds from
    // this test alone.
    EXPECT_EQ(coinSounds(), c.completed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RewardTest,
    ::testing::Values(RewardCase{"Success", {{"errorcode", 0}, {"allcoin", 3500}}, 3500, true},
                      RewardCase{"Refused", {{"errorcode", 2}}, 1000, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Minutes are rounded up: 61 seconds left reads 2m, 59 reads 1m, and 1 still reads 1m. At 0 the
// row goes in the very next frame, and the mission leaves the model with it.
TEST_F(MissionDialogTest, EventRowCountsDownAndVanishesInTheFrameItRunsOut)
{
    loginWith({{"event", Json::array({eventMission(5, 1, LOGIN_TIME + 61)})}, {"dailyexpire", LOGIN_TIME + 3600}});
    open();
    ASSERT_EQ(dialog->getSelectedIndex(), MISSION_TYPE_EVENT);
    auto* row = static_cast<EventListItem*>(page(MISSION_TYPE_EVENT)->getItems().at(0));
    EXPECT_EQ(row->getTimeLabel()->getString(), "2m ");
    advance(2);
    frame();
    EXPECT_EQ(row->getTimeLabel()->getString(), "1m ");
    advance(58);
    frame();
    // Stops the test if the row has already gone, because the next line reads through the row
    // pointer.
    ASSERT_EQ(page(MISSION_TYPE_EVENT)->getItems().size(), 1u);
    EXPECT_EQ(row->getTimeLabel()->getString(), "1m ");
    advance(1);
    frame();
    EXPECT_TRUE(page(MISSION_TYPE_EVENT)->getItems().empty());
    EXPECT_TRUE(page(MISSION_TYPE_EVENT)->getEmptyLabel()->isVisible());
    EXPECT_TRUE(model()->getMissions(MISSION_TYPE_EVENT).empty());
}

// Missions 5 and 6 share an expiry, so a single frame has to remove two rows while the list is
// being walked and still keep 7, which has 570 seconds left.
TEST_F(MissionDialogTest, TwoEventsRunningOutTogetherBothVanishAndTheRestStays)
{
    loginWith({{"event", Json::array({eventMission(5, 1, LOGIN_TIME + 30), eventMission(6, 1, LOGIN_TIME + 30),
                                      eventMission(7, 1, LOGIN_TIME + 600)})},
               {"dailyexpire", LOGIN_TIME + 3600}});
    open();
    ASSERT_EQ(page(MISSION_TYPE_EVENT)->getItems().size(), 3u);
    advance(30);
    frame();
    ASSERT_EQ(page(MISSION_TYPE_EVENT)->getItems().size(), 1u);
    EXPECT_EQ(page(MISSION_TYPE_EVENT)->getItems()[0]->getMissionId(), 7);
    // The first is gone from the model; the rebuild left the second out.
    EXPECT_EQ(model()->getMission(MISSION_TYPE_EVENT, 5), nullptr);
    EXPECT_NE(model()->getMission(MISSION_TYPE_EVENT, 6), nullptr);
}

TEST_F(MissionDialogTest, CountdownRunsOnlyWhileTheEventTabShows)
{
    loginWith({{"daily", Json::array({mission(1, 0, 1, 1)})},
               {"event", Json::array({eventMission(5, 1, LOGIN_TIME + 30)})},
               {"dailyexpire", LOGIN_TIME + 3600}});
    open();
    ASSERT_EQ(dialog->getSelectedIndex(), MISSION_TYPE_EVENT);
    tap(dialog->getTabs()[MISSION_TYPE_DAILY]->getMenuItem());
    ASSERT_EQ(dialog->getSelectedIndex(), MISSION_TYPE_DAILY);
    // Event 5 is now 10 seconds overdue, yet its row stays because nothing counts down while the
    // daily tab shows.
    advance(40);
    frame();
    EXPECT_EQ(page(MISSION_TYPE_EVENT)->getItems().size(), 1u);

    // Back on the event tab, one frame is enough to drop the overdue row.
    tap(dialog->getTabs()[MISSION_TYPE_EVENT]->getMenuItem());
    frame();
    EXPECT_TRUE(page(MISSION_TYPE_EVENT)->getItems().empty());

    // Closing stops it; the next showing on EVENT starts it again.
    loadMissions({}, {eventMission(6, 1, serverNow() + 30)}, {}, LOGIN_TIME + 3600);
    tap(dialog->getCloseButton());
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    ASSERT_FALSE(dialog->isVisible());
    EXPECT_FALSE(counting());
    // Event 6 had 30 seconds left when it was loaded, so it runs out while the dialog is closed
    // and can only be removed after the next opening.
    advance(40);
    open();
    EXPECT_EQ(dialog->getSelectedIndex(), MISSION_TYPE_EVENT);
    frame();
    EXPECT_TRUE(page(MISSION_TYPE_EVENT)->getItems().empty());
}

// Counts the reward amounts' yellow in a band of the screen.
int yellowPixels(const engine::Image& frame, int top, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < frame.getWidth(); ++x) {
            const engine::Color4B c = frame.getPixel(x, y);
            // The low blue limit keeps white and pale pixels out; each match adds one.
            count += c.r > 200 && c.g > 200 && c.b < 80;
        }
    }
    return count;
}

// Twelve daily rows, each with a reward amount, supply the yellow to look for. The first count
// shows that the list is drawn at all, without which the zero in the tabs' band would prove
// nothing.
TEST_F(MissionDialogTest, PagesShowThroughTheClearPartOfThePanelsStencil)
{
    std::vector<Json> daily;
    for (int i = 0; i < 12; ++i) {
        daily.push_back(mission(i + 1, 0, 1, 1, 1000));
    }
    loginWith({{"daily", daily}, {"dailyexpire", LOGIN_TIME + 3600}});
    open();
    const engine::Image frame = director->renderToImage();
    ASSERT_TRUE(frame.isValid());
    // Rows fill the panel below its tabs (frame rows count from the top).
    EXPECT_GT(yellowPixels(frame, 90, 600), 1000);
    // Nothing of the list reaches the tabs' band.
    EXPECT_EQ(yellowPixels(frame, 0, 80), 0);
}

TEST_F(MissionDialogTest, ReloadsRebuildThePagesWhileTheDialogIsHidden)
{
    loginWith({{"dailyexpire", LOGIN_TIME + 3600}});
    ASSERT_FALSE(dialog->isVisible());
    webPeer().setResult("Mission", "loadMission",
                        {{"daily", Json::array({mission(1, 0, 1, 1), mission(2, 1, 1, 2)})},
                         {"dailyexpire", LOGIN_TIME + 3600}});
    model()->loadMission(0);
    // The dialog has not been opened yet, so the page must be rebuilt by the reply itself and not
    // by showing it.
    ASSERT_TRUE(framesUntil([this] { return page(MISSION_TYPE_DAILY)->getItems().size() == 2; }));
    open();
    EXPECT_EQ(dialog->getSelectedIndex(), MISSION_TYPE_DAILY);
}

} // namespace
} // namespace missiontest
