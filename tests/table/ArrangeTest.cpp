#include "gamescene/MainGameLayer.h"

#include <vector>

#include "common/BaseButton.h"
#include "engine/EventDispatcher.h"
#include "engine/NotificationCenter.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "table/TableFixture.h"

namespace {

const std::vector<Poker> kThree = {Poker(3, 14, -1), Poker(2, 9, -1), Poker(0, 2, -1)};
const std::vector<Poker> kFive = {Poker(3, 14, -1), Poker(2, 13, -1), Poker(1, 12, -1), Poker(0, 11, -1),
                                  Poker(3, 10, -1)};

class ArrangeTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        GameDeskModel::getInstance()->setGameType(GAME_TYPE_PINEAPPLE);
        seat(modeltest::kUserId, 0, PLAYER_STATE_PLAYING);
        PlayerModel::getInstance()->refreshClientSeats();
        screen = MainGameLayer::create();
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        step(tabletest::kFrame);
        screen->resetAll(); // as a hand start does: OK off
    }
    void TearDown() override {
        GameButtonManager::getInstance()->quit();
        GameDialogManager::getInstance()->quit();
        TableFixture::TearDown();
    }
    void deal(const std::vector<Poker>& cards) {
        screen->sendPokerToUser(cards);
        // Five cards open at the end of their act.
        const float act = cards.size() == 5 ? Constants::FIVE_POKER_ACT_TIME : 0;
        step(cards.size() * 0.1f + MainGameLayer::USER_OPEN_DELAY + act + 0.05f);
        ASSERT_TRUE(screen->getCanOperate());
    }
    // Drags hand card i onto a cell and lets it settle.
    void drag(int i, int cell, bool settle = true) {
        engine::EventDispatcher* events = director->getEventDispatcher();
        const engine::Vec2 from = screen->convertToWorldSpace(screen->getUserPokers()[i]->getPosition());
        const engine::Vec2 to = screen->convertToWorldSpace(screen->getCellPoint(cell));
        events->dispatchTouchBegan(1, from);
        events->dispatchTouchMoved(1, to);
        events->dispatchTouchEnded(1, to);
        if (settle) {
            step(MainGameLayer::SETTLE_TIME + 0.05f);
        }
    }
    std::vector<int> cells() const {
        std::vector<int> result;
        for (const PokerNode* node : screen->getUserPokers()) {
            result.push_back(node->getPos());
        }
        return result;
    }
    bool okEnabled() const { return GameButtonManager::getInstance()->getOkBtn()->isEnabled(); }
    // An earlier deal's card on the user's board.
    void earlierCard(int cell) {
        Poker card(1, 5, cell);
        screen->getPokerSlotsNode(2)->showPoker(card, true, false, false);
    }

    MainGameLayer* screen = nullptr;
};

TEST_F(ArrangeTest, CellPointsOnTheDesignSize)
{
    const float xs[] = {358, 435, 512};
    for (int cell = 0; cell < 3; ++cell) {
        EXPECT_FLOAT_EQ(screen->getCellPoint(cell).x, xs[cell]);
        EXPECT_FLOAT_EQ(screen->getCellPoint(cell).y, 301);
    }
    for (int cell = 3; cell < 13; ++cell) {
        EXPECT_FLOAT_EQ(screen->getCellPoint(cell).x, 358 + 77 * ((cell - 3) % 5)) << cell;
    }
    for (int cell = 13; cell < 21; ++cell) {
        EXPECT_FLOAT_EQ(screen->getCellPoint(cell).y, 432) << cell;
    }
    EXPECT_FLOAT_EQ(screen->getCellPoint(13).x, 512 - 81);
    EXPECT_FLOAT_EQ(screen->getCellPoint(20).x, 512 + 162);
}

TEST_F(ArrangeTest, ThreeCardDealDragSwapAndOkEnabling)
{
    deal(kThree);
    EXPECT_EQ(cells(), (std::vector<int>{13, 14, 15}));
    EXPECT_FALSE(okEnabled());

    drag(0, 0);
    EXPECT_EQ(cells(), (std::vector<int>{0, 14, 15}));
    EXPECT_FALSE(okEnabled());
    // With fewer than two placed a hand card cannot land on a card of this deal: nearest free cell.
    drag(1, 0);
    EXPECT_NE(cells()[1], 0);
    EXPECT_TRUE(cells()[1] >= 0 && cells()[1] <= 12);
    EXPECT_TRUE(okEnabled());

    // Two placed: the third card dropped on a placed one swaps with it.
    drag(2, 0);
    EXPECT_EQ(cells()[2], 0);
    EXPECT_EQ(cells()[0], 15);
    EXPECT_TRUE(okEnabled());

    // Dropped on a free cell, the first other card in deal order goes back to cell 13.
    drag(0, 9);
    EXPECT_EQ(cells()[0], 9);
    EXPECT_EQ(cells()[1], 13);
    EXPECT_TRUE(okEnabled());
}

TEST_F(ArrangeTest, TargetCellRules)
{
    deal(kFive);
    earlierCard(4);
    // The five-card hand is never a target; an earlier card blocks its cell; a tie goes to the later cell.
    EXPECT_EQ(screen->getPokerPos(screen->getCellPoint(18)), 2);
    EXPECT_NE(screen->getPokerPos(screen->getCellPoint(4)), 4);
    const engine::Vec2 between = (screen->getCellPoint(0) + screen->getCellPoint(1)) / 2;
    EXPECT_EQ(screen->getPokerPos(between), 1);

    // A card from the five-card hand cannot land on a card of this deal; a board card swaps.
    drag(0, 0);
    drag(1, 0);
    EXPECT_NE(cells()[1], 0);
    const int second = cells()[1];
    drag(0, second);
    EXPECT_EQ(cells()[0], second);
    EXPECT_EQ(cells()[1], 0);
}

TEST_F(ArrangeTest, SubmitCompactsRowsAndKeepsTheDiscard)
{
    deal(kThree);
    drag(0, 5);
    drag(1, 8);
    GameButtonManager::getInstance()->okCallback(nullptr);
    EXPECT_TRUE(screen->getHasSubmit());
    EXPECT_FALSE(okEnabled());
    // Cell 5 closes up to 3; cell 8 is already the first of its row.
    EXPECT_EQ(cells(), (std::vector<int>{3, 8, 15}));
    ASSERT_EQ(screen->getFrontMovePokers().size(), 1u);
    EXPECT_EQ(screen->getFrontMovePokers()[0]->getPos(), 3);
    ASSERT_NE(screen->getAbondonPoker(), nullptr);
    EXPECT_EQ(screen->getAbondonPoker()->getPokerData().getNum(), 2);

    // A second OK sends nothing more and changes nothing.
    GameButtonManager::getInstance()->okCallback(nullptr);
    EXPECT_EQ(cells(), (std::vector<int>{3, 8, 15}));

    // Accepted: the copy slides (0.05 s + 0.15 s) while the discard flies to the fold zone (0.5 s).
    screen->showUserSubmitResult();
    EXPECT_TRUE(screen->getUserPokers().empty());
    step(0.3f);
    EXPECT_TRUE(screen->getFrontMovePokers().empty());
    EXPECT_NE(screen->getAbondonPoker(), nullptr);
    step(0.3f);
    EXPECT_EQ(screen->getAbondonPoker(), nullptr);
}

struct TimeoutCase {
    const char* name;
    std::vector<Poker> cards;
    std::vector<int> earlier;
    int placeFirstOn; // -1: place nothing
    std::vector<int> cells;
};

TEST_F(ArrangeTest, TimeoutPlacesWhatIsUnplaced)
{
    const std::vector<TimeoutCase> cases = {
        {"five, none placed", kFive, {}, -1, {0, 1, 2, 3, 4}},
        {"three, none placed, top full", kThree, {0, 1, 2, 3}, -1, {4, 5, 15}},
        {"three, one placed", kThree, {}, 8, {8, 0, 15}},
    };
    for (const TimeoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        screen->resetAll();
        for (int cell : c.earlier) {
            earlierCard(cell);
        }
        deal(c.cards);
        if (c.placeFirstOn >= 0) {
            drag(0, c.placeFirstOn);
        }
        engine::NotificationCenter::getInstance()->postNotification(Messages::AUTO_SUBMIT_POKER);
        EXPECT_EQ(cells(), c.cells);
        EXPECT_TRUE(screen->getHasSubmit());
    }
}

TEST_F(ArrangeTest, TimeoutDuringTheSettleLeavesNothingMovable)
{
    deal(kThree);
    drag(0, 3);
    drag(1, 4, false); // still settling
    engine::NotificationCenter::getInstance()->postNotification(Messages::AUTO_SUBMIT_POKER);
    step(0.3f);
    EXPECT_FALSE(screen->getCanOperate());
    EXPECT_FALSE(okEnabled());

    // Neither a visible nor a hidden card takes a touch now.
    const std::vector<int> before = cells();
    for (int i = 0; i < 3; ++i) {
        drag(i, 12);
    }
    EXPECT_EQ(cells(), before);
}

TEST_F(ArrangeTest, HiddenHandCardsNeverTakeATouch)
{
    deal(kThree);
    PokerNode* hidden = screen->getUserPokers()[1];
    hidden->setVisible(false);
    drag(1, 0);
    EXPECT_EQ(hidden->getPos(), 14);
    EXPECT_TRUE(screen->getCanOperate());
}

} // namespace
