// The store manager forwards to the registered set of store dialogs only, and starts the
// thirty-minute offer only while a store dialog is there.
#include "net/NetTestSupport.h"

#include "app/LobbyDialogBuilders.h"
#include "engine/Node.h"
#include "manager/HallDialogManager.h"
#include "store/MonthlyOfferDialog.h"
#include "store/NewPackDialog.h"
#include "store/StoreDialog.h"
#include "manager/StoreManager.h"
#include "model/StoreModel.h"
#include "net/RequestController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Both recording dialogs append to this one log, so a single vector comparison checks which dialog
// was reached and in what order. It lives at namespace scope and outlasts each fixture, which is
// why SetUp empties it.
std::vector<std::string> calls;

class RecordingStore : public StoreDialog {
public:
    explicit RecordingStore(std::string name) : name_(std::move(name)) {}
    void refreshSpecialOfferData() override { calls.push_back(name_ + ".special"); }
    void refreshMonthOfferData() override { calls.push_back(name_ + ".month"); }
    void refreshNewGiftAndNormalData() override { calls.push_back(name_ + ".packs"); }

private:
    std::string name_;
};

class RecordingMonthly : public MonthlyOfferDialog {
public:
    explicit RecordingMonthly(std::string name) : name_(std::move(name)) {}
    void refreshInfo() override { calls.push_back(name_ + ".monthInfo"); }

private:
    std::string name_;
};

class StoreManagerTest : public nettest::NetTest {
protected:
    // The store model is a singleton, so an offer left by an earlier test would still be there
    // without the clearing here.
    void SetUp() override
    {
        NetTest::SetUp();
        calls.clear();
        StoreModel::getInstance()->clearData();
    }
    void TearDown() override
    {
        // The manager is a singleton that was given the addresses of this fixture's members. Both
        // sets must be dropped before the fixture is destroyed, or the next test's first call
        // would reach dead objects. Quitting a set that was not registered has to be harmless,
        // since several tests register only one or none.
        manager()->quitHall();
        manager()->quitGame();
        StoreModel::getInstance()->clearData();
        NetTest::TearDown();
    }
    static StoreManager* manager() { return StoreManager::getInstance(); }

    // Registered by address, so the fixture keeps ownership. The names "hall" and "game" become
    // the prefix of each log entry.
    RecordingStore hallStore{"hall"};
    RecordingMonthly hallMonthly{"hall"};
    RecordingStore gameStore{"game"};
    RecordingMonthly gameMonthly{"game"};
};

TEST_F(StoreManagerTest, ForwardsReachTheSetRegisteredLast)
{
    // With no set registered, these calls must return without touching a dialog.
    manager()->refreshMonthOfferData();
    manager()->refreshSpecialOfferData();
    manager()->showMonthOfferDialog();
    manager()->showNewPackDialog();
    EXPECT_TRUE(calls.empty()) << "nothing registered";

    manager()->initHallStoreDialog(&hallStore, &hallMonthly, nullptr);
    manager()->refreshMonthOfferData();
    EXPECT_EQ((std::vector<std::string>{"hall.month", "hall.monthInfo"}), calls) << "the row, then the dialog";

    calls.clear();
    // The table registers before the lobby quits, so two sets overlap for a moment. Quitting the
    // hall must drop its own set and leave the current one alone; if it cleared the current one,
    // the two refreshes below would log nothing.
    manager()->initGameStoreDialog(&gameStore, &gameMonthly, nullptr);
    manager()->quitHall();
    manager()->refreshNewGiftAndNormalData();
    manager()->refreshSpecialOfferData();
    EXPECT_EQ((std::vector<std::string>{"game.packs", "game.special"}), calls)
        << "the lobby quitting after the table registered leaves the table current";

    calls.clear();
    // The hall set has already quit, so once the table quits too there is no set to fall back on.
    manager()->quitGame();
    manager()->refreshMonthOfferData();
    EXPECT_TRUE(calls.empty());
}

TEST_F(StoreManagerTest, MonthlyDialogRefreshNeedsAStoreDialog)
{
    // The monthly dialog is registered here, yet its refreshInfo is not called, because the store
    // dialog of the same set is null. The row and the dialog are refreshed together or not at all.
    manager()->initHallStoreDialog(nullptr, &hallMonthly, nullptr);
    manager()->refreshMonthOfferData();
    EXPECT_TRUE(calls.empty());
}

TEST_F(StoreManagerTest, ThirtyMinuteOfferStartsOnlyWithAStoreDialog)
{
    StoreModel* store = StoreModel::getInstance();
    // A known server time makes the end time exact: 1700000000 + 1800 = 1700001800.
    RequestController::getInstance()->setServerTime(1700000000);
    store->setShow30MinOffer(true);
    store->set30MinOfferLeftTime(1800);
    store->set30MinOfferPosterUrl("http://127.0.0.1:1/not-downloaded.png");

    // The server's grant is already set in the model, so the client flag staying false comes from
    // the absence of a store dialog alone.
    manager()->start30MinOffer();
    EXPECT_FALSE(store->getClientShow30MinOffer()) << "granted, not started";

    manager()->initGameStoreDialog(&gameStore, &gameMonthly, nullptr);
    manager()->start30MinOffer();
    EXPECT_TRUE(store->getClientShow30MinOffer()) << "runs without its poster";
    EXPECT_EQ(1700000000 + 1800, store->get30MinOfferEndTime());
    // Starting the offer changes which packs are on sale, so the store gets one pack refresh. The
    // month and special rows are left alone.
    EXPECT_EQ(std::vector<std::string>{"game.packs"}, calls);
}

// A start that installed nothing: the managers drop what only the screens' side can do, say so,
// and keep their own state.
TEST_F(StoreManagerTest, WithoutTheLobbyBuildersNothingIsMadeOrCalled)
{
    StoreModel* store = StoreModel::getInstance();
    RequestController::getInstance()->setServerTime(1700000000);
    store->setShow30MinOffer(true);
    store->set30MinOfferLeftTime(1800);
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    // Takes away the two registrations the app's start made, on singletons that later tests in
    // this binary share. They have to be put back before the test ends.
    dialogs->setBuilders(nullptr);
    manager()->setDialogCalls(nullptr);
    engine::Node* lobby = engine::Node::create();
    dialogs->initDialog(lobby);
    // This registration is made while the dialog calls are missing and must still be remembered,
    // since the last check relies on it without registering again.
    manager()->initHallStoreDialog(&hallStore, &hallMonthly, nullptr);
    manager()->refreshMonthOfferData();
    manager()->showMonthOfferDialog();
    const bool monthVisible = manager()->isMonthOfferDialogVisible();
    manager()->start30MinOffer();
    // The visibility and the log lines are taken before the install below, so they describe only
    // the stage with nothing registered.
    const std::vector<std::string> lines = nettest::logLines();
    LobbyDialogBuilders::install();

    EXPECT_TRUE(lobby->getChildren().empty());
    EXPECT_EQ(nullptr, dialogs->getDialog(HALL_DIALOG_STORE));
    EXPECT_FALSE(monthVisible);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(store->getClientShow30MinOffer()) << "the model's side of the offer still starts";
    // Compares whole log lines, so a changed word or an added prefix fails the check.
    const auto said = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(said("HallDialogManager: no lobby dialog builders registered, the call does nothing"));
    EXPECT_TRUE(said("StoreManager: no store dialog calls registered, the call does nothing"));

    // The one install call brought back the store dialog calls as well, and the hall set
    // registered earlier is still current.
    manager()->refreshMonthOfferData();
    EXPECT_EQ((std::vector<std::string>{"hall.month", "hall.monthInfo"}), calls) << "installed again";
}

} // namespace
