/*
 * Checks how mission rows and pages picture the model's records. A row is filled directly through
 * setInfo, or a page builds its rows from the model's lists, and the tests read back texts,
 * pictures, visibility, scroll offset and touch area. The model is therefore filled before a page
 * is created, or refreshList is called afterwards. A claim starts with a row's rewardCallback; its
 * outcome is handed to the page by mission id, and the matching row then takes its look from the
 * model's record, so that record has to be changed first.
 */
#include "common/BaseButton.h"
#include "common/LoadingNode.h"
#include "common/ProgressBar.h"
#include "common/TabelViewMenu.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TextureCache.h"
#include "mission/CommonListItem.h"
#include "mission/CommonListTab.h"
#include "mission/DailyListItem.h"
#include "mission/DailyListTab.h"
#include "mission/EventListItem.h"
#include "mission/EventListTab.h"
#include "mission/MissionFixture.h"
#include "model/MissionModel.h"
#include "net/RequestController.h"

namespace missiontest {
namespace {

MissionModel* model()
{
    return MissionModel::getInstance();
}

// Which of the right-hand pieces a row shows.
struct Look {
    // In each of the four looks below exactly one piece is visible. Comparing all four together
    // also catches a piece left showing from an earlier state.
    bool bar;
    bool button;
    bool mark;
    bool spinner;
    bool operator==(const Look& o) const
    {
        return bar == o.bar && button == o.button && mark == o.mark && spinner == o.spinner;
    }
};

// Lets a failed comparison print the pieces by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Look& look)
{
    return out << "{bar " << look.bar << ", button " << look.button << ", mark " << look.mark << ", spinner "
               << look.spinner << "}";
}

Look lookOf(const MissionListItem* row)
{
    // The order must follow the fields of Look, because the values are assigned by position.
    return {row->getProgressBar()->isVisible(), row->getRewardButton()->isVisible(),
            row->getCompletedMark()->isVisible(), row->getLoadingNode()->isVisible()};
}

const Look kInProgress{true, false, false, false};
const Look kClaimable{false, true, false, false};
const Look kCompleted{false, false, true, false};
const Look kClaiming{false, false, false, true};

bool shows(const engine::Sprite* sprite, const std::string& path)
{
    // Compares texture pointers, which relies on the cache returning the same texture each time it
    // is asked for the same path.
    return sprite->getTexture() == engine::TextureCache::getInstance()->addImage(path);
}

class MissionPageTest : public MissionTest {
protected:
    // Returns the page under its own type, so callers can reach members of the derived page.
    // EXPECT is used because ASSERT is not allowed in a function that returns a value.
    template <typename Page>
    Page* onStage(Page* page)
    {
        EXPECT_NE(page, nullptr);
        scene->addChild(page);
        return page;
    }
};

struct ProgressCase {
    int cur;
    int need;
    const char* text;
    float percent;
};

class ProgressTest : public MissionPageTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, CountsAreShortenedFromAHundredThousandAndTheBarFillsByTheirRatio)
{
    const ProgressCase& c = GetParam();
    DailyListItem* row = DailyListItem::create();
    ASSERT_NE(row, nullptr);
    row->setInfo(MissionData(1, c.cur, c.need, MISSION_STATE_IN_PROGRESS, 1, 1500, 0, "Win"));
    EXPECT_EQ(row->getProgressBar()->getInfo()->getString(), c.text);
    EXPECT_FLOAT_EQ(row->getProgressBar()->getBar()->getPercentage(), c.percent);
    // The reward stays the same in all cases and shows the currency sign and the thousands
    // separator.
    EXPECT_EQ(row->getRewardNumLabel()->getString(), "$1,500");
}

// Each number is shortened on its own, so 99999 stays in full beside 100K. The bar uses the full
// counts and not the shortened text: 99999 of 100000 gives 99.999, and 250000 of 1000000 gives 25.
// A needed count of 0 or below fills the bar.
INSTANTIATE_TEST_SUITE_P(Counts, ProgressTest,
                         ::testing::Values(ProgressCase{150000, 200000, "150K/200K", 75},
                                           ProgressCase{99999, 100000, "99999/100K", 99.999f},
                                           ProgressCase{3, 10, "3/10", 30},
                                           ProgressCase{250000, 1000000, "250K/1M", 25},
                                           // Nothing needed: done, not a division by zero.
                                           ProgressCase{5, 0, "5/0", 100},
                                           ProgressCase{0, -1, "0/-1", 100}));

struct StateCase {
    int state;
    Look look;
    const char* dailyIcon;
    const char* commonIcon;
};

class StateTest : public MissionPageTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateTest, StateChoosesBarButtonOrMarkAndTheStatePicture)
{
    const StateCase& c = GetParam();
    // One record goes to all three kinds of row, so a difference in look can only come from the
    // row itself.
    const MissionData mission(1, 1, 2, c.state, 1, 100, 0, "Win");
    DailyListItem* daily = DailyListItem::create();
    CommonListItem* common = CommonListItem::create();
    EventListItem* event = EventListItem::create();
    daily->setInfo(mission);
    common->setInfo(mission);
    event->setInfo(mission);
    EXPECT_EQ(lookOf(daily), c.look);
    EXPECT_EQ(lookOf(common), c.look);
    EXPECT_EQ(lookOf(event), c.look);
    EXPECT_TRUE(shows(daily->getStateIcon(), c.dailyIcon));
    EXPECT_TRUE(shows(common->getStateIcon(), c.commonIcon));
}

// Rewarded and share-rewarded are told apart in the model but look alike here: both show the mark
// and the third picture.
INSTANTIATE_TEST_SUITE_P(
    States, StateTest,
    ::testing::Values(
        StateCase{MISSION_STATE_IN_PROGRESS, kInProgress, "image/en/hallscene/task/daily_1.png",
                  "image/en/hallscene/task/common_1.png"},
        StateCase{MISSION_STATE_CLAIMABLE, kClaimable, "image/en/hallscene/task/daily_2.png",
                  "image/en/hallscene/task/common_2.png"},
        StateCase{MISSION_STATE_REWARDED, kCompleted, "image/en/hallscene/task/daily_3.png",
                  "image/en/hallscene/task/common_3.png"},
        StateCase{MISSION_STATE_SHARE_REWARDED, kCompleted, "image/en/hallscene/task/daily_3.png",
                  "image/en/hallscene/task/common_3.png"}));

TEST_F(MissionPageTest, EmptyListShowsItsTextAndARefillHidesIt)
{
    DailyListTab* daily = onStage(DailyListTab::create());
    EventListTab* event = onStage(EventListTab::create());
    CommonListTab* common = onStage(CommonListTab::create());
    EXPECT_EQ(daily->getEmptyLabel()->getString(), "No daily task available now.");
    EXPECT_EQ(event->getEmptyLabel()->getString(), "No event task available now.");
    EXPECT_EQ(common->getEmptyLabel()->getString(), "No common task available now.");
    // The list type is spelled out because the compiler cannot deduce one from three different
    // pointer types.
    for (MissionListTab* page : std::initializer_list<MissionListTab*>{daily, event, common}) {
        EXPECT_TRUE(page->getItems().empty());
        EXPECT_TRUE(page->getEmptyLabel()->isVisible());
        // 614 - 99 leaves a height of 515, the same view height the scroll cases reckon with.
        EXPECT_EQ(page->getContentSize(), engine::Size(988, 614 - 99));
    }

    loadMissions({mission(1, 0, 1, 1)}, {}, {}, serverNow() + 100);
    // Rebuilds the rows of the existing page from the newly loaded list and hides the text again.
    daily->refreshList();
    EXPECT_EQ(daily->getItems().size(), 1u);
    EXPECT_FALSE(daily->getEmptyLabel()->isVisible());
    EXPECT_EQ(daily->getItems()[0]->getDescLabel()->getString(), "Win 3 hands");
}

TEST_F(MissionPageTest, EventPageListsOnlyMissionsStillRunning)
{
    const int now = serverNow();
    // A mission is listed while its expiry is strictly later than now: now and now - 5 are left
    // out, now + 1 and now + 3600 stay. That leaves missions 2 and 4, in their model order.
    loadMissions({}, {eventMission(1, 1, now), eventMission(2, 1, now + 1), eventMission(3, 1, now - 5),
                      eventMission(4, 1, now + 3600, false)},
                 {}, now + 100);
    EventListTab* page = onStage(EventListTab::create());
    // Fatal, because the lines below index both rows.
    ASSERT_EQ(page->getItems().size(), 2u);
    EXPECT_EQ(page->getItems()[0]->getMissionId(), 2);
    EXPECT_EQ(page->getItems()[1]->getMissionId(), 4);
    auto* shown = static_cast<EventListItem*>(page->getItems()[0]);
    // A single remaining second is shown as a whole minute.
    EXPECT_EQ(shown->getTimeLabel()->getString(), "1m ");
    EXPECT_TRUE(shown->getTimeLabel()->isVisible());
    EXPECT_TRUE(shown->getClockIcon()->isVisible());
    auto* untimed = static_cast<EventListItem*>(page->getItems()[1]);
    // The last argument of mission 4 turns its time display off. Its expiry still decides whether
    // it is listed.
    EXPECT_FALSE(untimed->getTimeLabel()->isVisible());
    EXPECT_FALSE(untimed->getClockIcon()->isVisible());
    // Expired missions stay in the model; only the page leaves them out.
    EXPECT_EQ(model()->getMissions(MISSION_TYPE_EVENT).size(), 4u);
}

struct ScrollCase {
    const char* name;
    int claimable;  // index of the one claimable mission of 20, or -1
    float offset;   // the table's offset afterwards
};

class ScrollTest : public MissionPageTest, public ::testing::WithParamInterface<ScrollCase> {};

// A view of 515 over twenty rows of 89 (1780).
TEST_P(ScrollTest, ShowingScrollsTheFirstClaimableMissionIntoView)
{
    std::vector<Json> daily;
    for (int i = 0; i < 20; ++i) {
        // With claimable at -1 no index matches, so all twenty missions stay in progress.
        daily.push_back(mission(i + 1, 0, 1, i == GetParam().claimable ? 2 : 1));
    }
    loadMissions(daily, {}, {}, serverNow() + 100);
    DailyListTab* page = onStage(DailyListTab::create());
    engine::TableView* table = page->getTableView();
    // A start between the two ends, -1265 at the top and 0 at the end, so that a jump to either
    // end and no movement at all give different results.
    table->setContentOffset(engine::Vec2(0, -700));
    page->setBeforeShow();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, GetParam().offset);
}

// A row's offset is its lower edge minus 1780, plus (515 - 89) / 2 = 213 to centre it, held
// between -1265 and 0. Row 10 ends at 11 * 89 = 979, which gives -588. Row 0 would give 89 - 1780
// + 213 = -1478 and is held at -1265; row 18 would give 1691 - 1780 + 213 = 124 and is held at 0.
INSTANTIATE_TEST_SUITE_P(Rows, ScrollTest,
                         ::testing::Values(ScrollCase{"FirstRowShowsTheTop", 0, 515 - 1780},
                                           ScrollCase{"RowFarDownIsCentred", 10, 979 - 1780 + 213},
                                           ScrollCase{"RowNearTheEndShowsTheEnd", 18, 0},
                                           ScrollCase{"NoneClaimableStays", -1, -700}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MissionPageTest, ClaimOutcomeReachesOnlyTheRowsOfThatMission)
{
    // Mission 7 stands in both the daily and the common list as two separate records, and mission
    // 8 shares the daily page with it.
    loadMissions({mission(7, 1, 1, 2), mission(8, 1, 1, 2)}, {}, {mission(7, 1, 1, 2)}, serverNow() + 100);
    DailyListTab* daily = onStage(DailyListTab::create());
    CommonListTab* common = onStage(CommonListTab::create());
    MissionListItem* seven = daily->getItems()[0];
    MissionListItem* eight = daily->getItems()[1];
    seven->rewardCallback(seven->getRewardButton());
    eight->rewardCallback(eight->getRewardButton());
    EXPECT_EQ(lookOf(seven), kClaiming);

    // Stands in for the model's own handling of the reply. It has to come before the pages are
    // told, since the rows read their state from this record.
    model()->getMission(MISSION_TYPE_DAILY, 7)->setState(MISSION_STATE_REWARDED);
    daily->rewardSuccess(7);
    common->rewardSuccess(7);
    EXPECT_EQ(lookOf(seven), kCompleted);
    EXPECT_TRUE(shows(static_cast<DailyListItem*>(seven)->getStateIcon(), "image/en/hallscene/task/daily_3.png"));
    // The outcome names mission 7, so the claim still running on mission 8 keeps its spinner.
    EXPECT_EQ(lookOf(eight), kClaiming);
    // The common list's own record of mission 7 was not claimed.
    EXPECT_EQ(lookOf(common->getItems()[0]), kClaimable);
    EXPECT_EQ(coinSounds(), 2);

    daily->rewardFailed(8);
    // The record of mission 8 was not changed, so it is still claimable and the button comes back.
    EXPECT_EQ(lookOf(eight), kClaimable);
    // A failed claim adds no coin sound.
    EXPECT_EQ(coinSounds(), 2);
}

TEST_F(MissionPageTest, FailedDuplicateClaimShowsTheModelsStateNotTheButton)
{
    loadMissions({mission(7, 1, 1, 2)}, {}, {}, serverNow() + 100);
    DailyListTab* page = onStage(DailyListTab::create());
    MissionListItem* row = page->getItems()[0];
    row->rewardCallback(row->getRewardButton());
    // The first of two claims went through before the second was refused.
    model()->getMission(MISSION_TYPE_DAILY, 7)->setState(MISSION_STATE_REWARDED);
    // The row follows the record even on failure. Bringing the button back would offer a reward
    // that has already been paid.
    page->rewardFailed(7);
    EXPECT_EQ(lookOf(row), kCompleted);
    EXPECT_TRUE(shows(static_cast<DailyListItem*>(row)->getStateIcon(), "image/en/hallscene/task/daily_3.png"));
}

TEST_F(MissionPageTest, RebuildDropsTheSpinnerAndTheOutcomeReachesTheNewRow)
{
    loadMissions({mission(7, 1, 1, 2)}, {}, {}, serverNow() + 100);
    DailyListTab* page = onStage(DailyListTab::create());
    MissionListItem* old = page->getItems()[0];
    old->rewardCallback(old->getRewardButton());
    // Rebuilds the rows while the claim is still without an outcome.
    page->refreshList();
    MissionListItem* fresh = page->getItems()[0];
    // Shows that the row really was replaced. From here on the old pointer serves only as an
    // address to compare, as the rebuild may have freed its row.
    ASSERT_NE(fresh, old);
    // The spinner belonged to the old row and not to the record, so the new row shows what the
    // model says: still claimable.
    EXPECT_EQ(lookOf(fresh), kClaimable);
    model()->getMission(MISSION_TYPE_DAILY, 7)->setState(MISSION_STATE_REWARDED);
    // The page finds the row by mission id, which is why the outcome reaches a row that did not
    // start the claim.
    page->rewardSuccess(7);
    EXPECT_EQ(lookOf(fresh), kCompleted);
}

TEST_F(MissionPageTest, RowButtonsTakeTouchesOnlyInsideThePage)
{
    loadMissions({mission(7, 1, 1, 2)}, {}, {}, serverNow() + 100);
    DailyListTab* page = onStage(DailyListTab::create());
    page->setPosition(18, 8);
    // Called after the page has been moved, so the rectangle is taken at the new position.
    page->setTouchRect();
    const engine::Rect rect = page->getItems()[0]->getMenu()->getTouchRect();
    EXPECT_EQ(rect.origin, engine::Vec2(18, 8));
    EXPECT_EQ(rect.size, page->getContentSize());
}

} // namespace
} // namespace missiontest
