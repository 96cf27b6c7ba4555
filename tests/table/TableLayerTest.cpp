/*
 * Drives a real table screen frame by frame and checks its node tree, cell geometry, cancelled
 * flights, deal timing, back key and row marks. The fixture seats the user and one opponent, takes
 * the screen from the controller, puts it on the running scene and resets it before a test body
 * starts. Tests change the models first and call the screen afterwards, so that the call finds the
 * new state. Time passes through step() in frames of 1/60 s, so animations stand still between
 * steps and a timeline can be checked at chosen instants.
 */
#include "gamescene/MainGameLayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/AbondonPokerNodeTest.h"
#include "gamescene/DeskStakeNode.h"
#include "gamescene/FantasyLayer.h"
#include "gamescene/MainGameBgNode.h"
#include "gamescene/MainGameBtnNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/SendPokerActNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "manager/GameDialogManager.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "table/TableFixture.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"

namespace {

constexpr int kLeft = 2001; // client seat 0

class TableLayerTest : public tabletest::TableFixture {
protected:
    // The game type and seats must stand before getGameLayer() builds the screen, which reads the
    // game type at that point. refreshClientSeats() turns desk seats into client seats: with the
    // user at desk seat 0, the opponent at desk seat 1 becomes client seat 0. One frame runs with
    // the screen on the stage before resetAll() puts the table in its starting state.
    void SetUp() override {
        TableFixture::SetUp();
        GameDeskModel::getInstance()->setGameType(GAME_TYPE_PINEAPPLE);
        user = seat(modeltest::kUserId, 0, PLAYER_STATE_PLAYING);
        seat(kLeft, 1, PLAYER_STATE_PLAYING);
        PlayerModel::getInstance()->refreshClientSeats();
        screen = MainGameManager::getInstance()->getGameLayer();
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        LayoutUtil::layoutParentCenter(screen, 0, 0);
        step(tabletest::kFrame);
        screen->resetAll();
    }
    // The controller is a singleton that holds its screen, so without quit() the next test could
    // be handed this one. It goes first, while the director that runs the scene still stands.
    void TearDown() override {
        MainGameManager::getInstance()->quit();
        TableFixture::TearDown();
    }
    bool dialogShown(int id) const { return GameDialogManager::getInstance()->getDialog(id)->getIsShow(); }

    MainGameLayer* screen = nullptr;
    Player* user = nullptr;
};

// Serves both as a predicate for the std algorithms and as a direct check. The cast also accepts
// classes derived from T and gives false for a null node.
template <typename T>
bool is(const engine::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

TEST_F(TableLayerTest, TheTableNodesInTheirAddOrderAndDrawingLevels)
{
    // Children are kept in drawing order: by z-order, equals in the order they were added.
    const std::vector<engine::Node*>& children = screen->getChildren();
    // Counting starts at the backdrop, so whatever is drawn before it does not shift the positions
    // below.
    const auto first = std::find_if(children.begin(), children.end(), is<MainGameBgNode>);
    ASSERT_NE(first, children.end());
    std::vector<engine::Node*> level0;
    std::copy_if(first, children.end(), std::back_inserter(level0),
                 [](const engine::Node* node) { return node->getLocalZOrder() == 0; });
    // Guards the fixed indices: the highest one read is 21, and level0 is already indexed while
    // the expected table is being built.
    ASSERT_GE(level0.size(), 22u);
    // Position among the z-order 0 nodes, what must stand there, and its first visibility.
    struct Expected {
        const char* name;
        size_t at;
        bool kind;
        bool visible;
    };
    // Nodes with a getter on the screen are compared by identity; the backdrop, the highlight
    // frame and the stake badge are recognised by their type.
    std::vector<Expected> expected = {
        {"backdrop", 0, is<MainGameBgNode>(level0[0]), true},
        {"left board", 1, level0[1] == screen->getPokerSlotsNode(0), true},
        {"right board", 2, level0[2] == screen->getPokerSlotsNode(1), true},
        {"user's board", 3, level0[3] == screen->getPokerSlotsNode(2), true},
        {"fold zone", 4, level0[4] == screen->getAbondonPokerNode(), true},
        {"left discard row", 5, level0[5] == screen->getAbondonPokerTest(0), false},
        {"right discard row", 6, level0[6] == screen->getAbondonPokerTest(1), false},
        {"highlight frame", 7, is<engine::Sprite>(level0[7]), false},
        {"dealer", 8, level0[8] == screen->getDealerSprite(), false},
        {"stake badge", 9, is<DeskStakeNode>(level0[9]), true},
        {"hint", 10, level0[10] == screen->getTipLabel(), false},
        {"left tray", 11, level0[11] == screen->getSendPokerBgNode(0), false},
        {"right tray", 12, level0[12] == screen->getSendPokerBgNode(1), false},
        {"user's tray", 13, level0[13] == screen->getSendPokerBgNode(2), false},
        {"deal flash", 21, level0[21] == screen->getSendPokerArmature(), false},
    };
    for (size_t i = 14; i < 21; ++i) {
        expected.push_back({"deck pile", i, is<engine::Sprite>(level0[i]), true});
    }
    for (const Expected& e : expected) {
        EXPECT_TRUE(e.kind) << e.name << " at " << e.at;
        EXPECT_EQ(level0[e.at]->isVisible(), e.visible) << e.name << " at " << e.at;
    }
    // The buttons at 12 draw over the Fantasyland layer at 11, and both draw over the act cards at
    // 2.
    EXPECT_EQ(screen->getFantasyLayer()->getLocalZOrder(), 11);
    EXPECT_FALSE(screen->getFantasyLayer()->isVisible());
    EXPECT_EQ(screen->getBtnNode()->getLocalZOrder(), 12);
    // The act cards are the first cards at z-order 2, over the face-down deal, in their order.
    std::vector<engine::Node*> level1;
    std::copy_if(children.begin(), children.end(), std::back_inserter(level1),
                 [](const engine::Node* node) { return node->getLocalZOrder() == 2; });
    ASSERT_GE(level1.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(level1[i], screen->getSendPokerActNode(i)) << i;
    }
}

TEST_F(TableLayerTest, TheBackdropCoversAWiderScreenAboutItsCentre)
{
    // The fixture's screen was built for a width of 1024, so it is dropped and the sizes are
    // changed before getGameLayer() builds another. Changing them afterwards would test the old
    // layout.
    MainGameManager::getInstance()->quit();
    director->getView()->setFrameSize(1280, 614);
    director->getView()->setDesignResolutionSize(1280, 614, engine::ResolutionPolicy::NO_BORDER);
    Screen::init(1280, 614);
    screen = MainGameManager::getInstance()->getGameLayer();
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::Node*>& children = screen->getChildren();
    const auto bg = std::find_if(children.begin(), children.end(), is<MainGameBgNode>);
    ASSERT_NE(bg, children.end());
    // The box is in the screen's own coordinates, so the new screen need not be on the stage. At
    // 1280 wide the backdrop has to reach from x 0.5 or less to 1279.5 or more, with its middle
    // within 0.5 of 640.
    const engine::Rect box = (*bg)->getBoundingBox();
    const engine::Size& win = screen->getContentSize();
    ASSERT_EQ(win.width, 1280);
    EXPECT_LE(box.getMinX(), 0.5f);
    EXPECT_LE(box.getMinY(), 0.5f);
    EXPECT_GE(box.getMaxX(), win.width - 0.5f);
    EXPECT_GE(box.getMaxY(), win.height - 0.5f);
    EXPECT_NEAR(box.getMidX(), win.width / 2, 0.5f);
    EXPECT_NEAR(box.getMidY(), win.height / 2, 0.5f);
}

TEST_F(TableLayerTest, HandCellsAreTheUsersTraySlotsAndTheTrayIsLeftAtFive)
{
    const SendPokerBgNode* tray = screen->getSendPokerBgNode(2);
    const engine::Vec2 centre = tray->getPosition();
    EXPECT_EQ(centre.y, 432);
    // Cells 13 to 15 are the three-card hand and 16 to 20 the five-card hand, both centred on the
    // tray with a pitch of 81. The outer cards stand 81 from the centre with three cards and 162
    // with five.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen->getCellPoint(13 + i), centre + engine::Vec2((i - 1) * 81.0f, 0)) << i;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(screen->getCellPoint(16 + i), centre + engine::Vec2((i - 2) * 81.0f, 0)) << i;
    }
    // Read after the five-card cells, so the three-card queries before them must not leave the
    // tray in another size.
    EXPECT_EQ(tray->getContentSize().width, 418);
}

// A seat emptied while its submitted cards are still flying keeps an empty board.
TEST_F(TableLayerTest, SeatResetDuringTheSubmitFlightShowsNoCardsAfterIt)
{
    screen->sendPoker(0, 3);
    step(0.5f);
    PlayerModel::getInstance()->getPlayer(kLeft)->setPokerSubmitted({Poker(3, 14, 0), Poker(2, 9, 5)});
    screen->showSubmitResult(0);
    step(0.2f);
    screen->resetPlayer(0);
    // Gives the flights to cells 0 and 5 time to end, so a landing step that survived the reset
    // would show a card here.
    step(0.5f);
    for (int cell = 0; cell < 13; ++cell) {
        EXPECT_FALSE(screen->getPokerSlotsNode(0)->pokerIsVisible(cell)) << cell;
    }
}

// Sprites removed before their turn to leave the pile never fly: the deck keeps its count and no
// flight reaches a removed sprite.
TEST_F(TableLayerTest, SeatResetBeforeItsDealFliesCancelsTheFlights)
{
    struct Case {
        const char* name;
        bool fourteenCardDeal;
    };
    for (const Case& c : {Case{"three cards behind another deal", false}, Case{"fourteen-card deal", true}}) {
        SCOPED_TRACE(c.name);
        screen->resetAll();
        if (c.fourteenCardDeal) {
            screen->sendFantasyPoker(14, 0, 0, 0);
        } else {
            screen->sendPoker(1, 3);
            screen->sendPoker(0, 3); // its cards leave at 0.3, 0.4 and 0.5 s
        }
        // In the first case seat 1's cards have left by now, at 0, 0.1 and 0.2 s, while seat 0's
        // first is due at 0.3 s.
        step(0.25f);
        const int deck = screen->getLeftRealPokerNum();
        // Proves that dealing has begun, so the unchanged count below comes from the reset and not
        // from a deal that did not run.
        EXPECT_LT(deck, 52);
        screen->resetPlayer(0);
        step(1.5f);
        EXPECT_EQ(screen->getLeftRealPokerNum(), deck);
        EXPECT_TRUE(screen->getPokerSends(0).empty());
    }
}

// Each seat's discarded sprite leaves the table its own way while it fades; the two placed ones
// fly to their cells. Seat 2 here is another player: the user watches.
TEST_F(TableLayerTest, AnotherSeatsDiscardLeavesTheTableOnItsSide)
{
    constexpr int kRight = 2002;
    constexpr int kBottom = 2003;
    seat(kRight, 2, PLAYER_STATE_PLAYING);
    // The user gives up desk seat 0 before another player takes it, and refreshClientSeats()
    // follows the last change, so that the new player maps to client seat 2.
    user->setStandUpData();
    seat(kBottom, 0, PLAYER_STATE_PLAYING);
    PlayerModel::getInstance()->refreshClientSeats();
    struct Case {
        int clientSeat;
        int playerId;
        engine::Vec2 offset;
    };
    for (const Case& c : {Case{0, kLeft, {-500, -10}}, Case{1, kRight, {500, -10}}, Case{2, kBottom, {-500, -250}}}) {
        SCOPED_TRACE(c.clientSeat);
        ASSERT_EQ(PlayerModel::getInstance()->getPlayer(c.playerId)->getClientSeat(), c.clientSeat);
        screen->resetAll();
        screen->sendPoker(c.clientSeat, 3);
        step(0.6f);
        // A copy, so that index j still pairs a sprite with its starting point whatever the submit
        // does to the screen's own list.
        const std::vector<engine::Sprite*> sprites = screen->getPokerSends(c.clientSeat);
        ASSERT_EQ(sprites.size(), 3u);
        std::vector<engine::Vec2> before;
        for (const engine::Sprite* sprite : sprites) {
            before.push_back(sprite->getPosition());
        }
        PlayerModel::getInstance()->getPlayer(c.playerId)->setPokerSubmitted({Poker(3, 14, 0), Poker(2, 9, 5)});
        screen->showSubmitResult(c.clientSeat);
        step(0.4f);
        int discards = 0;
        for (size_t j = 0; j < sprites.size(); ++j) {
            // The cross product of movement and offset is 0 on a straight line: a move of (-400,
            // -8) against (-500, -10) gives 4000 - 4000. The sign test on x rejects a sprite that
            // flies the opposite way.
            const engine::Vec2 moved = sprites[j]->getPosition() - before[j];
            // Straight along the seat's offset, most of the way there, fading.
            if (std::abs(moved.x * c.offset.y - moved.y * c.offset.x) < 1 && moved.x * c.offset.x > 0) {
                ++discards;
                EXPECT_GT(moved.length(), 0.6f * c.offset.length());
                EXPECT_LT(sprites[j]->getOpacity(), 128);
            }
        }
        // Three cards were dealt and two submitted, which leaves one to discard.
        EXPECT_EQ(discards, 1);
    }
}

// Fourteen cards to two seats: one card to each in turn from the first seat, 0.07 s apart, so the
// twenty-eighth leaves at 1.89 s.
TEST_F(TableLayerTest, FourteenCardDealAlternatesFromTheFirstSeat)
{
    // A sprite counts as flown once it is visible; those still waiting for their turn are hidden.
    const auto flown = [this](int seat) {
        const std::vector<engine::Sprite*>& sprites = screen->getPokerSends(seat);
        return std::count_if(sprites.begin(), sprites.end(), [](const engine::Sprite* s) { return s->isVisible(); });
    };
    for (int first : {0, 2}) {
        SCOPED_TRACE(first);
        const int second = first == 0 ? 2 : 0;
        screen->resetAll();
        screen->sendFantasyPoker(14, 0, 14, first);
        EXPECT_TRUE(screen->getPokerSends(1).empty());
        step(0.05f);
        EXPECT_EQ(flown(first), 1);
        EXPECT_EQ(flown(second), 0);
        step(0.05f); // 0.1 s
        EXPECT_EQ(flown(first), 1);
        EXPECT_EQ(flown(second), 1);
        // The card due at 26 x 0.07 = 1.82 s has gone and the one due at 1.89 s has not, so the
        // second seat is one short.
        step(1.77f); // 1.87 s
        EXPECT_EQ(flown(first), 14);
        EXPECT_EQ(flown(second), 13);
        step(0.05f);
        EXPECT_EQ(flown(second), 14);
        EXPECT_EQ(screen->getLeftRealPokerNum(), 52 - 28);
    }
}

TEST_F(TableLayerTest, BackKeyOpensTheBackMenuOnlyOnAVisibleTableWithNothingUp)
{
    struct Case {
        const char* name;
        engine::KeyCode key;
        bool hidden;
        bool messageBox;
        int openDialog;
        bool opens;
    };
    const Case cases[] = {
        {"back on a clear table", engine::KeyCode::BACK, false, false, -1, true},
        {"another key", engine::KeyCode::NONE, false, false, -1, false},
        {"table hidden", engine::KeyCode::BACK, true, false, -1, false},
        {"a table dialog up", engine::KeyCode::BACK, false, false, GAME_DIALOG_SETTING, false},
        // Last: the message box stays up.
        {"message box up", engine::KeyCode::BACK, false, true, -1, false},
    };
    GameDialogManager* dialogs = GameDialogManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the back menu that an earlier case opened, which would otherwise still count as
        // shown. The step after it gives dialogs time to finish closing.
        dialogs->hideAllDialog();
        step(0.3f);
        screen->setVisible(!c.hidden);
        if (c.messageBox) {
            screen->showNotification(NOTICE_RECONNECT_ERROR);
        }
        if (c.openDialog >= 0) {
            dialogs->showDialog(c.openDialog, true);
        }
        step(0.3f);
        screen->onKeyReleased(c.key);
        EXPECT_EQ(dialogShown(GAME_DIALOG_BACK), c.opens);
        screen->setVisible(true);
    }
}

TEST_F(TableLayerTest, AStandingUserLosesChatAndGiftsAndTheirDialogsClose)
{
    GameDialogManager* dialogs = GameDialogManager::getInstance();
    // Indices 3 and 4 depend on the order of the buttons in the button node; a button inserted
    // before them would shift both.
    const std::vector<BaseButton*>& buttons = screen->getBtnNode()->getButtons();
    BaseButton* gift = buttons[3];
    BaseButton* chat = buttons[4];
    screen->setChatGiftEnable();
    EXPECT_TRUE(gift->isVisible());
    EXPECT_TRUE(chat->isVisible());

    dialogs->showDialog(GAME_DIALOG_CHAT, false);
    dialogs->showDialog(GAME_DIALOG_GIFT, false);
    step(0.3f);
    user->setState(PLAYER_STATE_STANDING);
    // The checks follow with no frame in between, so hiding the buttons and closing the dialogs
    // have to take effect within this call.
    screen->setChatGiftEnable();
    EXPECT_FALSE(gift->isVisible());
    EXPECT_FALSE(chat->isVisible());
    EXPECT_FALSE(dialogShown(GAME_DIALOG_CHAT));
    EXPECT_FALSE(dialogShown(GAME_DIALOG_GIFT));
}

} // namespace

// Between two boards that are compared, each board's row marks stand in a column of their own beside
// it: the user's top-row mark is not read as the side player's fourth.
TEST_F(TableLayerTest, FacingRowMarksOfTwoComparedBoardsKeepToTheirOwnBoards)
{
    // Side 0 is the left column of marks and side 1 the right, so the left board's right column
    // faces the user's left one, and the reverse holds for the right board.
    const struct Pair {
        int side;     // the side board
        int sideFace; // the side of the side board facing the user
        int userFace; // the side of the user's board facing it
    } pairs[] = {{0, 1, 0}, {1, 0, 1}};
    const PokerSlotsNode* users = screen->getPokerSlotsNode(2);
    for (const Pair& pair : pairs) {
        const PokerSlotsNode* other = screen->getPokerSlotsNode(pair.side);
        // The mark's left and right edges on the screen.
        const auto span = [](const PokerSlotsNode* board, int side, int row) {
            const engine::Sprite* mark = board->getRowWinSprite(side, row);
            const engine::Size size = mark->getContentSize();
            return std::make_pair(mark->convertToWorldSpace(engine::Vec2(0, 0)).x,
                                  mark->convertToWorldSpace(engine::Vec2(size.width, 0)).x);
        };
        for (int mine = 0; mine < 3; ++mine) {
            for (int theirs = 0; theirs < 3; ++theirs) {
                const auto a = span(users, pair.userFace, mine);
                const auto b = span(other, pair.sideFace, theirs);
                // Two spans are apart when one ends at or before the start of the other. Height
                // plays no part, so marks of rows at different levels must keep apart too: 9
                // pairings for a side board.
                EXPECT_TRUE(a.second <= b.first || b.second <= a.first)
                    << "board " << pair.side << " row " << theirs << " against the user's row " << mine;
            }
        }
    }
}
