/*
 * Checks a player's seat at the table: countdown rings, layout, chip count, player data and winner
 * marks, and also the chip box and chip badge on their own. Tests create a seat with seat(),
 * change it through its public calls and read the result back from its child nodes. Time moves on
 * when a test calls frames(), so the turn clock and the animations stand at known points when they
 * are checked.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/BaseButton.h"
#include "common/CoinNode.h"
#include "common/HeadIconNode.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamescene/GameSceneFixture.h"
#include "gamescene/GiveCoinNode.h"
#include "gamescene/PlayerCoinNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/ScoreNode.h"
#include "model/BlacklistModel.h"
#include "model/Player.h"
#include "model/PlayerModel.h"
#include "net/DynamicImage.h"

namespace {

using gamescenetest::GameSceneTest;

class PlayerNodeTest : public GameSceneTest {
protected:
    // Puts the seat in the running scene so that its clock and actions get frames. The chip point
    // check further down counts on the position (300, 200).
    PlayerNode* seat(int compact) {
        PlayerNode* node = PlayerNode::create(compact);
        scene->addChild(node);
        node->setPosition(300, 200);
        return node;
    }
    // The fill is the same on every ring, whatever its opacity, so one value is compared with all
    // of them.
    static void expectRings(const PlayerNode* node, int first, int second, int third, float fill) {
        EXPECT_EQ(node->getRing(0)->getOpacity(), first);
        EXPECT_EQ(node->getRing(1)->getOpacity(), second);
        EXPECT_EQ(node->getRing(2)->getOpacity(), third);
        for (int i = 0; i < PlayerNode::RING_COUNT; ++i) {
            EXPECT_NEAR(node->getRing(i)->getPercentage(), fill, 1e-3);
        }
    }
};

TEST_F(PlayerNodeTest, RingOpacityAndFillFollowTheTimeLeft) {
    PlayerNode* node = seat(0);
    // Between 100 % and 60 % the first ring fades into the second, between 60 % and 30 % the
    // second into the third. With 7.5 of 15 left, (50 - 30) / 30 of 255 gives 170 for the second
    // ring and the third reads 84. The fill is the percentage left but never drops below 1.6: 0.2
    // of 15 would be 1.33.
    struct Case {
        float left;
        int first, second, third;
        float fill;
    };
    // Just above the 60 % and 30 % bounds the fading-in ring reads 254.
    const Case cases[] = {
        {15, 255, 0, 0, 100}, {12, 127, 127, 0, 80},  {9, 0, 254, 0, 60},   {7.5f, 0, 170, 84, 50},
        {6, 0, 85, 169, 40},  {5, 0, 28, 226, 33.333f}, {4.5f, 0, 0, 254, 30}, {3, 0, 0, 255, 20},
        {0.2f, 0, 0, 255, 1.6f}, {0, 0, 0, 255, 1.6f},
    };
    for (const Case& c : cases) {
        node->setCountDownPercent(c.left / 15);
        expectRings(node, c.first, c.second, c.third, c.fill);
    }
    // More time left than the total holds the rings to their range.
    node->setCountDownPercent(20.0f / 15);
    expectRings(node, 255, 0, 0, 100);
    node->setCountDownPercent(30.0f / 15);
    // Twice the total would push a linear fade far out of range, so the opacities must be clamped
    // at both ends: the first ring at 255, the second at 0.
    EXPECT_EQ(node->getRing(0)->getOpacity(), 255);
    EXPECT_EQ(node->getRing(1)->getOpacity(), 0);
}

TEST_F(PlayerNodeTest, TurnTimerRunsOnTheFrameClockUntilTheTimeIsOut) {
    PlayerNode* node = seat(1);
    // Neither a turn with nothing left nor one with a total of zero may start the clock; the
    // second would also make the percentage a division by zero.
    node->startCountDown(15, 0);
    node->startCountDown(0, 10);
    EXPECT_FALSE(node->getRing(0)->isVisible());

    node->startCountDown(15, 5);
    EXPECT_TRUE(node->getRing(2)->isVisible());
    // One half-second frame takes 5 down to 4.5, which is 30 % of 15 and so the end of the second
    // fade.
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getLeftTime(), 4.5f);
    expectRings(node, 0, 0, 254, 30);
    // Ten frames are 5 s, more than the 4.5 left. The clock runs out on the way, hides the rings,
    // leaves the fill at its lower bound and stops counting.
    frames(10, 0.5f);
    EXPECT_FALSE(node->getRing(0)->isVisible());
    EXPECT_NEAR(node->getRing(0)->getPercentage(), 1.6f, 1e-4);
    const float stopped = node->getLeftTime();
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(node->getLeftTime(), stopped);

    node->startCountDown(10, 10);
    // show() also ends a running countdown: the rings disappear and the left time stays at 10
    // although another second passes.
    node->show();
    EXPECT_FALSE(node->getRing(1)->isVisible());
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(node->getLeftTime(), 10);
}

TEST_F(PlayerNodeTest, VariantsAndTheirLayout) {
    PlayerNode* large = seat(0);
    PlayerNode* compact = seat(1);
    EXPECT_EQ(large->getContentSize(), engine::Size(82, 82));
    EXPECT_EQ(compact->getContentSize(), engine::Size(50, 50));
    EXPECT_FLOAT_EQ(compact->getHalo()->getScale(), 0.58f);
    EXPECT_FLOAT_EQ(large->getHighlight()->getScale(), 1);
    EXPECT_EQ(large->getCoinNode()->getBackground()->getContentSize().height, 22);
    EXPECT_EQ(compact->getCoinNode()->getBackground()->getContentSize().height, 20);
    EXPECT_EQ(large->getNameLabel()->getFontSize(), 18);
    EXPECT_EQ(compact->getNameLabel()->getFontSize(), 16);

    // Chip box top centre on the avatar's bottom centre, one up on a compact seat.
    const engine::Rect avatar = compact->getHeadIcon()->getBoundingBox();
    const engine::Rect box = compact->getCoinNode()->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMidX(), avatar.getMidX());
    EXPECT_FLOAT_EQ(box.getMaxY(), avatar.getMinY() + 1);
    EXPECT_FLOAT_EQ(large->getCoinNode()->getBoundingBox().getMaxY(), large->getHeadIcon()->getBoundingBox().getMinY());

    // The name is cut to fit and ends in dots. Its bottom edge stays 2 above the avatar, and a
    // later short name is shown in full again.
    large->setName("A rather long player name that cannot fit above a seat");
    const std::string shown = large->getNameLabel()->getString();
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_FLOAT_EQ(large->getNameLabel()->getBoundingBox().getMinY(), large->getHeadIcon()->getBoundingBox().getMaxY() + 2);
    large->setName("Ann");
    EXPECT_EQ(large->getNameLabel()->getString(), "Ann");

    // The chip box centre in world space, also while the seat is hidden.
    large->hide();
    const engine::Vec2 point = large->getCoinPoint();
    const engine::Rect worldBox = large->getCoinNode()->getBoundingBox();
    // The box is measured inside the seat, which is 82 wide and placed by its centre at (300,
    // 200). Its lower left corner is therefore at 300 - 41 and 200 - 41, and adding that gives
    // world coordinates.
    EXPECT_FLOAT_EQ(point.x, worldBox.getMidX() + 300 - 41);
    EXPECT_FLOAT_EQ(point.y, worldBox.getMidY() + 200 - 41);

    // The detail button starts disabled and has to be switched on for each seat that should react
    // to a press.
    EXPECT_FALSE(large->getDetailButton()->isEnabled());
    large->setDetailEnable(true);
    EXPECT_TRUE(large->getDetailButton()->isEnabled());
    large->getDetailButton()->activate();
}

TEST_F(PlayerNodeTest, ChipsShowAtOnceOrCountInAboutASecond) {
    PlayerNode* node = seat(0);
    node->setPlayerCoin(1200, false);
    EXPECT_EQ(node->getCoinNode()->getLabel()->getString(), "$1.2K");
    node->changeCoinNum(-500, false);
    EXPECT_EQ(node->getCoinNode()->getLabel()->getString(), "$700");
    // Taken after a plain change, while the box is centred for "$700", to compare with the
    // position after the animated count.
    const engine::Vec2 left = node->getCoinNode()->getPosition();

    node->changeCoinNum(500, true);
    // The stored amount is the new one at once and just the label counts up, so read getCoin() and
    // not the text for the real value. After 30 frames, 0.5 s, the label is between both amounts;
    // after 70 frames, about 1.17 s, it has arrived.
    EXPECT_EQ(node->getCoin(), 1200);
    frames(30);
    const std::string midway = node->getCoinNode()->getLabel()->getString();
    EXPECT_NE(midway, "$700");
    EXPECT_NE(midway, "$1.2K");
    frames(40);
    EXPECT_EQ(node->getCoinNode()->getLabel()->getString(), "$1.2K");
    // An animated count keeps the box's left edge; the next plain change centres it again.
    EXPECT_EQ(node->getCoinNode()->getPosition(), left);
    node->setPlayerCoin(1200000, false);
    EXPECT_FLOAT_EQ(node->getCoinNode()->getBoundingBox().getMidX(), node->getHeadIcon()->getBoundingBox().getMidX());
}

TEST_F(PlayerNodeTest, PlayerInfoFromTheListAndReportedAvatars) {
    PlayerNode* node = seat(1);
    auto player = std::make_unique<Player>(2000, 1, 2500, PLAYER_STATE_SEATED);
    player->setPlayerName("Bea");
    player->setIcon("3");
    player->setFacebookID("fb-2000");
    // The model takes ownership here, so the local pointer is empty afterwards.
    PlayerModel::getInstance()->addPlayer(std::move(player));

    // Reported before the seat is filled: the seat then shows the fixed picture head_99 in place
    // of the player's own icon 3.
    BlacklistModel::getInstance()->reportPlayer(2000);
    node->setPlayerInfo(2000);
    EXPECT_EQ(node->getPlayerId(), 2000);
    EXPECT_EQ(node->getNameLabel()->getString(), "Bea");
    EXPECT_EQ(node->getCoinNode()->getLabel()->getString(), "$2.5K");
    EXPECT_TRUE(shows(node->getHeadIcon()->getHeadIconPoint()->getPictureSprite(), "image/en/head/head_99.jpg"));
    EXPECT_TRUE(node->isVisible());

    // No player 2001 is in the list. The seat hides itself but keeps the old id and name, so a
    // hidden seat can still hold data of the player before.
    node->setPlayerInfo(2001);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPlayerId(), 2000);
    EXPECT_EQ(node->getNameLabel()->getString(), "Bea");
}

TEST_F(PlayerNodeTest, WinnerMarksAndScoreBubble) {
    // The sign is written as a character of its own: ':' before a positive score, ';' before a
    // negative one, and nothing before zero.
    EXPECT_EQ(ScoreNode::getScoreStr(0), "0");
    EXPECT_EQ(ScoreNode::getScoreStr(12), ":12");
    EXPECT_EQ(ScoreNode::getScoreStr(-12), ";12");

    PlayerNode* node = seat(0);
    // The second call must not add a second rotation. One turns 60 degrees a second, 90 after 1.5
    // s; two together would reach 180.
    node->showLight();
    node->showLight();
    EXPECT_TRUE(node->getHalo()->isVisible());
    frames(1, 1.5f);
    EXPECT_NEAR(node->getHalo()->getRotation(), 90, 1e-3);
    node->showScore(-7);
    EXPECT_TRUE(node->getScoreNode()->isVisible());
    EXPECT_FLOAT_EQ(node->getScoreNode()->getBoundingBox().getMinY(), 0);
    EXPECT_FLOAT_EQ(node->getScoreNode()->getBoundingBox().getMidX(), 41);
    node->hideAccount();
    EXPECT_FALSE(node->getHalo()->isVisible());
    EXPECT_FALSE(node->getHighlight()->isVisible());
    EXPECT_FALSE(node->getScoreNode()->isVisible());
    // Hiding alone is not enough: the endless rotation has to be stopped too, or it would go on
    // with the halo out of sight.
    EXPECT_EQ(node->getHalo()->getNumberOfRunningActions(), 0u);
}

TEST_F(PlayerNodeTest, ChipBoxAndChipBadgeLayouts) {
    // These nodes are never added to the scene, so their layout has to be complete as soon as
    // setCoin returns, without a frame.
    PlayerCoinNode* box = PlayerCoinNode::create(2);
    EXPECT_EQ(box->getBackground()->getContentSize().height, 20);
    EXPECT_FLOAT_EQ(box->getIcon()->getScale(), 0.82f);
    box->setCoin(-1500);
    EXPECT_EQ(box->getLabel()->getString(), "$-1.5K");
    const float iconWidth = box->getIcon()->getContentSize().width * 0.82f;
    // The width is the scaled icon plus the label plus 7. The background begins at half the icon,
    // so the icon sticks out over its left edge.
    EXPECT_FLOAT_EQ(box->getContentSize().width, iconWidth + box->getLabel()->getContentSize().width + 7);
    EXPECT_FLOAT_EQ(box->getBackground()->getBoundingBox().getMinX(), iconWidth / 2);

    GiveCoinNode* badge = GiveCoinNode::create();
    badge->setCoin(0);
    EXPECT_EQ(badge->getCoinNode()->getLabel()->getString(), "$0");
    badge->setCoin(1500);
    EXPECT_EQ(badge->getCoinNode()->getLabel()->getString(), "$1.5K");
    // The badge follows the width of its chip box with 20 to spare, so a longer amount widens it,
    // while the height stays 28.
    EXPECT_FLOAT_EQ(badge->getContentSize().width, badge->getCoinNode()->getContentSize().width + 20);
    EXPECT_FLOAT_EQ(badge->getContentSize().height, 28);
    EXPECT_EQ(badge->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

} // namespace
