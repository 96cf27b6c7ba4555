/*
 * Calls the game controller's handlers directly, as if server messages had arrived, and checks
 * what they do to the seats, buttons, dialogs and turn timer. The models are filled first, because
 * most handlers take just an id, a seat or nothing and read the rest from PlayerModel and
 * GameDeskModel. Most tests call enterTable before anything else, since without a screen the table
 * events have no effect. Changes that arrive during a settlement are parked in two flags of the
 * controller and applied when it ends or the next hand starts.
 */
#include "manager/MainGameManager.h"

#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "gamedialog/PrivateInviteDialog.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Messages.h"
#include "socket/ServerErrorCode.h"
#include "table/TableFixture.h"

namespace {

constexpr int kOther = 2001;

// Two playing seats at a pineapple table, with the user on server seat 0. Client seats turn with
// the user, who is shown at 2, so the other player on server seat 1 appears at client seat 0.
class ControllerTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        controller = MainGameManager::getInstance();
        desk = GameDeskModel::getInstance();
        desk->setDeskID(7);
        desk->setGameType(GAME_TYPE_PINEAPPLE);
        desk->setNorActionTimeTotal(15);
        user = seat(modeltest::kUserId, 0, PLAYER_STATE_PLAYING);
        other = seat(kOther, 1, PLAYER_STATE_PLAYING);
        PlayerModel::getInstance()->refreshClientSeats();
        // Records the handler calls as text, in order. The lambda captures the fixture, so
        // TearDown clears the listener before anything else.
        controller->setHandlerListener([this](const std::string& call) { calls.push_back(call); });
    }
    void TearDown() override {
        controller->setHandlerListener(nullptr);
        controller->quit();
        GameAccountManager::getInstance()->quit();
        TableFixture::TearDown();
    }
    // The turn timer is judged by its remaining time: zero means it was not started or was
    // stopped.
    bool userTimerRuns() const { return PlayerManager::getInstance()->getTurnTimeLeft() > 0; }

    MainGameManager* controller = nullptr;
    GameDeskModel* desk = nullptr;
    Player* user = nullptr;
    Player* other = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ControllerTest, SnapshotEntersTheTableOnceAndKeepsTheEntryChips)
{
    enterTable();
    MainGameLayer* table = controller->getGameLayer();
    ASSERT_NE(table, nullptr);
    controller->snapshotResponsed(); // a reconnect only rebuilds
    EXPECT_EQ(controller->getGameLayer(), table);
    // The first entry comes from enterTable and the second from the direct call, so the repeated
    // snapshot was handled and still kept the same screen.
    EXPECT_EQ(calls, (std::vector<std::string>{"snapshotResponsed()", "snapshotResponsed()"}));
}

TEST_F(ControllerTest, SnapshotFramesTheBoardsOfFantasylandPlayersOnlyAtThePineappleTable)
{
    other->setInFantasy(true);
    enterTable();
    MainGameLayer* table = controller->getGameLayer();
    // Boards are indexed by client seat, so the seat is read from the player on each call instead
    // of using the server seat.
    auto framed = [table](const Player* player) {
        return table->getPokerSlotsNode(player->getClientSeat())->getFantasyFrameSprite(0)->isVisible();
    };
    EXPECT_TRUE(framed(other));
    EXPECT_FALSE(framed(user));
    EXPECT_FALSE(controller->isFantasyVisible());

    // The other player is still in fantasyland here, so the game type alone must take the frame
    // away when the snapshot is drawn again.
    desk->setGameType(GAME_TYPE_FOURTEEN);
    table->showSnapShotResult();
    EXPECT_FALSE(framed(other));
}

TEST_F(ControllerTest, WithoutAScreenTableEventsDoNothing)
{
    // Everything a deal or a parked change needs is set up except the screen, since enterTable is
    // not called. The checks below therefore fail if a handler skips its test for a screen.
    user->setSubmitLeftTime(15);
    desk->setDeskState(1);
    GameAccountManager::getInstance()->setAccounting(true);
    controller->rawCards(modeltest::kUserId);
    controller->newPlayer(kOther);
    controller->playerReady(kOther);
    EXPECT_FALSE(userTimerRuns());
    EXPECT_FALSE(controller->getPlayerChange());
    EXPECT_FALSE(controller->getPlayerStateChange());
    // The listener hears all three calls although none of them had an effect.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ControllerTest, SeatAndReadyChangesWaitForTheSettlementAndAHandStartAppliesThem)
{
    enterTable();
    // While accounting is set, a join or a departure only raises the player change flag and a
    // ready only raises the state change flag.
    GameAccountManager::getInstance()->setAccounting(true);
    controller->newPlayer(kOther);
    controller->playerQuitResponsed(1);
    EXPECT_TRUE(controller->getPlayerChange());
    controller->playerReady(kOther);
    EXPECT_TRUE(controller->getPlayerStateChange());

    other->setIsNewPlayer(true);
    // The hand start does not wait for accountFinish: it ends the accounting itself, clears both
    // flags, takes the new player mark off and sets the submit state back to 0.
    controller->gameStart();
    EXPECT_FALSE(GameAccountManager::getInstance()->getAccounting());
    EXPECT_FALSE(controller->getPlayerChange());
    EXPECT_FALSE(controller->getPlayerStateChange());
    EXPECT_FALSE(other->getIsNewPlayer());
    EXPECT_EQ(controller->getHasSubmitPoker(), 0);
}

TEST_F(ControllerTest, SeatsFollowJoinsReadiesTakeOversAndDepartures)
{
    desk->setDeskState(DESK_STATE_IDLE);
    user->setState(PLAYER_STATE_SEATED);
    other->setState(PLAYER_STATE_SEATED);
    enterTable();
    GameButtonManager::getInstance()->setAutoReadyBtnVisible(false); // as the snapshot leaves it mid-hand
    PlayerManager* seats = PlayerManager::getInstance();
    controller->newPlayer(kOther);
    ASSERT_NE(seats->getPlayerNode(kOther), nullptr);
    EXPECT_TRUE(seats->getSeatNode(0)->isVisible());
    // Two at an idle desk: every seat not ready counts down to the next hand.
    EXPECT_TRUE(seats->nextCountdownIsVisible(0));
    EXPECT_TRUE(seats->nextCountdownIsVisible(2));

    // The state goes into the model first, because playerReady carries just the id and the seat is
    // drawn from the model.
    other->setState(PLAYER_STATE_READY);
    controller->playerReady(kOther);
    EXPECT_TRUE(seats->readyMarkIsVisible(0));
    EXPECT_FALSE(seats->nextCountdownIsVisible(0));

    controller->playerTakeOver(kOther);
    EXPECT_TRUE(seats->takeOverIsVisible(0));
    controller->playerReconnect(kOther);
    EXPECT_FALSE(seats->takeOverIsVisible(0));

    // The argument is a client seat: 0 is the other player, whose server seat is 1. By contrast,
    // playerQuitResponsed takes the server seat.
    controller->playerStandUp(0);
    EXPECT_FALSE(seats->getSeatNode(0)->isVisible());
    EXPECT_FALSE(seats->readyMarkIsVisible(0));
}

TEST_F(ControllerTest, InviteButtonsOnEmptySeatsOfAPrivateTable)
{
    desk->setDeskType(3);
    enterTable();
    PlayerManager* seats = PlayerManager::getInstance();
    controller->newPlayer(kOther); // client seat 0
    EXPECT_FALSE(seats->getInviteBtn(0)->isVisible());
    EXPECT_TRUE(seats->getInviteBtn(1)->isVisible());

    // The callback is handed the button that was pressed, as a real press would do, and opens the
    // invite dialog in the form without the left part.
    seats->inviteCallback(seats->getInviteBtn(1));
    auto* invite = static_cast<PrivateInviteDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_PRIVATE_INVITE));
    EXPECT_TRUE(invite->isVisible());
    EXPECT_FALSE(invite->getShowLeft());

    // Client seat 0 falls empty with the departure below, yet no invite button may appear on
    // either seat, because the user no longer sits at the table.
    user->setState(PLAYER_STATE_STANDING);
    controller->playerQuitResponsed(1); // the other player's server seat
    EXPECT_FALSE(seats->getInviteBtn(0)->isVisible());
    EXPECT_FALSE(seats->getInviteBtn(1)->isVisible());
}

TEST_F(ControllerTest, AReadyDuringTheSettlementShowsWhenItEnds)
{
    enterTable();
    PlayerManager* seats = PlayerManager::getInstance();
    controller->newPlayer(kOther);
    // From here the model says ready but the seat must not show it, so the model and the screen
    // differ until accountFinish applies the parked change.
    GameAccountManager::getInstance()->setAccounting(true);
    other->setState(PLAYER_STATE_READY);
    controller->playerReady(kOther);
    EXPECT_FALSE(seats->readyMarkIsVisible(0));
    // The flag is lowered before accountFinish is called, so the finish finds the settlement over
    // and can redraw the seats.
    GameAccountManager::getInstance()->setAccounting(false);
    controller->accountFinish();
    EXPECT_TRUE(seats->readyMarkIsVisible(0));
    EXPECT_FALSE(controller->getPlayerStateChange());
}

TEST_F(ControllerTest, SettledHandShowsTheAutoReadyForASeatedUser)
{
    enterTable();
    // The user has to be seated and no longer playing, since the auto-ready count is offered to a
    // seated user.
    user->setState(PLAYER_STATE_SEATED);
    // No time is stepped: the accounting must be over and the count running by the time the call
    // returns.
    controller->resultReceived();
    EXPECT_FALSE(GameAccountManager::getInstance()->getAccounting());
    EXPECT_TRUE(desk->getInAutoReadyCountDown());
}

TEST_F(ControllerTest, CardsPerDeal)
{
    struct Case {
        int gameType;
        bool fantasy;
        int deal;
        int cards;
    };
    // Type 1 gives 5 cards on the first deal and 3 on later ones up to the fifth, so deal 5 gives
    // 3 while deals -1 and 6 give 0. In fantasyland, and at type 2, the first deal brings 14 cards
    // and later deals bring none. Type 3 deals nothing here.
    const Case cases[] = {
        {1, false, 1, 5}, {1, false, 2, 3}, {1, false, 5, 3}, {1, false, -1, 0}, {1, false, 6, 0},
        {1, true, 1, 14}, {1, true, 3, 0},  {2, false, 1, 14}, {2, true, 2, 0},  {3, false, 1, 0},
    };
    for (const Case& c : cases) {
        desk->setGameType(c.gameType);
        desk->setDeskState(c.deal);
        other->setInFantasy(c.fantasy);
        EXPECT_EQ(controller->getRawCardsNum(kOther), c.cards)
            << "type " << c.gameType << " fantasy " << c.fantasy << " deal " << c.deal;
    }
    // An id that nobody at the table holds gives 0 cards.
    EXPECT_EQ(controller->getRawCardsNum(4040), 0);
}

TEST_F(ControllerTest, DealAfterAnotherPlayersSubmitWaitsOnePointOneSeconds)
{
    enterTable();
    controller->gameStart();
    desk->setDeskState(2);
    user->setSubmitLeftTime(15);

    controller->rawCards(modeltest::kUserId); // after no submit: at once
    EXPECT_TRUE(userTimerRuns());
    // Stops the timer, so that the next check can pass only through the timer of the next deal.
    PlayerManager::getInstance()->stopAutoSubmitCountDown();
    PlayerManager::getInstance()->quit();

    controller->userSubmitted();
    controller->rawCards(modeltest::kUserId); // after the user's own submit: at once
    EXPECT_TRUE(userTimerRuns());
    PlayerManager::getInstance()->quit();

    // After the other player's submit the submit state reads 2 and the next deal is held back,
    // where the two deals above started at once.
    controller->playerSubmitted(kOther);
    EXPECT_EQ(controller->getHasSubmitPoker(), 2);
    controller->rawCards(modeltest::kUserId);
    // 1.05 s is just short of the 1.1 s wait, and the further 0.1 s makes 1.15 s. The timer has
    // then run for about 0.05 s, which is the amount taken from 15 below.
    step(1.05f);
    EXPECT_FALSE(userTimerRuns());
    step(0.1f);
    ASSERT_TRUE(userTimerRuns());
    // The timer starts 1.1 s after the message, from the time left the message carried: the
    // user's automatic submit lands that much after the server's own deadline.
    EXPECT_NEAR(PlayerManager::getInstance()->getTurnTimeLeft(), 15 - 0.05f, 0.05f);
}

TEST_F(ControllerTest, DelayedDealIsDroppedWhenTheTableIsLeft)
{
    enterTable();
    controller->playerSubmitted(kOther);
    desk->setDeskState(2);
    user->setSubmitLeftTime(15);
    controller->rawCards(modeltest::kUserId);
    controller->exitMainGame();
    // 1.5 s is well past the 1.1 s wait, so a delayed deal that outlived the screen would have
    // started the timer by now.
    step(1.5f);
    EXPECT_FALSE(userTimerRuns());
}

TEST_F(ControllerTest, LeavingClearsTheDeskDataAtOnce)
{
    enterTable();
    controller->userQuitResponsed(0);
    EXPECT_FALSE(controller->getInGame());
    EXPECT_EQ(PlayerModel::getInstance()->getPlayer(kOther), nullptr);
    EXPECT_EQ(desk->getDeskID(), -1);

    // A quick re-join writes its own desk data, which the old screen's release must not touch.
    seat(kOther, 1);
    enterTable();
    // Gives the old screen's release time to run before the new player entry is looked up.
    step(1.0f);
    EXPECT_NE(PlayerModel::getInstance()->getPlayer(kOther), nullptr);
}

TEST_F(ControllerTest, TheUsersOwnTakeOverLeavesAnotherPlayersDoesNot)
{
    enterTable();
    controller->playerTakeOver(kOther);
    EXPECT_TRUE(controller->getInGame());
    controller->playerTakeOver(modeltest::kUserId);
    EXPECT_FALSE(controller->getInGame());
}

TEST_F(ControllerTest, ServerErrors)
{
    std::vector<std::string> posted;
    auto* centre = engine::NotificationCenter::getInstance();
    // Four messages are watched but two are expected, so the session and server messages must stay
    // silent, and the unknown code 4242 must post nothing. Each lambda copies its own name,
    // because the loop variable is gone when the message arrives.
    for (const char* name : {Messages::NETWORK_ERROR, Messages::SESSION_INVALID, Messages::SERVER_INVALID,
                             Messages::MONEY_ISNOT_ENOUGH}) {
        centre->addObserver(this, [&posted, name](const auto&) { posted.push_back(name); }, name);
    }
    for (int code : {ServerErrorCode::NETWORK_ERROR, ServerErrorCode::MONEY_NOT_ENOUGH, 4242}) {
        controller->serverErrorResponed(code);
    }
    EXPECT_EQ(posted, (std::vector<std::string>{Messages::NETWORK_ERROR, Messages::MONEY_ISNOT_ENOUGH}));
    centre->removeAllObservers(this);

    // Re-choosing a server at a private table leaves it; at a public one it stays.
    enterTable();
    desk->setDeskType(1);
    controller->serverErrorResponed(ServerErrorCode::RECHOOSE_GAME_SERVER);
    EXPECT_TRUE(controller->getInGame());
    desk->setDeskType(3);
    controller->serverErrorResponed(ServerErrorCode::RECHOOSE_GAME_SERVER);
    EXPECT_FALSE(controller->getInGame());

    // The previous error left the table, so the next one needs a newly entered game to leave.
    enterTable();
    controller->serverErrorResponed(ServerErrorCode::DESK_NOT_EXIST);
    EXPECT_FALSE(controller->getInGame());
}

} // namespace
