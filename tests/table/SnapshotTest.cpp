// The table screen rebuilt from the table models, entered through the controller as a join or a
// reconnect does: seats, face-down cards, the user's hand, the deck pile, countdowns and notices.
#include "gamescene/MainGameLayer.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/BaseButton.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "gamedialog/GameBackDialog.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/MainGameManager.h"
#include "manager/PlayerManager.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/PlayerModel.h"
#include "peer/GameServerPeer.h"
#include "peer/WireBytes.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "table/TableFixture.h"
#include "utils/CurrentTimeMillis.h"
#include "support/FramePump.h"

using namespace std::chrono_literals;

namespace {

// Server seats 0, 1, 2: the user at 0 puts the left opponent at 1 and the right one at 2.
constexpr int kUser = modeltest::kUserId;
constexpr int kLeft = 2001;
constexpr int kRight = 2002;

// Ranks rise from 2 in the order of the cells, so onCells({0, 3, 4}, 2) gives ranks 2, 3 and 4 of
// suit 2 on cells 0, 3 and 4. Thirteen cells use up the suit, ending at rank 14. Give each player
// at a table a suit of its own, or the same card is dealt twice.
std::vector<Poker> onCells(const std::vector<int>& cells, int suit)
{
    std::vector<Poker> cards;
    int rank = 2;
    for (int cell : cells) {
        cards.emplace_back(suit, rank++, cell);
    }
    return cards;
}

// Cell -1 marks a card not placed yet. Ranks fall from 14, and after thirteen cards the suit drops
// by one: inHand(14) ends with i = 13, which is suit 3 - 1 = 2 and rank 14 - 0 = 14. A board in
// suit 2 next to such a hand must therefore stop short of rank 14.
std::vector<Poker> inHand(int count, int suit = 3)
{
    std::vector<Poker> cards;
    for (int i = 0; i < count; ++i) {
        cards.emplace_back(suit - i / 13, 14 - i % 13, -1);
    }
    return cards;
}

// Leaves cells 1 and 10 free, which the drag test relies on for its two cards.
const std::vector<int> kFirstFive = {0, 3, 4, 8, 9};

// Each test fills the desk and player models first, then calls enter() and reads the result off
// the screen. The helpers that inspect the screen take client seats, where the left opponent is 0,
// the right one 1 and a seated user 2, while playing() and the desk positions take server seats.
class SnapshotTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        controller = MainGameManager::getInstance();
        desk = GameDeskModel::getInstance();
        desk->setDeskID(7);
        desk->setGameType(GAME_TYPE_PINEAPPLE);
        // With three seats, three other players fill the table, which the last case of the notices
        // test needs.
        desk->setSeat(3);
        desk->setStake(100);
        desk->setNorActionTimeTotal(15);
        // Differs from the normal 15 so that a test can tell which of the two totals a turn was
        // given.
        desk->setFantasyActionTimeTotal(60);
        desk->setStartNextLeftTime(5);
        // Back from the background just now: no welcome notice unless a test says otherwise.
        GameModel::getInstance()->setLastGamePauseTime(CurrentTimeMillis::get());
    }
    void TearDown() override {
        // The screen goes while the base fixture is still up, since it hangs in that fixture's
        // scene.
        leave();
        TableFixture::TearDown();
    }
    // The table is left and its players gone, for the next entry of one test.
    void leave() {
        // May run before any enter() and twice in a row: the loops call it ahead of their first
        // case, and SnapshotRoadTest calls it before this class's TearDown does so again. The null
        // check and the reset of the pointer make the repeat harmless.
        controller->quit();
        if (screen != nullptr) {
            screen->removeFromParent();
            screen = nullptr;
        }
        PlayerModel::getInstance()->clearPlayers();
    }

    // The current cards carry their board cells, the dealt ones still have cell -1. The fourth
    // argument of setDataInGame stays empty here; the fourteen-card test fills it for a revealed
    // board. The 12 is the time left on the turn, which the reconnect test outlasts with a step of
    // 13.
    static Player* playing(int uid, int serverSeat, std::vector<Poker> current, std::vector<Poker> dealt = {},
                           bool submitted = false) {
        Player* player = seat(uid, serverSeat, PLAYER_STATE_PLAYING);
        player->setDataInGame(submitted, 12, std::move(current), {}, std::move(dealt), {});
        return player;
    }
    // The models are filled; the table is entered and rebuilt from them.
    MainGameLayer* enter() {
        // Has to follow the last seat() or playing() call, because client seats depend on where
        // the user sits among the players. With the user at server seat 0, server seats 0, 1 and 2
        // become client seats 2, 0 and 1.
        PlayerModel::getInstance()->refreshClientSeats();
        controller->snapshotResponsed();
        screen = controller->getGameLayer();
        // An EXPECT, because a fatal ASSERT needs a function returning void. The code below
        // therefore still has to cope with a null screen.
        EXPECT_NE(screen, nullptr);
        // Without a lobby to slide from, the screen flow leaves the new screen for us to show.
        if (screen != nullptr && screen->getParent() == nullptr) {
            scene->addChild(screen);
        }
        return screen;
    }
    // Counts shown sprites alone; compare it with the size of getPokerSends() to learn whether
    // hidden ones exist as well.
    int visibleSends(int seat) const {
        int visible = 0;
        for (const engine::Sprite* sprite : screen->getPokerSends(seat)) {
            visible += sprite->isVisible() ? 1 : 0;
        }
        return visible;
    }
    // Keeps the order of getUserPokers(), so a comparison checks which card lies on which cell and
    // not just the set of cells.
    std::vector<int> handCells() const {
        std::vector<int> cells;
        for (const PokerNode* node : screen->getUserPokers()) {
            cells.push_back(node->getPos());
        }
        return cells;
    }
    bool trayShows(int seat, int count) const {
        const SendPokerBgNode* tray = screen->getSendPokerBgNode(seat);
        return tray->isVisible() && tray->getPokerNum() == count;
    }
    // A hidden card gives false whichever side is asked for, so a true result with faceUp false
    // means a visible back.
    bool cardShown(int seat, int cell, bool faceUp) const {
        const PokerNode* node = screen->getPokerSlotsNode(seat)->getPokerNode(cell);
        return node->isVisible() && node->isInHand() == faceUp;
    }
    // Counts faces and backs alike, so thirteen backs give 13 just as a revealed board does. Use
    // cardShown() to tell the sides apart.
    int shownOnBoard(int seat) const {
        int shown = 0;
        for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
            shown += screen->getPokerSlotsNode(seat)->pokerIsVisible(cell) ? 1 : 0;
        }
        return shown;
    }
    // Needs both the visible ring and time left, so a ring standing at zero counts as stopped.
    bool seatTimerRuns(int seat) const {
        const PlayerNode* node = PlayerManager::getInstance()->getSeatNode(seat);
        return node->getRing(0)->isVisible() && node->getLeftTime() > 0;
    }
    // The buttons are tagged with the constant of the dialog they belong to. A tag that no button
    // carries gives false too.
    bool topButtonVisible(int tag) const {
        for (const BaseButton* button : screen->getBtnNode()->getButtons()) {
            if (button->getTag() == tag) {
                return button->isVisible();
            }
        }
        return false;
    }
    // The type is read while the notice is showing; otherwise the result is -1, the value the case
    // table uses for no notice.
    int noticeShown() const {
        const NotificationDialog* notice = screen->getNotificationDialog();
        return notice->getIsShow() ? notice->getType() : -1;
    }

    MainGameManager* controller = nullptr;
    GameDeskModel* desk = nullptr;
    // Null before enter() and after leave(). The fixture does not delete it.
    MainGameLayer* screen = nullptr;
};

// Three entries share one test body: user and a ready opponent, user and a seated opponent, then a
// lone opponent with the user watching. In the last one a single player is seated, so no countdown
// may start.
TEST_F(SnapshotTest, BetweenHandsShowsNoDealAndWaitsForTheNextHandOnlyWithTwoSeated)
{
    desk->setDeskState(DESK_STATE_IDLE);
    seat(kUser, 0, PLAYER_STATE_SEATED);
    seat(kLeft, 1, PLAYER_STATE_READY);
    enter();
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_TRUE(screen->getPokerSends(seat).empty()) << seat;
        EXPECT_FALSE(screen->getSendPokerBgNode(seat)->isVisible()) << seat;
    }
    EXPECT_TRUE(screen->getUserPokers().empty());
    EXPECT_FALSE(screen->getCanOperate());
    EXPECT_EQ(screen->getLeftRealPokerNum(), 52);
    // The full count between hands; the third-deal test below finds 4 with three cards on a tray.
    EXPECT_EQ(screen->getLeftSendPokerNum(), 7);
    PlayerManager* seats = PlayerManager::getInstance();
    EXPECT_TRUE(seats->readyMarkIsVisible(0));
    // The seated user counts down on the auto-ready button, not on the seat's digits.
    EXPECT_TRUE(GameButtonManager::getInstance()->autoReadyBtnIsVisible());
    EXPECT_FALSE(seats->nextCountdownIsVisible(2));

    // A seated opponent waits on its digits, but not when it sits alone while the user watches.
    leave();
    seat(kUser, 0, PLAYER_STATE_SEATED);
    seat(kRight, 2, PLAYER_STATE_SEATED);
    enter();
    EXPECT_TRUE(seats->nextCountdownIsVisible(1));
    leave();
    watcher(kUser);
    seat(kRight, 2, PLAYER_STATE_SEATED);
    enter();
    // Checks every client seat, so the result does not depend on where the opponent is placed when
    // the user has no seat.
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_FALSE(seats->nextCountdownIsVisible(seat)) << seat;
        EXPECT_FALSE(seats->readyMarkIsVisible(seat)) << seat;
    }
}

TEST_F(SnapshotTest, AnotherPlayersThirdDealLiesFaceDownOnItsTrayWithItsTimer)
{
    desk->setDeskState(3);
    desk->setCurrentPos(1);
    desk->setDealerPos(2);
    // The boards differ on purpose: cell 11 is filled on the right opponent's board alone and cell
    // 10 is empty on the user's, so the two cardShown() checks below would notice exchanged
    // boards.
    playing(kUser, 0, onCells({0, 1, 3, 4, 5, 8, 9}, 3), {}, true);
    // The dealt list is left empty, yet three backs are expected: they have to come from the desk
    // state and the turn, as another player's card values are not given.
    playing(kLeft, 1, onCells({0, 3, 4, 5, 8, 9, 10}, 2));
    playing(kRight, 2, onCells({0, 3, 4, 8, 9, 10, 11}, 1), {}, true);
    enter();

    EXPECT_EQ(visibleSends(0), 3);
    EXPECT_EQ(screen->getPokerSends(0).size(), 3u);
    EXPECT_TRUE(trayShows(0, 3));
    EXPECT_TRUE(screen->getPokerSends(1).empty());
    EXPECT_TRUE(screen->getPokerSends(2).empty());
    // Already on the tray: nothing flies and the deck does not shrink any more.
    const std::vector<engine::Sprite*>& backs = screen->getPokerSends(0);
    // Half a second gives a flight time to show itself, so the scale and position checks cover
    // more than the first frame.
    step(0.5f);
    for (size_t i = 0; i < backs.size(); ++i) {
        EXPECT_FLOAT_EQ(backs[i]->getScale(), PokerNode::POKER_SCALE_S);
        EXPECT_EQ(backs[i]->getPosition(), screen->getSendPokerBgNode(0)->getPoint(static_cast<int>(i)));
    }
    EXPECT_TRUE(seatTimerRuns(0));
    EXPECT_FALSE(seatTimerRuns(1));

    // Every seat's earlier cards lie face up on its board, the user holds nothing.
    EXPECT_EQ(shownOnBoard(0), 7);
    EXPECT_EQ(shownOnBoard(1), 7);
    EXPECT_EQ(shownOnBoard(2), 7);
    EXPECT_TRUE(cardShown(0, 10, true));
    EXPECT_TRUE(cardShown(1, 11, true));
    EXPECT_TRUE(screen->getUserPokers().empty());
    EXPECT_TRUE(screen->getHasSubmit());

    // 52 less 21 on the boards and 3 on the tray.
    EXPECT_EQ(screen->getLeftRealPokerNum(), 28);
    EXPECT_EQ(screen->getLeftSendPokerNum(), 4);
    // The dealer at server seat 2 is the right opponent.
    EXPECT_TRUE(screen->getDealerSprite()->isVisible());
    EXPECT_FLOAT_EQ(screen->getDealerSprite()->getScale(), 0.66f);
}

TEST_F(SnapshotTest, TheUsersDealLiesOpenOnTheHandCellsWithItsHint)
{
    struct Case {
        int deskState;
        std::vector<int> board;
        int dealt;
        std::vector<int> cells;
        std::string hint;
    };
    // The hand cells follow board cells 0 to 12. Three cards take 13 to 15 and five take 16 to 20,
    // so the size of the deal decides where the hand starts.
    const std::vector<Case> cases = {
        {1, {}, 5, {16, 17, 18, 19, 20}, "Place 5 cards to the slots"},
        {3, {0, 3, 4, 8, 9, 10, 11}, 3, {13, 14, 15}, "Place 2 cards and fold 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deskState);
        leave();
        desk->setDeskState(c.deskState);
        desk->setCurrentPos(0);
        playing(kUser, 0, onCells(c.board, 0), inHand(c.dealt));
        playing(kLeft, 1, onCells(c.board, 1), {}, true);
        enter();

        EXPECT_EQ(handCells(), c.cells);
        for (size_t i = 0; i < screen->getUserPokers().size(); ++i) {
            const PokerNode* node = screen->getUserPokers()[i];
            EXPECT_TRUE(node->isVisible() && node->isInHand()) << i;
            EXPECT_EQ(node->getPosition(), screen->getCellPoint(c.cells[i]));
            // inHand() counts down from 14, so this shows that the cards keep their dealt order on
            // the cells.
            EXPECT_EQ(node->getPokerData().getNum(), 14 - static_cast<int>(i));
        }
        EXPECT_TRUE(trayShows(2, c.dealt));
        // The user's own deal is made of the card nodes in getUserPokers(), so no face-down
        // sprites are expected although the tray shows the count.
        EXPECT_TRUE(screen->getPokerSends(2).empty());
        EXPECT_TRUE(screen->getTipLabel()->isVisible());
        EXPECT_EQ(screen->getTipLabel()->getString(), c.hint);
        EXPECT_TRUE(screen->getCanOperate());
        EXPECT_FALSE(screen->getHasSubmit());
        EXPECT_GT(PlayerManager::getInstance()->getTurnTimeLeft(), 0);
        // Both players hold the same number of board cards. The first case gives 52 - 0 - 5 = 47,
        // the second 52 - 14 - 3 = 35.
        EXPECT_EQ(screen->getLeftRealPokerNum(), 52 - 2 * static_cast<int>(c.board.size()) - c.dealt);
    }
}

TEST_F(SnapshotTest, AFantasylandUserWhoHasNotSubmittedFindsTheArrangementOpen)
{
    desk->setDeskState(2);
    // The turn belongs to the left opponent, yet the user's timer must run as well, because a
    // fantasyland hand is arranged alongside the normal turns.
    desk->setCurrentPos(1);
    playing(kUser, 0, {}, inHand(14))->setInFantasy(true);
    playing(kLeft, 1, onCells(kFirstFive, 2));
    enter();

    EXPECT_TRUE(screen->isFantasyVisible());
    EXPECT_EQ(screen->getFantasyLayer()->getArrangement().getHand().size(), 14u);
    // The user may hide the arrangement to watch the table, and come back to it.
    EXPECT_TRUE(GameButtonManager::getInstance()->getSwitchBtn()->isVisible());
    // Scattered, turned backs on the user's board, behind the open arrangement.
    EXPECT_EQ(visibleSends(2), 14);
    const PokerSlotsNode* board = screen->getPokerSlotsNode(2);
    // The lower left corner of a square of side 30 centred on half the board's width and a third
    // of its height. Each back lies at a random place in it, so the loop tests the range from 0 up
    // to but not including 30 on both axes.
    const engine::Vec2 scatter = board->getPosition() + engine::Vec2(board->getContentSize().width / 2 - 15,
                                                                      board->getContentSize().height / 3 - 15);
    for (const engine::Sprite* sprite : screen->getPokerSends(2)) {
        const engine::Vec2 offset = sprite->getPosition() - scatter;
        EXPECT_TRUE(offset.x >= 0 && offset.x < 30 && offset.y >= 0 && offset.y < 30) << offset.x << ", " << offset.y;
        EXPECT_FLOAT_EQ(sprite->getScale(), PokerNode::POKER_SCALE_B);
    }
    EXPECT_FALSE(screen->getSendPokerBgNode(2)->isVisible());
    EXPECT_TRUE(screen->getUserPokers().empty());
    EXPECT_TRUE(screen->getPokerSlotsNode(2)->getFantasyFrameSprite(0)->isVisible());
    // The left opponent's second deal and both timers.
    EXPECT_TRUE(trayShows(0, 3));
    EXPECT_TRUE(seatTimerRuns(0));
    EXPECT_TRUE(seatTimerRuns(2));
    // The fantasyland total from SetUp, not the normal 15.
    EXPECT_FLOAT_EQ(PlayerManager::getInstance()->getTurnTimeTotal(), 60);
    EXPECT_EQ(screen->getLeftRealPokerNum(), 52 - 5 - 3 - 14);
}

TEST_F(SnapshotTest, FourteenCardTableHidesBoardsUntilTheyAreRevealed)
{
    // The game type alone has to open the arrangement here, since the user is not marked as being
    // in fantasyland. That is also why the fantasy frame is expected to be hidden.
    desk->setGameType(GAME_TYPE_FOURTEEN);
    desk->setDeskState(1);
    desk->setCurrentPos(0);
    playing(kUser, 0, {}, inHand(14));
    // Submitted, not revealed: its board holds thirteen backs, its current cards stay hidden.
    playing(kLeft, 1, onCells({0, 1, 2}, 2), {}, true);
    // Submitted and revealed.
    Player* right = playing(kRight, 2, {}, {}, true);
    // Replaces what playing() stored. The thirteen cards go into the fourth argument instead of
    // the current cards, and this is what makes the board count as revealed.
    right->setDataInGame(true, 0, {}, onCells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1), {}, {});
    enter();

    EXPECT_TRUE(screen->isFantasyVisible());
    EXPECT_FALSE(GameButtonManager::getInstance()->getSwitchBtn()->isVisible());
    EXPECT_EQ(visibleSends(2), 14);
    EXPECT_TRUE(screen->getPokerSends(0).empty());
    EXPECT_EQ(shownOnBoard(0), 13);
    for (int cell = 0; cell < PokerSlotsNode::CELL_COUNT; ++cell) {
        EXPECT_TRUE(cardShown(0, cell, false)) << cell;
    }
    EXPECT_EQ(shownOnBoard(1), 13);
    EXPECT_TRUE(cardShown(1, 12, true));
    EXPECT_FALSE(screen->getPokerSlotsNode(2)->getFantasyFrameSprite(0)->isVisible());
    // Only the right opponent's revealed cards and the user's backs have left the deck.
    EXPECT_EQ(screen->getLeftRealPokerNum(), 52 - 13 - 14 - 3);
}

TEST_F(SnapshotTest, NoticesOfAReturningUser)
{
    struct Case {
        const char* name;
        int64_t awayMillis;
        bool userSeated;
        int others;
        int notice; // -1: none
    };
    // The first two cases differ in the time away alone, the last two in the number of other
    // players alone, so each pair isolates one condition.
    const std::vector<Case> cases = {
        {"playing, back after 10 s", 10000, true, 1, NOTICE_WELCOME_BACK},
        {"playing, back after 1 s", 1000, true, 1, -1},
        {"seat taken away", 10000, false, 1, NOTICE_QUIT_DESK_OFFLINE},
        {"seat taken away, table full", 10000, false, 3, NOTICE_DESK_FULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leave();
        desk->setDeskState(2);
        desk->setCurrentPos(1);
        // Set again for each case, counted back from now, because it replaces the fresh pause time
        // from SetUp.
        GameModel::getInstance()->setLastGamePauseTime(CurrentTimeMillis::get() - c.awayMillis);
        if (c.userSeated) {
            playing(kUser, 0, onCells(kFirstFive, 3), {}, true);
        } else {
            watcher(kUser);
        }
        const int others[] = {kLeft, kRight, 2003};
        for (int i = 0; i < c.others; ++i) {
            // Without the user the others start at server seat 0, so three of them take 0, 1 and 2
            // and fill the table. With the user at 0 they start at 1. Suits 0 to 2 stay clear of
            // the user's suit 3.
            playing(others[i], c.userSeated ? i + 1 : i, onCells(kFirstFive, i));
        }
        enter();
        EXPECT_EQ(noticeShown(), c.notice);
    }
}

TEST_F(SnapshotTest, WithoutTheUsersRecordTheUserCannotActAndIsNotGreeted)
{
    desk->setDeskState(2);
    desk->setCurrentPos(1);
    // Replaces the fresh time from SetUp with one far in the past, so a short absence cannot be
    // the reason that no notice appears.
    GameModel::getInstance()->setLastGamePauseTime(0);
    playing(kLeft, 1, onCells(kFirstFive, 2));
    playing(kRight, 2, onCells(kFirstFive, 1), {}, true);
    enter();

    EXPECT_TRUE(screen->getUserPokers().empty());
    EXPECT_EQ(noticeShown(), -1);
    EXPECT_FALSE(topButtonVisible(GAME_DIALOG_CHAT));
    EXPECT_FALSE(topButtonVisible(GAME_DIALOG_GIFT));
    auto* back = dynamic_cast<GameBackDialog*>(GameDialogManager::getInstance()->getDialog(GAME_DIALOG_BACK));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->getStandupEnable());
    EXPECT_FALSE(screen->getHasSubmit());
    EXPECT_FALSE(screen->getCanOperate());
}

TEST_F(SnapshotTest, AReconnectBetweenHandsDropsTheTurnAndTheArrangementLeftFromBefore)
{
    desk->setDeskState(2);
    desk->setCurrentPos(0);
    Player* user = playing(kUser, 0, onCells(kFirstFive, 3), inHand(3));
    Player* left = playing(kLeft, 1, onCells(kFirstFive, 2), {}, true);
    enter();
    // Shows that the turn was running, without which the later check that it stopped would prove
    // nothing.
    ASSERT_TRUE(seatTimerRuns(2));
    // Opened by hand to stand for an arrangement left over from before; this hand is an ordinary
    // three-card deal.
    screen->setFantasyVisible(true);

    // The hand ended while the connection was down.
    desk->setDeskState(DESK_STATE_IDLE);
    // The same player records are changed in place, without leave(), so the second snapshot meets
    // a screen that still holds the old hand.
    for (Player* player : {user, left}) {
        player->setState(PLAYER_STATE_SEATED);
        player->setDataInGame(false, 0, {}, {}, {}, {});
    }
    controller->snapshotResponsed();
    // The rebuild must reuse the screen. With a new one, the checks below would pass without any
    // leftover having been cleared.
    ASSERT_EQ(controller->getGameLayer(), screen);
    EXPECT_FALSE(screen->isFantasyVisible());
    EXPECT_FALSE(seatTimerRuns(2));
    EXPECT_TRUE(screen->getUserPokers().empty());
    // The old turn runs out without sending an empty arrangement.
    step(13);
    EXPECT_FALSE(screen->getHasSubmit());
}

// A rejoin in the middle of the user's arrangement, against the loopback game server.
class SnapshotRoadTest : public SnapshotTest {
protected:
    void SetUp() override {
        SnapshotTest::SetUp();
        // The answer is prepared before the client learns the port, so it is in place when the
        // connection opens.
        server.answerPing(1);
        RequestResponseManager::getInstance()->setServer("127.0.0.1", server.port());
        // A fatal failure in SetUp keeps the test body from running without a connection.
        ASSERT_TRUE(pumpUntil([] { return RequestResponseManager::getInstance()->isConnected(); }));
    }
    void TearDown() override {
        leave();
        RequestResponseManager::getInstance()->reset();
        // Frames keep running until the client is disconnected, so the connection does not reach
        // into the next test.
        pumpUntil([] { return !RequestResponseManager::getInstance()->isConnected(); });
        SnapshotTest::TearDown();
    }
    // Network results are handed over on this thread before the main loop runs, so the frame that
    // follows already reflects them.
    void frame() {
        SocketResponseManager::getInstance()->dealResponsesInGLThread();
        SocketResponseManager::getInstance()->dealErrorInGLThread();
        director->mainLoop(tabletest::kFrame);
    }
    bool pumpUntil(const std::function<bool()>& done) {
        // The prefix is needed: inside the class the plain name finds this member and not the
        // helper.
        return testsupport::pumpUntil([this] { frame(); }, done);
    }
    void drag(int hand, int cell) {
        engine::EventDispatcher* events = director->getEventDispatcher();
        // Both ends are converted to world points before the first touch, since the card moves
        // once it is dragged. The index counts in getUserPokers(), where a placed card keeps its
        // position: the second drag still finds the second card at 1.
        const engine::Vec2 from = screen->convertToWorldSpace(screen->getUserPokers()[hand]->getPosition());
        const engine::Vec2 to = screen->convertToWorldSpace(screen->getCellPoint(cell));
        events->dispatchTouchBegan(1, from);
        events->dispatchTouchMoved(1, to);
        events->dispatchTouchEnded(1, to);
        // Ten frames let the card settle before the next drag or check reads the screen.
        for (int i = 0; i < 10; ++i) {
            frame();
        }
    }

    // Outlives TearDown, so the client has been reset before the server goes away.
    peer::GameServerPeer server;
};

TEST_F(SnapshotRoadTest, TheUserArrangesAndSubmitsAfterARebuild)
{
    desk->setDeskState(2);
    desk->setCurrentPos(0);
    // Three different suits and ranks, so each card can be recognised in the submitted bytes.
    playing(kUser, 0, onCells(kFirstFive, 3), {Poker(2, 14, -1), Poker(1, 13, -1), Poker(0, 12, -1)});
    playing(kLeft, 1, onCells(kFirstFive, 2), {}, true);
    enter();
    ASSERT_TRUE(screen->getCanOperate());

    drag(0, 1);
    // Two cards are placed and the third stays in the hand as the fold, which is what enables the
    // OK button.
    drag(1, 10);
    ASSERT_TRUE(GameButtonManager::getInstance()->getOkBtn()->isEnabled());
    GameButtonManager::getInstance()->okCallback(nullptr);
    ASSERT_TRUE(pumpUntil([this] { return !server.framesWithId(15000).empty(); }));

    peer::WireBytes body;
    body.int32(kUser).text("session-1").int8(0).int8(2);
    // Suit, rank and cell of each placed card: rank 14 of suit 2 on cell 1, then rank 13 of suit 1
    // on cell 10. The card left in the hand, rank 12 of suit 0, does not appear.
    body.int8(2).int8(14).int8(1).int8(1).int8(13).int8(10);
    EXPECT_EQ(server.framesWithId(15000)[0].body, body.bytes());
}

} // namespace
