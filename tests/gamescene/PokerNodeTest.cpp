/*
 * Checks a single playing card, with its pictures, sides and flip, and the PokerUtil helpers that
 * create and remove cards. The flip tests step the frame clock by hand and compare the card's
 * horizontal scale with the cosine of the angle reached. The helper tests follow cards into the
 * scene and out again by counting its children. Ownership matters there: nodes live through their
 * parent or an extra retain, not through the vectors that point to them.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "gamescene/GameSceneFixture.h"
#include "gamescene/PokerNode.h"
#include "model/GameDeskModel.h"
#include "utils/PokerUtil.h"

namespace {

using gamescenetest::GameSceneTest;

class PokerNodeTest : public GameSceneTest {
protected:
    // The card is added to the scene because a flip advances with the scene's frames. It gets -1
    // as its position, since these tests do not place it on a board.
    PokerNode* card(int type, int num) {
        PokerNode* node = PokerNode::create();
        node->setPokerInfo(Poker(type, num, -1));
        scene->addChild(node);
        return node;
    }
};

TEST_F(PokerNodeTest, FacePicturesFollowSuitAndRank) {
    struct Case {
        int type, num;
        const char* rank;
        const char* suit;
    };
    // Hearts and diamonds take red ranks, spades and clubs black ones, and an ace, number 14, uses
    // picture 01. From 11 to 13 a figure picture of that suit takes the place of the plain suit
    // sign.
    const Case cases[] = {
        {SUIT_SPADE, 14, "image/en/poker/black_01.png", "image/en/poker/type_spade.png"},
        {SUIT_HEART, 10, "image/en/poker/red_10.png", "image/en/poker/type_heart.png"},
        {SUIT_DIAMOND, 2, "image/en/poker/red_02.png", "image/en/poker/type_diamond.png"},
        {SUIT_CLUB, 11, "image/en/poker/black_11.png", "image/en/poker/character_11_club.png"},
        {SUIT_SPADE, 12, "image/en/poker/black_12.png", "image/en/poker/character_12_spade.png"},
        {SUIT_DIAMOND, 13, "image/en/poker/red_13.png", "image/en/poker/character_13_diamond.png"},
    };
    for (const Case& c : cases) {
        PokerNode* node = card(c.type, c.num);
        EXPECT_TRUE(shows(node->getRankSprite(), c.rank)) << c.rank;
        EXPECT_TRUE(shows(node->getSuitSprite(), c.suit)) << c.suit;
    }
}

TEST_F(PokerNodeTest, FreshCardIsFaceDownAndSidesSwapWithoutFlip) {
    PokerNode* node = PokerNode::create();
    EXPECT_FALSE(node->isInHand());
    EXPECT_TRUE(node->getBackSprite()->isVisible());
    EXPECT_TRUE(shows(node->getBackSprite(), "image/en/poker/back_01.png"));
    EXPECT_FALSE(node->getHighlight()->isVisible());
    EXPECT_EQ(node->getContentSize(), engine::Size(94, 138));

    // Giving a card its data never turns it. Face down it stays face down here, and after
    // showPokerHand() the new face appears at once without starting a flip.
    node->setPokerInfo(Poker(SUIT_CLUB, 9, 4));
    EXPECT_FALSE(node->isInHand());
    EXPECT_TRUE(node->getBackSprite()->isVisible());
    EXPECT_EQ(node->getPos(), 4);

    node->showPokerHand();
    node->setPokerInfo(Poker(SUIT_HEART, 3, 4));
    EXPECT_TRUE(node->isInHand());
    EXPECT_FALSE(node->getBackSprite()->isVisible());
    EXPECT_TRUE(shows(node->getRankSprite(), "image/en/poker/red_03.png"));
    EXPECT_EQ(node->getFlipPhase(), 0);

    // Style 0 has no back picture: the card keeps the one it has.
    node->setBack(6);
    EXPECT_TRUE(shows(node->getBackSprite(), "image/en/poker/back_06.png"));
    node->setBack(0);
    EXPECT_TRUE(shows(node->getBackSprite(), "image/en/poker/back_06.png"));
}

TEST_F(PokerNodeTest, FlipNarrowsTurnsAtNinetyAndWidensBack) {
    PokerNode* node = card(SUIT_SPADE, 5);
    node->setPokerScale(PokerNode::POKER_SCALE_B);
    node->showPokerBack();
    node->showFlipAnimation();
    // The phase counts down: 2 while the back narrows, 1 while the face widens, 0 when the card is
    // at rest.
    EXPECT_EQ(node->getFlipPhase(), 2);

    // 300 degrees a second: 60 after the first 0.2 s, still the back.
    frames(1, 0.2f);
    EXPECT_FALSE(node->isInHand());
    // The width is the cosine of the angle times the base scale, cos 60 = 0.5. The height keeps
    // the base scale throughout.
    EXPECT_NEAR(node->getScaleX(), 0.5f * 0.76f, 1e-4);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.76f);
    // The frame that passes 90 turns the face up and already takes one step of the second half.
    frames(1, 0.2f);
    EXPECT_TRUE(node->isInHand());
    EXPECT_EQ(node->getFlipPhase(), 1);
    // The first half ends at exactly 90 and the second adds its step of 60 to that, so the angle
    // is 150 and not 120: 0.866 times 0.76. One more step passes 180 and ends the flip.
    EXPECT_NEAR(node->getScaleX(), std::fabs(std::cos(150 * M_PI / 180)) * 0.76f, 1e-4);
    frames(1, 0.2f);
    EXPECT_EQ(node->getFlipPhase(), 0);
    EXPECT_NEAR(node->getScaleX(), 0.76f, 1e-4);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.76f);
}

TEST_F(PokerNodeTest, FlipTimeSetsTheLengthOfTheTurn) {
    PokerNode* node = card(SUIT_SPADE, 5);
    node->setFlipTime(0.4f);
    node->showPokerBack();
    node->showFlipAnimation();
    // 19 frames are 0.38 s, just short of the 0.4 s set, and 21 frames are 0.42 s, just past it.
    // The end itself is left out because summed float steps need not hit it exactly.
    frames(19, 0.02f);
    EXPECT_EQ(node->getFlipPhase(), 1);
    frames(2, 0.02f);
    EXPECT_EQ(node->getFlipPhase(), 0);
    EXPECT_TRUE(node->isInHand());
}

TEST_F(PokerNodeTest, StopEndsAFlipFaceUpAtFullWidthAndScaleChangesTheBase) {
    PokerNode* node = card(SUIT_DIAMOND, 8);
    node->showPokerBack();
    node->showFlipAnimation();
    frames(1, 0.1f);
    // A new scale in mid-flip must not disturb the angle. Two frames of 0.1 s still make 60
    // degrees, and the width is now half of 0.5, that is 0.25.
    node->setPokerScale(0.5f);
    frames(1, 0.1f);
    EXPECT_NEAR(node->getScaleX(), std::fabs(std::cos(60 * M_PI / 180)) * 0.5f, 1e-4);

    node->stopFlipAnimation();
    // The card was stopped at 60 degrees, with its back still showing. Stopping therefore has to
    // turn the face up itself, and later frames must not narrow the card again.
    EXPECT_TRUE(node->isInHand());
    EXPECT_EQ(node->getFlipPhase(), 0);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    frames(3, 0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
}

class PokerUtilNodesTest : public GameSceneTest {};

TEST_F(PokerUtilNodesTest, CreatePokerMakesCardsInTheDeskStyle) {
    GameDeskModel::getInstance()->setDeskStyleId(3);
    Poker ace(SUIT_HEART, 14, 2);
    // The two flags are visibility and face up, in that order: this card is hidden yet already
    // shows its face. The back comes from the desk style set above.
    PokerNode* node = PokerUtil::createPoker(scene, ace, false, true, 0.5f);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), scene);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->isInHand());
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
    EXPECT_EQ(node->getPos(), 2);
    EXPECT_TRUE(shows(node->getBackSprite(), "image/en/poker/back_03.png"));

    std::vector<PokerNode*> nodes{node};
    std::vector<Poker> none;
    const size_t children = scene->getChildrenCount();
    // The vector is replaced, not added to, so an empty list of cards empties it. The ace is still
    // a child of the scene, as the equal count shows: clean old nodes up before using their vector
    // again.
    PokerUtil::createPoker(scene, nodes, none, true, false, 1);
    EXPECT_TRUE(nodes.empty());
    EXPECT_EQ(scene->getChildrenCount(), children);

    std::vector<Poker> two{Poker(SUIT_CLUB, 4, 0), Poker(SUIT_SPADE, 9, 1)};
    PokerUtil::createPoker(scene, nodes, two, true, false, 1);
    ASSERT_EQ(nodes.size(), 2u);
    // Nodes come out in the order of the cards, so the index in one vector fits the other.
    EXPECT_EQ(nodes[1]->getPokerData().getNum(), 9);
    EXPECT_FALSE(nodes[0]->isInHand());
}

TEST_F(PokerUtilNodesTest, CleanUpRemovesNodesAndNullsPointers) {
    std::vector<Poker> two{Poker(SUIT_CLUB, 4, 0), Poker(SUIT_SPADE, 9, 1)};
    std::vector<PokerNode*> nodes;
    PokerUtil::createPoker(scene, nodes, two, true, true, 1);
    const size_t children = scene->getChildrenCount();
    PokerNode* first = nodes[0];
    // Removal from the scene could otherwise destroy the card before it is looked at below. The
    // release() after the checks balances this.
    first->retain();
    PokerUtil::cleanPokerNode(nodes);
    EXPECT_TRUE(nodes.empty());
    EXPECT_EQ(scene->getChildrenCount(), children - 2);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FALSE(first->isVisible());
    first->release();

    Poker card(SUIT_HEART, 7, 3);
    PokerNode* single = PokerUtil::createPoker(scene, card, true, true, 1);
    PokerUtil::cleanPokerNode(single);
    EXPECT_EQ(single, nullptr);
    // The pointer is passed by reference and was set to null by the first call, so cleaning up a
    // second time does nothing.
    PokerUtil::cleanPokerNode(single);
    EXPECT_EQ(scene->getChildrenCount(), children - 2);
}

TEST_F(PokerUtilNodesTest, DealingSpriteIsTheStylesBackWithoutParent) {
    engine::Sprite* sprite = PokerUtil::createPokerSend(6, scene, 0.5f);
    ASSERT_NE(sprite, nullptr);
    // The scene is passed in, but the sprite is not attached to it. The caller has to add it, as
    // is done below before the cleanup.
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
    EXPECT_TRUE(shows(sprite, "image/en/poker/back_06.png"));

    std::vector<engine::Sprite*> sprites{sprite, PokerUtil::createPokerSend(1, scene, 1)};
    scene->addChild(sprites[0]);
    scene->addChild(sprites[1]);
    PokerUtil::cleanSprite(sprites);
    EXPECT_TRUE(sprites.empty());
}

} // namespace
