/*
 * Checks the nodes that show cards being dealt and discarded: the trays behind dealt cards, the
 * single-card deal animation, the user's fold zone and the opponent strip. The nodes are created
 * directly, and those that animate or show cards are added to the fixture's scene. Time is
 * advanced by frames(), so an animation is checked at fixed moments. The discard nodes can take a
 * card directly or read a player's discards from PlayerModel, which the seat helper fills.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamescene/AbondonPokerNode.h"
#include "gamescene/AbondonPokerNodeTest.h"
#include "gamescene/GameSceneFixture.h"
#include "gamescene/PokerNode.h"
#include "gamescene/SendPokerActNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "model/Player.h"
#include "model/PlayerModel.h"

namespace {

using gamescenetest::GameSceneTest;
using gamescenetest::kUserId;

class DealFoldTest : public GameSceneTest {
protected:
    // The model takes ownership of the player. The returned pointer is only borrowed, and tests
    // use it to change the player's state or add discards later.
    static Player* seat(int uid, int state, const std::vector<Poker>& discards) {
        Player* player = PlayerModel::getInstance()->addPlayer(std::make_unique<Player>(uid, 0, 500, state));
        for (const Poker& card : discards) {
            player->addPokerAbandoned(card);
        }
        return player;
    }
    // Numbers start at 2 and rise by one, so the card at index i has number 2 + i and a test can
    // tell which list entry a slot shows.
    static std::vector<Poker> cards(int count) {
        std::vector<Poker> list;
        for (int i = 0; i < count; ++i) {
            list.emplace_back(SUIT_CLUB, 2 + i, -1);
        }
        return list;
    }
};

TEST_F(DealFoldTest, TraySizesAndCardPointsFollowTheCardCount) {
    SendPokerBgNode* small = SendPokerBgNode::create(1);
    SendPokerBgNode* big = SendPokerBgNode::create(0);
    small->setPosition(100, 50);
    big->setPosition(500, 80);
    EXPECT_EQ(small->getContentSize(), engine::Size(156, 78));
    EXPECT_EQ(big->getContentSize(), engine::Size(256, 126));
    // Points include the tray's own position: 100 - 50 gives 50 for the small tray, and 500 + 81
    // gives 581 for the big one.
    EXPECT_EQ(small->getPoint(0), engine::Vec2(50, 50));
    EXPECT_EQ(big->getPoint(2), engine::Vec2(581, 80));

    small->setPokerNum(5);
    EXPECT_EQ(small->getContentSize(), engine::Size(156, 78));
    // The small tray keeps its width for five cards, so the step between cards shrinks from 50 to
    // 25. The big tray widens from 256 to 418 instead.
    const float smallFive[5] = {-50, -25, 0, 25, 50};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(small->getPoint(i), engine::Vec2(100 + smallFive[i], 50));
    }
    big->setPokerNum(5);
    EXPECT_EQ(big->getContentSize(), engine::Size(418, 126));
    EXPECT_EQ(big->getTray()->getPreferredSize(), engine::Size(418, 126));
    // Changing the background must not undo the size set for five cards.
    big->setBgStype(3);
    EXPECT_EQ(big->getContentSize(), engine::Size(418, 126));
    EXPECT_EQ(big->getTray()->getPreferredSize(), engine::Size(418, 126));
    // Going through 3 first brings the narrow size back, and 4 leaves it alone. The first point
    // still moves out to 500 - 162 = 338, two steps of 81 from the centre.
    big->setPokerNum(3);
    big->setPokerNum(4);
    EXPECT_EQ(big->getContentSize(), engine::Size(256, 126));
    EXPECT_EQ(big->getPoint(0), engine::Vec2(500 - 162, 80));
    EXPECT_EQ(SendPokerBgNode::getBgStr(0, 2), "image/en/gamescene/send_poker_bg/big_02.png");
}

TEST_F(DealFoldTest, DealActGrowsTurnsAndSettlesAtTheUsersCardSize) {
    SendPokerActNode* act = SendPokerActNode::create();
    scene->addChild(act);
    EXPECT_FALSE(act->isVisible());
    act->show();
    EXPECT_TRUE(act->isVisible());
    EXPECT_FLOAT_EQ(act->getScale(), 0.9f);

    act->playAct(Poker(SUIT_HEART, 13, -1));
    // 20 steps of 0.02 make 0.4 of animation, when the card is at its largest and already turned.
    // Five more steps reach 0.5, where the shadow is gone, and the last five reach 0.6 at the
    // final size.
    frames(20, 0.02f);
    EXPECT_FLOAT_EQ(act->getScale(), 1.2f);
    EXPECT_TRUE(act->getPokerNode()->isInHand());
    EXPECT_FLOAT_EQ(act->getShadow()->getScaleX(), 1);
    EXPECT_TRUE(act->getShadow()->isVisible());
    frames(5, 0.02f);
    EXPECT_FALSE(act->getShadow()->isVisible());
    frames(5, 0.02f);
    EXPECT_FLOAT_EQ(act->getScale(), PokerNode::POKER_SCALE_B);
    EXPECT_EQ(act->getPokerNode()->getPokerData().getNum(), 13);

    // The node is used again for the next card, so show() has to undo everything the animation
    // changed: scale, turned card and hidden shadow.
    act->show();
    EXPECT_FLOAT_EQ(act->getScale(), 0.9f);
    EXPECT_FALSE(act->getPokerNode()->isInHand());
    EXPECT_TRUE(act->getShadow()->isVisible());
}

TEST_F(DealFoldTest, FoldZoneFillsFreeSlotsAroundItsCentre) {
    AbondonPokerNode* zone = AbondonPokerNode::create();
    zone->setPosition(300, 20);
    scene->addChild(zone);
    const engine::Vec2 centre(zone->getContentSize().width / 2, zone->getContentSize().height / 2);
    // Slot 0 touches the centre with its right and lower edges and slot 3 with its left and upper
    // edges, so they lie at the upper left and lower right.
    const engine::Rect slot0 = zone->getPokerNode(0)->getBoundingBox();
    const engine::Rect slot3 = zone->getPokerNode(3)->getBoundingBox();
    EXPECT_FLOAT_EQ(slot0.getMaxX(), centre.x);
    EXPECT_FLOAT_EQ(slot0.getMinY(), centre.y);
    EXPECT_FLOAT_EQ(slot3.getMinX(), centre.x);
    EXPECT_FLOAT_EQ(slot3.getMaxY(), centre.y);
    EXPECT_FLOAT_EQ(zone->getPokerNode(1)->getScale(), 0.64f);

    for (int i = 0; i < 4; ++i) {
        const PokerNode* slot = zone->getPokerNode(i);
        // The next point is read before the card is shown, because filling the slot moves it on.
        // It is given in the parent's coordinates, hence the zone's position (300, 20) is added.
        EXPECT_EQ(zone->getNextPoint(), slot->getPosition() + engine::Vec2(300, 20));
        zone->showAbondonPoker(Poker(SUIT_SPADE, 3 + i, -1));
        EXPECT_TRUE(slot->isVisible());
        EXPECT_TRUE(slot->isInHand());
    }
    // With all four slots taken the next point is (0, 0) and a further card is ignored: slot 3
    // keeps number 3 + 3 = 6 and not 12.
    EXPECT_EQ(zone->getNextPoint(), engine::Vec2(0, 0));
    zone->showAbondonPoker(Poker(SUIT_SPADE, 12, -1));
    EXPECT_EQ(zone->getPokerNode(3)->getPokerData().getNum(), 6);

    // The dimming overlay is the card's last child, over its pictures.
    const PokerNode* card = zone->getPokerNode(0);
    const auto* dim = dynamic_cast<const engine::Scale9Sprite*>(card->getChildren().back());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 63);
    EXPECT_EQ(dim->getContentSize(), card->getContentSize());
}

TEST_F(DealFoldTest, UsersDiscardsComeFromThePlayerList) {
    AbondonPokerNode* zone = AbondonPokerNode::create();
    scene->addChild(zone);
    // No player is seated yet, and both calls must cope with that by showing nothing.
    zone->showAbondonPoker();
    zone->showFantasyAbondonPoker();
    EXPECT_FALSE(zone->getPokerNode(0)->isVisible());

    // The player has two discards but is only standing, so they are not shown until the state
    // becomes playing.
    Player* user = seat(kUserId, PLAYER_STATE_STANDING, cards(2));
    zone->showAbondonPoker();
    EXPECT_FALSE(zone->getPokerNode(0)->isVisible());

    user->setState(PLAYER_STATE_PLAYING);
    // Three other cards fill the slots before the restart. Afterwards slot 2 is empty and slot 1
    // shows number 3, so the old cards are gone and the new ones come from the player's list.
    zone->showAbondonPoker(Poker(SUIT_HEART, 9, -1));
    zone->showAbondonPoker(Poker(SUIT_HEART, 10, -1));
    zone->showAbondonPoker(Poker(SUIT_HEART, 11, -1));
    zone->restart();
    zone->showAbondonPoker();
    EXPECT_TRUE(zone->getPokerNode(0)->isVisible());
    EXPECT_TRUE(zone->getPokerNode(1)->isVisible());
    EXPECT_FALSE(zone->getPokerNode(2)->isVisible());
    EXPECT_EQ(zone->getPokerNode(1)->getPokerData().getNum(), 3);

    // These come on top of the two discards already there, which is more than the four slots can
    // hold.
    for (const Poker& card : cards(4)) {
        user->addPokerAbandoned(card);
    }
    zone->restart();
    zone->showFantasyAbondonPoker();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(zone->getPokerNode(i)->isVisible());
        // The cards are visible at once but not yet turned; after 40 steps of 0.02, or 0.8, even
        // the last one is.
        EXPECT_FALSE(zone->getPokerNode(i)->isInHand());
        EXPECT_EQ(zone->getPokerNode(i)->getFlipPhase(), 2);
    }
    frames(40, 0.02f);
    EXPECT_TRUE(zone->getPokerNode(3)->isInHand());
}

TEST_F(DealFoldTest, OpponentStripFillsButStaysHidden) {
    AbondonPokerNodeTest* strip = AbondonPokerNodeTest::create();
    scene->addChild(strip);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(strip->getContentSize(), engine::Size(188, 69));
    const PokerNode* second = strip->getPokerNode(1);
    // Four slots share the width of 188, so the second begins at 47, and each is centred on half
    // the height of 69.
    EXPECT_FLOAT_EQ(second->getBoundingBox().getMinX(), 47);
    EXPECT_FLOAT_EQ(second->getBoundingBox().getMidY(), 34.5f);

    seat(2000, PLAYER_STATE_PLAYING, cards(5));
    strip->showAbondonPoker(2000);
    // Filling the strip makes its slots visible but not the strip itself, so nothing appears on
    // screen.
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(strip->getPokerNode(3)->isVisible());
    EXPECT_TRUE(strip->getPokerNode(3)->isInHand());
    strip->restart();
    EXPECT_FALSE(strip->getPokerNode(3)->isVisible());
    // Nobody is seated under 2001, so the slots stay empty after the restart.
    strip->showAbondonPoker(2001);
    EXPECT_FALSE(strip->getPokerNode(0)->isVisible());
}

} // namespace
