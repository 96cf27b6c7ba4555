/*
 * Checks the board of thirteen card cells in three rows, together with the labels, win marks,
 * scoop badge, foul signs, frames and effects laid over it. Cells 0 to 2 are the top row, 3 to 7
 * the middle and 8 to 12 the bottom. Expected places are worked out from the cell geometry, which
 * the first test pins down for big and small boards. Animated parts are shown with a delay, moved
 * on with frames() and then compared with their resting place.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Armature.h"
#include "engine/Sprite.h"
#include "gamescene/GameSceneFixture.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeNode.h"

namespace {

using gamescenetest::GameSceneTest;

const char* const kWin = "image/en/gamescene/account/row_win_1.png";
const char* const kTie = "image/en/gamescene/account/row_tie_0.png";
const char* const kLose = "image/en/gamescene/account/row_lose_1.png";
const char* const kScoop = "image/en/gamescene/account/scoop_3.png";
const char* const kScooped = "image/en/gamescene/account/scooped_3.png";

class PokerSlotsNodeTest : public GameSceneTest {
protected:
    // Alignment 0, 1 or 2 sets the column where the three top cells begin. A small value of 0
    // gives the big board and 1 the small one.
    PokerSlotsNode* board(int alignment = 0, int small = 0) {
        PokerSlotsNode* node = PokerSlotsNode::create(alignment, small);
        scene->addChild(node);
        return node;
    }
};

TEST_F(PokerSlotsNodeTest, CellGeometryOfBothSizesAndAlignments) {
    PokerSlotsNode* big = board(0, 0);
    EXPECT_EQ(big->getContentSize(), engine::Size(378, 326));
    // Big cells are 70 by 104 and stand 77 and 111 apart: 4 * 77 + 70 = 378 wide and 2 * 111 + 104
    // = 326 high. Rows count from the top but y grows upwards, so the bottom row lies at 52 and
    // the top row at 274.
    const float bigX[5] = {35, 112, 189, 266, 343};
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(big->getRelativePos(3 + col), engine::Vec2(bigX[col], 163));
        EXPECT_EQ(big->getRelativePos(8 + col), engine::Vec2(bigX[col], 52));
    }
    EXPECT_EQ(big->getRelativePos(2), engine::Vec2(189, 274));
    // The corner helpers subtract half a cell from the centre. Cell 0 at (35, 274) gives (0, 222),
    // and cell 12 at (343, 52) gives (308, 52) for its left edge.
    EXPECT_EQ(big->getLeftBottom(0), engine::Vec2(0, 222));
    EXPECT_EQ(big->getCenterBottom(4), engine::Vec2(112, 111));
    EXPECT_EQ(big->getLeftCenter(12), engine::Vec2(308, 52));
    EXPECT_EQ(big->getPokerNode(7)->getPosition(), engine::Vec2(343, 163));
    EXPECT_EQ(big->getFrameSprite(7)->getPosition(), engine::Vec2(343, 163));

    PokerSlotsNode* right = board(2, 1);
    EXPECT_NEAR(right->getContentSize().width, 248.4f, 1e-4);
    EXPECT_NEAR(right->getContentSize().height, 219.2f, 1e-4);
    // Small columns are 50.6 apart, starting at 23. Alignment 2 puts the top row on the third to
    // fifth column, from 124.2; alignment 1 starts on the second, at 73.6.
    const float topX[3] = {124.2f, 174.8f, 225.4f};
    for (int pos = 0; pos < 3; ++pos) {
        EXPECT_NEAR(right->getRelativePos(pos).x, topX[pos], 1e-4);
        EXPECT_NEAR(right->getRelativePos(pos).y, 184.2f, 1e-4);
    }
    EXPECT_NEAR(right->getRelativePos(8).y, 35, 1e-4);
    EXPECT_NEAR(board(1, 1)->getRelativePos(0).x, 73.6f, 1e-4);
}

TEST_F(PokerSlotsNodeTest, ShowPokerFollowsTheCellsRules) {
    PokerSlotsNode* node = board();
    // One below and one above the valid range. Both calls must leave every cell untouched, the
    // highlight included.
    for (int pos : {-1, 13}) {
        Poker outside(SUIT_HEART, 9, pos);
        node->showPoker(outside, true, false, true);
    }
    for (int pos = 0; pos < PokerSlotsNode::CELL_COUNT; ++pos) {
        EXPECT_FALSE(node->pokerIsVisible(pos));
        EXPECT_FALSE(node->getPokerNode(pos)->getHighlight()->isVisible());
    }

    Poker down(SUIT_CLUB, 4, 0);
    // The flags are face up, flip and highlight. A card shown face down ignores the flip flag.
    node->showPoker(down, false, true, false);
    EXPECT_TRUE(node->pokerIsVisible(0));
    EXPECT_FALSE(node->getPokerNode(0)->isInHand());
    EXPECT_EQ(node->getPokerNode(0)->getFlipPhase(), 0);

    Poker flipped(SUIT_SPADE, 12, 1);
    // With face up and flip both set, the card appears with its back first and turns by itself. 40
    // frames of 0.02 s, 0.8 s, are enough for the whole turn.
    node->showPoker(flipped, true, true, false);
    EXPECT_FALSE(node->getPokerNode(1)->isInHand());
    EXPECT_EQ(node->getPokerNode(1)->getFlipPhase(), 2);
    frames(40, 0.02f);
    EXPECT_TRUE(node->getPokerNode(1)->isInHand());

    Poker up(SUIT_HEART, 14, 5);
    node->showPoker(up, true, false, false);
    PokerNode* card = node->getPokerNode(5);
    EXPECT_TRUE(card->isInHand());
    // The same card again changes only the highlight; another swaps the face without a flip.
    node->showPoker(up, false, true, true);
    EXPECT_TRUE(card->isInHand());
    EXPECT_TRUE(card->getHighlight()->isVisible());
    EXPECT_EQ(card->getFlipPhase(), 0);
    // The cell already holds a face-up card, so the new one stays face up although the call asks
    // for face down.
    Poker other(SUIT_DIAMOND, 3, 5);
    node->showPoker(other, false, true, false);
    EXPECT_TRUE(card->isInHand());
    EXPECT_EQ(card->getFlipPhase(), 0);
    EXPECT_EQ(card->getPokerData().getNum(), 3);
    EXPECT_TRUE(shows(card->getRankSprite(), "image/en/poker/red_03.png"));

    // Hiding still works after the board has been made inoperable, and a position outside the
    // board is ignored or reported as not visible.
    node->disableOperable();
    node->hidePoker(5);
    node->hidePoker(40);
    EXPECT_FALSE(node->pokerIsVisible(5));
    EXPECT_FALSE(node->pokerIsVisible(40));
}

TEST_F(PokerSlotsNodeTest, RowLabelShowsAtOnceOrFadesInFromBelow) {
    PokerSlotsNode* node = board();
    PokerTypeNode* label = node->getPokerTypeNode(1);
    // A label rests slightly left of and below the first cell of its row. For the middle row of a
    // big board that is (0, 111) plus (-8, -3), so (-8, 108).
    const engine::Vec2 home = node->getLeftBottom(3) + engine::Vec2(-8, -3);
    EXPECT_EQ(label->getPosition(), home);

    node->playPokerTypeNode(1, 5, 4, 0.5f);
    // The label counts as visible while it waits but is fully transparent and 10 too low.
    // isVisible() therefore does not tell whether the player can see it.
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(label->getPosition(), home - engine::Vec2(0, 10));
    // These 0.5 s are just the delay, so nothing has faded in yet. Another 0.6 s covers the whole
    // fade and the rise to the resting place.
    frames(5, 0.1f);
    EXPECT_EQ(label->getOpacity(), 0);
    frames(6, 0.1f);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_NEAR(label->getPositionY(), home.y, 1e-3);

    node->showPokerTypeNode(0, 3, 10);
    PokerTypeNode* top = node->getPokerTypeNode(0);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->getOpacity(), 255);
    EXPECT_EQ(top->getPosition(), node->getLeftBottom(0) + engine::Vec2(-8, -3));

    // There is no row 3, so this call must do nothing.
    node->showPokerTypeNode(3, 3, 10);
    node->hidePokerTypeNode(1);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FLOAT_EQ(board(0, 1)->getPokerTypeNode(2)->getScale(), 0.65f);
}

TEST_F(PokerSlotsNodeTest, RowMarksRiseBottomFirstAndAlwaysSettleAtHome) {
    PokerSlotsNode* node = board();
    // Read before the first animation moves a mark, so that the end of later ones can be compared
    // with the true resting places.
    std::vector<engine::Vec2> homes;
    for (int row = 0; row < 3; ++row) {
        homes.push_back(node->getRowWinSprite(0, row)->getPosition());
    }
    // Right middle 5 left of the board, 10 below the row's centre line on a big board.
    const engine::Sprite* top = node->getRowWinSprite(0, 0);
    EXPECT_FLOAT_EQ(homes[0].x + top->getContentSize().width / 2, -5);
    EXPECT_FLOAT_EQ(homes[0].y, 274 - 10);
    EXPECT_FLOAT_EQ(node->getRowWinSprite(1, 2)->getPositionX() - node->getRowWinSprite(1, 2)->getContentSize().width / 2,
                    378 + 5);

    // The values belong to the top, middle and bottom row, followed by the delay and the side.
    // Just the sign picks the picture, so 2 looks the same as 1.
    node->showRowWin(2, 0, -1, 0.2f, 0);
    EXPECT_TRUE(shows(node->getRowWinSprite(0, 0), kWin));
    EXPECT_TRUE(shows(node->getRowWinSprite(0, 1), kTie));
    EXPECT_TRUE(shows(node->getRowWinSprite(0, 2), kLose));
    // Bottom starts at the delay, middle 0.1 s and top 0.2 s later.
    frames(3, 0.1f);
    EXPECT_GT(node->getRowWinSprite(0, 2)->getOpacity(), 0);
    EXPECT_EQ(node->getRowWinSprite(0, 1)->getOpacity(), 0);
    EXPECT_EQ(node->getRowWinSprite(0, 0)->getOpacity(), 0);
    frames(1, 0.1f);
    EXPECT_GT(node->getRowWinSprite(0, 1)->getOpacity(), 0);
    EXPECT_EQ(node->getRowWinSprite(0, 0)->getOpacity(), 0);

    // Interrupted halfway, then shown again: the marks still end where they belong.
    node->showRowWin(1, 1, 1, 0, 0);
    frames(10, 0.1f);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(node->getRowWinSprite(0, row)->getOpacity(), 255);
        EXPECT_NEAR(node->getRowWinSprite(0, row)->getPositionY(), homes[size_t(row)].y, 1e-3) << row;
    }

    // The short form marks a single row: -4 gives the lose picture in the middle row on side 1,
    // and the top mark on that side stays hidden.
    node->showRowWin(1, -4, 0, 1);
    EXPECT_TRUE(shows(node->getRowWinSprite(1, 1), kLose));
    EXPECT_TRUE(node->getRowWinSprite(1, 1)->isVisible());
    EXPECT_FALSE(node->getRowWinSprite(1, 0)->isVisible());
    node->hideRowWin();
    EXPECT_FALSE(node->getRowWinSprite(0, 2)->isVisible());
}

TEST_F(PokerSlotsNodeTest, ScoopBadgeTakesThePictureOfItsSign) {
    EXPECT_EQ(PokerSlotsNode::getRowWinImgStr(5), kWin);
    EXPECT_EQ(PokerSlotsNode::getRowWinImgStr(-2), kLose);
    EXPECT_EQ(PokerSlotsNode::getScoopImgStr(3), kScoop);
    EXPECT_EQ(PokerSlotsNode::getScoopImgStr(-3), kScooped);
    EXPECT_EQ(PokerSlotsNode::getScoopImgStr(6), "");

    PokerSlotsNode* node = board();
    engine::Sprite* badge = node->getScoopSprite();
    // None of these values stands for a scoop, so the badge stays out of sight.
    for (int value : {0, 2, 4}) {
        node->showScoop(value, 0);
        EXPECT_FALSE(badge->isVisible()) << value;
    }
    struct Case {
        int value;
        const char* picture;
    };
    // A double scoop after the other sign's badge still shows its own sign.
    const Case cases[] = {{-3, kScooped}, {6, kScoop}, {3, kScoop}, {-6, kScooped}};
    for (const Case& c : cases) {
        node->showScoop(c.value, 0.1f);
        EXPECT_TRUE(badge->isVisible());
        EXPECT_TRUE(shows(badge, c.picture)) << c.value;
        // The badge begins transparent at three times its size and shrinks into place as it fades
        // in. Half a second covers the 0.1 s delay and the animation.
        EXPECT_EQ(badge->getOpacity(), 0);
        EXPECT_FLOAT_EQ(badge->getScale(), 3);
        frames(5, 0.1f);
        EXPECT_EQ(badge->getOpacity(), 255);
        EXPECT_FLOAT_EQ(badge->getScale(), 1);
        node->hideScoop();
        EXPECT_FALSE(badge->isVisible());
    }
}

TEST_F(PokerSlotsNodeTest, FoulHidesLabelsAndHideAllKeepsFrames) {
    PokerSlotsNode* node = board();
    node->showPokerTypeNode(0, 1, 2);
    node->showPokerTypeNode(2, 6, 6);
    node->showFoul();
    EXPECT_TRUE(node->getFoulIcon()->isVisible());
    EXPECT_TRUE(node->getFoulBanner()->isVisible());
    EXPECT_FALSE(node->getPokerTypeNode(0)->isVisible());
    EXPECT_FALSE(node->getPokerTypeNode(2)->isVisible());
    node->hideFoul();
    EXPECT_FALSE(node->getFoulIcon()->isVisible());
    // Taking the foul away does not bring the labels back; the caller has to show them again.
    EXPECT_FALSE(node->getPokerTypeNode(0)->isVisible());

    // The fantasy look swaps one set of frames for the other and adds a mark. It is a state of the
    // board and not of the cards on it, so hideALl() leaves it alone.
    node->setFrame(true);
    EXPECT_FALSE(node->getFrameSprite(3)->isVisible());
    EXPECT_TRUE(node->getFantasyFrameSprite(3)->isVisible());
    EXPECT_TRUE(node->getFantasyMark()->isVisible());
    // Puts up one item of each kind so that a single hideALl() has to clear them together. The
    // label comes after showFoul(), which would have hidden it.
    Poker card(SUIT_CLUB, 2, 9);
    node->showPoker(card, true, false, false);
    node->showRowWin(1, 1, 1, 0, 1);
    node->showScoop(3, 0);
    node->showFoul();
    node->showPokerTypeNode(1, 2, 0);
    node->hideALl();
    EXPECT_FALSE(node->pokerIsVisible(9));
    EXPECT_FALSE(node->getPokerTypeNode(1)->isVisible());
    EXPECT_FALSE(node->getFoulIcon()->isVisible());
    EXPECT_FALSE(node->getRowWinSprite(1, 0)->isVisible());
    EXPECT_FALSE(node->getScoopSprite()->isVisible());
    EXPECT_TRUE(node->getFantasyFrameSprite(3)->isVisible());
    EXPECT_TRUE(node->getFantasyMark()->isVisible());
    node->setFrame(false);
    EXPECT_TRUE(node->getFrameSprite(3)->isVisible());
    EXPECT_FALSE(node->getFantasyMark()->isVisible());
}

TEST_F(PokerSlotsNodeTest, FrameStylesOnlyOnBigBoards) {
    PokerSlotsNode* big = board(0, 0);
    EXPECT_TRUE(shows(big->getFrameSprite(0), "image/en/gamescene/poker_frame_big/big_frame_01.png"));
    // A board starts with frame 01 and a new id changes the cells on to the last one. The small
    // board has a single frame picture and ignores the id, but it still takes a new card back.
    big->setFrameId(4);
    EXPECT_TRUE(shows(big->getFrameSprite(12), "image/en/gamescene/poker_frame_big/big_frame_04.png"));
    PokerSlotsNode* small = board(2, 1);
    small->setFrameId(4);
    EXPECT_TRUE(shows(small->getFrameSprite(12), "image/en/gamescene/poker_frame_small.png"));
    small->setPokerBack(5);
    EXPECT_TRUE(shows(small->getPokerNode(0)->getBackSprite(), "image/en/poker/back_05.png"));
    EXPECT_FLOAT_EQ(small->getPokerNode(0)->getScale(), PokerNode::POKER_SCALE_S);
}

TEST_F(PokerSlotsNodeTest, RowEffectsPlayByLevel) {
    PokerSlotsNode* node = board();
    // Counts the visible effects of a row, so the checks need not know which card an effect
    // belongs to.
    auto visibleCount = [](const std::vector<engine::Armature*>& effects) {
        int count = 0;
        for (const engine::Armature* effect : effects) {
            count += effect->isVisible() ? 1 : 0;
        }
        return count;
    };
    // The arguments are the row and the level. The top row has nothing to play at level 2, so both
    // its card effects and its big effect stay hidden.
    node->playPokerTypeAct(0, 2);
    EXPECT_EQ(visibleCount(node->getTopEffects()), 0);
    EXPECT_FALSE(node->getTopBigEffect()->isVisible());

    node->playPokerTypeAct(1, 0);
    // Level 0 plays one small effect for each of the five cards in the row, and the other row's
    // effects stay hidden.
    EXPECT_EQ(visibleCount(node->getMiddleEffects()), 5);
    EXPECT_EQ(visibleCount(node->getBottomEffects()), 0);
    EXPECT_TRUE(node->getMiddleEffects()[0]->getAnimation()->isPlaying());

    node->playPokerTypeAct(0, 1);
    EXPECT_TRUE(node->getTopBigEffect()->isVisible());
    // Level 1 plays one big effect centred on the middle card of the row, which is cell 1 at the
    // top, 5 in the middle and 10 at the bottom.
    EXPECT_EQ(node->getTopBigEffect()->getPosition(), node->getRelativePos(1));

    // The big effects are shared by the middle and bottom rows.
    node->playPokerTypeAct(2, 2);
    EXPECT_TRUE(node->getBigEffect2()->isVisible());
    EXPECT_EQ(node->getBigEffect2()->getPosition(), node->getRelativePos(10));
    // The same node moves from cell 10 to cell 5, so playing level 2 in one row takes the effect
    // away from the other.
    node->playPokerTypeAct(1, 2);
    EXPECT_EQ(node->getBigEffect2()->getPosition(), node->getRelativePos(5));
    node->playPokerTypeAct(2, 1);
    EXPECT_EQ(node->getBigEffect1()->getPosition(), node->getRelativePos(10));
}

} // namespace
