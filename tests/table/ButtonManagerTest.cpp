/*
 * Drives the button manager singleton with one seated user and checks which of the OK, ready and
 * auto-ready buttons show and whether the auto-ready count runs. The fixture gives the manager a
 * layer to build on in SetUp and calls quit in TearDown. Tests call the button callbacks directly,
 * without touches, and read the outcome from the buttons and from GameDeskModel, which holds the
 * count.
 */
#include "manager/GameButtonManager.h"

#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "engine/NotificationCenter.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Messages.h"
#include "table/TableFixture.h"

namespace {

class ButtonManagerTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        buttons = GameButtonManager::getInstance();
        buttons->initButton(layer);
        user = seat(modeltest::kUserId, 0, PLAYER_STATE_SEATED);
        PlayerModel::getInstance()->refreshClientSeats();
    }
    void TearDown() override {
        buttons->quit();
        TableFixture::TearDown();
    }
    GameButtonManager* buttons = nullptr;
    Player* user = nullptr;
};

TEST_F(ButtonManagerTest, CancellingTheAutoReadyLeavesReadyOnlyForASeatedUser)
{
    // Both states run on the same buttons. In the second pass the ready button is still showing
    // from the first, so the check before the cancel also proves that showing auto-ready hides it.
    for (int state : {PLAYER_STATE_SEATED, PLAYER_STATE_STANDING}) {
        user->setState(state);
        buttons->setAutoReadyBtnVisible(true);
        EXPECT_TRUE(GameDeskModel::getInstance()->getInAutoReadyCountDown());
        EXPECT_FALSE(buttons->getReadyBtn()->isVisible());
        buttons->autoReadyCallback(nullptr);
        EXPECT_FALSE(GameDeskModel::getInstance()->getInAutoReadyCountDown()) << state;
        EXPECT_FALSE(buttons->autoReadyBtnIsVisible()) << state;
        EXPECT_EQ(buttons->getReadyBtn()->isVisible(), state == PLAYER_STATE_SEATED) << state;
    }
}

TEST_F(ButtonManagerTest, CancelWhileHiddenChangesNothing)
{
    buttons->setAutoReadyBtnVisible(false);
    // The count is started in the model while the button stays hidden, which shows that
    // cancelAutoReady goes by the button's visibility and not by the running count.
    GameDeskModel::getInstance()->startAutoReadyCountdown();
    buttons->cancelAutoReady();
    EXPECT_TRUE(GameDeskModel::getInstance()->getInAutoReadyCountDown());
    EXPECT_FALSE(buttons->getReadyBtn()->isVisible());
}

TEST_F(ButtonManagerTest, OkPostsTheSubmitAndCanBeDisabled)
{
    std::vector<std::string> posted;
    // The observer holds a reference to the local vector, so it has to be removed before the test
    // returns.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [&posted](const auto&) { posted.push_back(Messages::SUBMIT_POKER); }, Messages::SUBMIT_POKER);
    buttons->okCallback(nullptr);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EXPECT_EQ(posted.size(), 1u);
    buttons->setOkBtnEnable(false);
    EXPECT_FALSE(buttons->getOkBtn()->isEnabled());
}

TEST_F(ButtonManagerTest, RebuiltTableSetsTheButtonsFromTheModels)
{
    GameDeskModel* desk = GameDeskModel::getInstance();
    desk->setDeskState(DESK_STATE_IDLE);
    desk->setGameType(GAME_TYPE_PINEAPPLE);
    buttons->setOkAndReadyBtn();
    EXPECT_TRUE(buttons->autoReadyBtnIsVisible());
    EXPECT_TRUE(buttons->getOkBtn()->isVisible());
    EXPECT_FALSE(buttons->getOkBtn()->isEnabled());

    // Neither the idle state nor the pineapple type holds now, so the same call has to take back
    // both buttons it showed before.
    desk->setDeskState(2);
    desk->setGameType(GAME_TYPE_FOURTEEN);
    buttons->setOkAndReadyBtn();
    EXPECT_FALSE(buttons->autoReadyBtnIsVisible());
    EXPECT_FALSE(buttons->getOkBtn()->isVisible());
}

TEST_F(ButtonManagerTest, AfterQuitNothingIsTouched)
{
    buttons->quit();
    buttons->setOkBtnEnable(false);
    buttons->cancelAutoReady();
    buttons->setAutoReadyBtnVisible(true); // no table: no count may declare the user ready
    EXPECT_FALSE(GameDeskModel::getInstance()->getInAutoReadyCountDown());
    EXPECT_FALSE(buttons->autoReadyBtnIsVisible());
    EXPECT_EQ(buttons->getOkBtn(), nullptr);
    // Builds the buttons again so that TearDown's quit meets an initialised manager, as after the
    // other tests.
    buttons->initButton(layer);
}

} // namespace
