/*
 * Checks the dialog manager's rules on which dialog closes which when one opens, and how the
 * player and invite dialogs act as toggles. Dialogs are addressed by the ids 0 to 11, and an id
 * outside that range is ignored or gives null. Dialog 11, the friend request, stays open when the
 * others are closed together. The fixture builds all dialogs on its layer in SetUp, and after quit
 * the manager has none until initDialog runs again.
 */
#include "manager/GameDialogManager.h"

#include <set>
#include <vector>

#include "common/BaseDialog.h"
#include "gamedialog/PlayerDialog.h"
#include "gamedialog/PrivateInviteDialog.h"
#include "model/PlayerModel.h"
#include "table/TableFixture.h"

namespace {

class DialogManagerTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        manager = GameDialogManager::getInstance();
        manager->initDialog(layer);
    }
    void TearDown() override {
        manager->quit();
        TableFixture::TearDown();
    }
    // Collects the ids of the open dialogs, so that a test can compare the whole picture at once.
    // It reads getIsShow, which changes as soon as a dialog is shown or hidden, so no frames need
    // to be stepped for the zoom.
    std::set<int> shown() const {
        std::set<int> ids;
        for (int id = 0; id < 12; ++id) {
            if (manager->getDialog(id)->getIsShow()) {
                ids.insert(id);
            }
        }
        return ids;
    }
    GameDialogManager* manager = nullptr;
};

TEST_F(DialogManagerTest, TwelveDialogsInIdOrderAtTheirZOrders)
{
    for (int id = 0; id < 12; ++id) {
        BaseDialog* dialog = manager->getDialog(id);
        ASSERT_NE(dialog, nullptr) << id;
        EXPECT_EQ(dialog->getParent(), layer) << id;
        // Dialogs 0 and 1 lie at z-order 9, below the other ten at 14.
        EXPECT_EQ(dialog->getLocalZOrder(), id <= 1 ? 9 : 14) << id;
    }
    EXPECT_NE(dynamic_cast<PlayerDialog*>(manager->getDialog(GAME_DIALOG_PLAYER)), nullptr);
    EXPECT_EQ(manager->getDialog(12), nullptr);
    EXPECT_EQ(manager->getDialog(-1), nullptr);
}

// One row of the table below: the dialogs open at the start, the operation, and the exact set that
// must be open afterwards. The operation is a plain function pointer, so its lambda cannot capture
// and gets the manager as an argument.
struct Opening {
    const char* name;
    std::vector<int> openBefore;
    void (*open)(GameDialogManager*);
    std::set<int> shownAfter;
};

TEST_F(DialogManagerTest, WhichOpeningHidesWhich)
{
    // The results include 11 where it was open before, and the friend request row opens it. Chat
    // is dialog 6, so with 5 and 11 open its button leaves 6 and 11, and a second press leaves 11
    // alone.
    const std::vector<Opening> cases = {
        {"exclusive show keeps only itself and 11", {5, 11, 3},
         [](GameDialogManager* m) { m->showDialog(6, true); }, {6, 11}},
        {"plain show hides nothing", {5, 11},
         [](GameDialogManager* m) { m->showDialog(6, false); }, {5, 6, 11}},
        {"top button opens alone", {5, 11},
         [](GameDialogManager* m) { m->showOrHide(GAME_DIALOG_CHAT); }, {6, 11}},
        {"top button closes a shown dialog", {6, 11},
         [](GameDialogManager* m) { m->showOrHide(GAME_DIALOG_CHAT); }, {11}},
        {"a touch on the table closes all but 11", {0, 7, 11},
         [](GameDialogManager* m) { m->hideAllDialog(); }, {11}},
        {"friend request hides nothing", {4},
         [](GameDialogManager* m) { m->showAddFriendMessage(7); }, {4, 11}},
        {"invite closes all but 11", {0, 2, 11},
         [](GameDialogManager* m) { m->showInviteDialog(true); }, {1, 11}},
        {"ids out of range change nothing", {3},
         [](GameDialogManager* m) { m->showDialog(12, true); m->showDialog(-1, true); m->showOrHide(12); },
         {3}},
    };
    for (const Opening& opening : cases) {
        for (int id : opening.openBefore) {
            // Opened without the exclusive flag, since an exclusive show would close the dialogs
            // opened earlier in this loop.
            manager->showDialog(id, false);
        }
        opening.open(manager);
        EXPECT_EQ(shown(), opening.shownAfter) << opening.name;
        // Each dialog is hidden by itself, because hideAllDialog would leave 11 open for the next
        // case.
        for (int id = 0; id < 12; ++id) {
            manager->getDialog(id)->hide();
        }
    }
}

TEST_F(DialogManagerTest, PlayerDialogTogglesPerPlayerAndFollowsTheSeat)
{
    // Client seats count from the user, who is always shown at 2: the client seat is (server seat
    // - user's seat + 2) modulo 3. With the user on 1, server seat 2 gives 3 modulo 3 = 0, and
    // server seat 0 gives 1.
    seat(modeltest::kUserId, 1);
    seat(2001, 2); // client seat 0
    seat(2002, 0); // client seat 1
    PlayerModel::getInstance()->refreshClientSeats();
    manager->showDialog(GAME_DIALOG_GIFT, false);
    manager->showDialog(GAME_DIALOG_ADD_FRIEND_MESSAGE, false);

    manager->showPlayerDialog(2001);
    auto* dialog = static_cast<PlayerDialog*>(manager->getDialog(GAME_DIALOG_PLAYER));
    // Opening the player dialog closes the gift dialog and leaves the friend request alone.
    EXPECT_EQ(shown(), (std::set<int>{0, 11}));
    EXPECT_EQ(dialog->getPlayerId(), 2001);
    // The tag holds the client seat of the player shown, and hidePlayerDialog is called with that
    // same kind of seat.
    EXPECT_EQ(dialog->getTag(), 0);

    // A different player takes over the open dialog, while asking for the same player again closes
    // it.
    manager->showPlayerDialog(2002);
    EXPECT_TRUE(dialog->getIsShow());
    EXPECT_EQ(dialog->getPlayerId(), 2002);
    EXPECT_EQ(dialog->getTag(), 1);

    manager->showPlayerDialog(2002);
    EXPECT_FALSE(dialog->getIsShow());

    // Emptying another seat leaves it; emptying its own seat closes it.
    manager->showPlayerDialog(2001);
    manager->hidePlayerDialog(1);
    EXPECT_TRUE(dialog->getIsShow());
    manager->hidePlayerDialog(0);
    EXPECT_FALSE(dialog->getIsShow());
}

TEST_F(DialogManagerTest, RefillingThePlayerDialogOfAPlayerWhoLeftClosesIt)
{
    seat(modeltest::kUserId, 0);
    seat(2001, 1);
    PlayerModel::getInstance()->refreshClientSeats();
    manager->showPlayerDialog(2001);
    auto* dialog = static_cast<PlayerDialog*>(manager->getDialog(GAME_DIALOG_PLAYER));
    manager->refreshPlayerDialogInfo(modeltest::kUserId); // shows another player: untouched
    // Without an id the refresh applies to whichever player is shown. He is still seated, so the
    // dialog stays open.
    manager->refreshPlayerDialogInfo();
    EXPECT_TRUE(dialog->getIsShow());
    EXPECT_EQ(dialog->getPlayerId(), 2001);

    // The player leaves the model first, so the refresh finds nobody to show and closes the
    // dialog.
    PlayerModel::getInstance()->playerQuit(2001);
    manager->refreshPlayerDialogInfo(2001);
    EXPECT_FALSE(dialog->getIsShow());
}

TEST_F(DialogManagerTest, SeatWithoutClientSeatOnlyClosesTheOthers)
{
    // A watcher has an entry in the model but no client seat to open the dialog at. The call still
    // closes the setting dialog, so nothing is left open.
    watcher(3001);
    manager->showDialog(GAME_DIALOG_SETTING, false);
    manager->showPlayerDialog(3001);
    manager->showPlayerDialog(4040); // nobody has this id
    EXPECT_TRUE(shown().empty());
}

TEST_F(DialogManagerTest, InviteDialogIsAToggleThatRemembersItsForm)
{
    auto* invite = static_cast<PrivateInviteDialog*>(manager->getDialog(GAME_DIALOG_PRIVATE_INVITE));
    manager->showInviteDialog(true);
    step(0.3f); // the zoom
    EXPECT_TRUE(invite->getShowLeft());
    // The argument does not matter when the dialog is open: the call closes it instead of
    // switching its form. The next call opens it again and then the argument counts.
    manager->showInviteDialog(false); // visible: closes
    // The dialog stays visible until its closing zoom ends, and a call before that would still
    // meet a visible dialog.
    step(0.3f);
    EXPECT_FALSE(invite->isVisible());
    manager->showInviteDialog(false);
    step(0.3f);
    EXPECT_TRUE(invite->isVisible());
    EXPECT_FALSE(invite->getShowLeft());
}

TEST_F(DialogManagerTest, BackKeyRuleAsksWhetherAnyDialogIsVisible)
{
    EXPECT_FALSE(manager->haveDialogVisible());
    // The friend request counts as a visible dialog here, although the closing rules pass it over.
    manager->showAddFriendMessage(5);
    EXPECT_TRUE(manager->haveDialogVisible());
}

TEST_F(DialogManagerTest, AfterQuitEveryOperationIsANoOp)
{
    manager->quit();
    manager->showDialog(2, true);
    manager->showPlayerDialog(1);
    manager->showInviteDialog(true);
    manager->playerChange();
    EXPECT_FALSE(manager->haveDialogVisible());
    EXPECT_EQ(manager->getDialog(0), nullptr);
    // Builds the dialogs again, so that TearDown's quit has a set to release.
    manager->initDialog(layer);
}

} // namespace
