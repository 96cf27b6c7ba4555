/*
 * Checks the timing of the table screen's card animations by stepping game time to just before and
 * just after each expected moment. Deals from sendPoker and sendPokerToUser share one queue, in
 * which each card takes 0.1 s, so a later deal starts when the earlier ones have finished. The
 * screen is created without the controller, and submitted cards are placed in PlayerModel before
 * the screen is told to show them.
 */
#include "gamescene/MainGameLayer.h"

#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/PlayerManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "table/TableFixture.h"

namespace {

constexpr int kLeft = 2001;

class DealTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        GameDeskModel::getInstance()->setGameType(GAME_TYPE_PINEAPPLE);
        seat(modeltest::kUserId, 0, PLAYER_STATE_PLAYING);
        seat(kLeft, 1, PLAYER_STATE_PLAYING); // client seat 0
        PlayerModel::getInstance()->refreshClientSeats();
        screen = MainGameLayer::create();
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        screen->resetAll();
    }
    // The screen was created directly, so the test quits the three managers itself, before the
    // fixture takes its own objects down.
    void TearDown() override {
        PlayerManager::getInstance()->quit();
        GameButtonManager::getInstance()->quit();
        GameDialogManager::getInstance()->quit();
        TableFixture::TearDown();
    }
    // Counts the cards of a seat that have started their flight: a sprite stays hidden until its
    // turn in the queue comes.
    int flown(int seat) const {
        int visible = 0;
        for (const engine::Sprite* sprite : screen->getPokerSends(seat)) {
            visible += sprite->isVisible() ? 1 : 0;
        }
        return visible;
    }
    MainGameLayer* screen = nullptr;
};

TEST_F(DealTest, DeckPileShrinksWithTheDeckCount)
{
    struct Case {
        int dealt;
        int pile;
    };
    // From a full deck: 52..45 show 7, 44 shows 6, 7 shows 1, and the pile never empties.
    const Case cases[] = {{0, 7}, {7, 7}, {8, 6}, {45, 1}, {60, 1}};
    for (const Case& c : cases) {
        // Refills the deck, so each case counts from 52 cards and not from what the case before
        // left.
        screen->resetAll();
        screen->sendPoker(0, c.dealt);
        // Waits 0.1 s per card and a margin of 0.2 s, so 8 cards take 1.0 s.
        step(c.dealt * 0.1f + 0.2f);
        EXPECT_EQ(screen->getLeftSendPokerNum(), c.pile) << c.dealt << " dealt";
        // This count has no lower limit: 60 dealt cards give -8, while the pile stays at 1.
        EXPECT_EQ(screen->getLeftRealPokerNum(), 52 - c.dealt);
    }
}

TEST_F(DealTest, DealsInOneFrameFollowEachOtherCardByCard)
{
    screen->sendPoker(0, 3);
    screen->sendPoker(1, 3);
    EXPECT_FLOAT_EQ(screen->getSendPokerLeftTime(), 0.6f);
    // Seat 0's cards start at 0, 0.1 and 0.2 s and seat 1's at 0.3, 0.4 and 0.5 s. At 0.25 s just
    // the first three are out, and at 0.55 s all six.
    step(0.25f);
    EXPECT_EQ(flown(0), 3);
    EXPECT_EQ(flown(1), 0);
    step(0.3f);
    EXPECT_EQ(flown(1), 3);
    step(0.2f);
    EXPECT_FLOAT_EQ(screen->getSendPokerLeftTime(), 0);
}

TEST_F(DealTest, UsersCardsOpenAfterThePendingTime)
{
    screen->sendPoker(0, 3);
    // The third value is the board cell, and -1 marks a card not yet placed.
    screen->sendPokerToUser({Poker(3, 14, -1), Poker(2, 9, -1), Poker(0, 2, -1)});
    // Seat 0's 0.3 s, the user's 0.3 s, then 0.3 s to open.
    step(0.85f);
    EXPECT_FALSE(screen->getCanOperate());
    // Brings the total to 0.95 s, just past the 0.9 s at which the cards are open. The flying
    // backs at client seat 2, the user's, are gone by then.
    step(0.1f);
    EXPECT_TRUE(screen->getCanOperate());
    EXPECT_TRUE(screen->getPokerSends(2).empty());
    EXPECT_TRUE(screen->getTipLabel()->isVisible());
    EXPECT_EQ(screen->getTipLabel()->getString(), "Place 2 cards and fold 1");
}

TEST_F(DealTest, AnotherSeatsSubmitFliesItsCardsAndDropsTheDiscard)
{
    screen->sendPoker(0, 3);
    step(0.5f);
    Player* left = PlayerModel::getInstance()->getPlayer(kLeft);
    // Three cards were dealt but two have a cell, so the third is the discard, which has no place
    // on the board.
    left->setPokerSubmitted({Poker(3, 14, 0), Poker(2, 9, 5)});
    screen->showSubmitResult(0);
    EXPECT_TRUE(screen->getPokerSends(0).empty());
    // The cards must still be in flight at 0.45 s and lie in their cells at 0.55 s.
    step(0.45f);
    EXPECT_FALSE(screen->getPokerSlotsNode(0)->pokerIsVisible(0));
    step(0.1f);
    EXPECT_TRUE(screen->getPokerSlotsNode(0)->pokerIsVisible(0));
    EXPECT_TRUE(screen->getPokerSlotsNode(0)->pokerIsVisible(5));

    // Nothing on the table (after a snapshot) still shows the cards after the flight time.
    screen->resetPlayer(0);
    screen->showSubmitResult(0);
    step(0.55f);
    EXPECT_TRUE(screen->getPokerSlotsNode(0)->pokerIsVisible(5));
}

TEST_F(DealTest, DealerFollowsTheDealerSeat)
{
    GameDeskModel* desk = GameDeskModel::getInstance();
    desk->setDealerPos(1); // client seat 0
    screen->showDealer();
    EXPECT_TRUE(screen->getDealerSprite()->isVisible());
    EXPECT_FLOAT_EQ(screen->getDealerSprite()->getScale(), 0.66f);
    // With no dealer seat the marker is hidden. It is drawn at 0.66 scale beside another player
    // and at full size beside the user.
    desk->setDealerPos(-1);
    screen->showDealer();
    EXPECT_FALSE(screen->getDealerSprite()->isVisible());
    desk->setDealerPos(0); // the user
    screen->showDealer();
    EXPECT_TRUE(screen->getDealerSprite()->isVisible());
    EXPECT_FLOAT_EQ(screen->getDealerSprite()->getScale(), 1.0f);
}

} // namespace

namespace {

TEST_F(DealTest, FantasylandBoardsShowBacksThenTheCards)
{
    screen->showSubmitFantasy(4040); // nobody: nothing
    EXPECT_FALSE(screen->getPokerSlotsNode(0)->pokerIsVisible(0));
    screen->showSubmitFantasy(kLeft);
    // The player has submitted no cards yet, so all 13 cells must be filled without any card data.
    for (int cell = 0; cell < 13; ++cell) {
        EXPECT_TRUE(screen->getPokerSlotsNode(0)->pokerIsVisible(cell)) << cell;
    }
    PlayerModel::getInstance()->getPlayer(kLeft)->setPokerSubmitted({Poker(3, 14, 0), Poker(3, 13, 12)});
    screen->showSubmitFantasyResult(kLeft);
    EXPECT_TRUE(screen->getPokerSlotsNode(0)->pokerIsVisible(12));
}

} // namespace
