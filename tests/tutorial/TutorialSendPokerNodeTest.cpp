// The lesson's dealing node on a stepped clock: when each card flies and lands, the opponent's cards
// moving onto his board with the fold flying off, the five-card flip, the hints, the fourteen-card
// deals and the shrinking pile.
#include <gtest/gtest.h>

#include <vector>

#include "common/ToolkitFixture.h"
#include "engine/Armature.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "gamescene/PokerNode.h"
#include "gamescene/SendPokerActNode.h"
#include "gamescene/SendPokerBgNode.h"
#include "resources/R.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"
#include "tutorial/TutorialSendPokerNode.h"
#include "utils/AudioManager.h"
#include "utils/LocalDataManager.h"
#include "utils/PokerUtil.h"

namespace {

using engine::Vec2;

// Each test gets a fresh node on a running scene, starts a deal and then walks the clock to
// moments just before and just after something should change. Times count from the fixture's first
// step rather than from the latest deal, so the moments given to runTo must rise through a test,
// and a second deal has to add its own delay to the elapsed time. Flying cards, flip nodes, trays
// and the hint are read straight from the node between steps. Sound and its clock belong to
// singletons, so set-up switches them on and tear-down puts them back.
class TutorialSendPokerNodeTest : public toolkit::ToolkitFixture {
protected:
    // The request log is emptied after the sound is switched on, so a test counts only the flights
    // it started itself.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        node = TutorialSendPokerNode::create();
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
        LocalDataManager::getInstance()->setSoundEnable(true);
        // A clock far apart per call, so the repeat guard never drops a flight's sound.
        AudioManager::getInstance()->setClock([now = int64_t(0)]() mutable { return now += 1000; });
        engine::AudioEngine::getInstance().clearRequests();
        // As the lesson driver does before every lesson.
        node->reset();
    }
    void TearDown() override
    {
        // The audio manager outlives the test, so the counting clock and the sound setting must
        // not leak into the next one.
        AudioManager::getInstance()->setClock({});
        LocalDataManager::getInstance()->setSoundEnable(false);
        ToolkitFixture::TearDown();
    }
    // Steps the clock in hundredths until that many seconds have passed since the deal began.
    void runTo(double seconds)
    {
        // The small margin absorbs rounding: five steps of 0.01f add up to slightly less than
        // 0.05, and without it a sixth frame would run and blur checks that sit one step apart.
        while (elapsed + 1e-6 < seconds) {
            frames(1, kStep);
            elapsed += kStep;
        }
    }
    engine::Sprite* card(int i) const { return node->getFlyingCards()[size_t(i)]; }
    // Counts by adding each sprite's visibility as 0 or 1.
    int visiblePile() const
    {
        int shown = 0;
        for (engine::Sprite* sprite : node->getPileSprites()) shown += sprite->isVisible();
        return shown;
    }
    std::string hint() const { return node->getHintLabel()->getString(); }
    static std::string text(R::string::name id) { return RUtils::getInstance()->getString(id); }
    static void expectNear(const Vec2& a, const Vec2& b)
    {
        EXPECT_NEAR(a.x, b.x, 0.01);
        EXPECT_NEAR(a.y, b.y, 0.01);
    }

    static constexpr float kStep = 0.01f;
    TutorialSendPokerNode* node = nullptr;
    double elapsed = 0;
};

TEST_F(TutorialSendPokerNodeTest, ThreeCardsToTheLeftMoveOntoTheBoardAndTheFoldFliesOff)
{
    // Two targets for three cards: the first two cards move to these points, and the third, having
    // none, is the fold.
    const std::vector<Vec2> targets = {Vec2(100, 400), Vec2(150, 420)};
    node->sendPokerToLeft(3, targets);
    EXPECT_TRUE(node->getLeftTray()->isVisible());
    EXPECT_FALSE(node->getUserTray()->isVisible());
    EXPECT_EQ(node->getLeftTray()->getPokerNum(), 3);

    // At 0.05 s the first card is already in the air while the second has not left the pile, which
    // shows that the cards go one after another.
    runTo(0.05);
    EXPECT_TRUE(card(0)->isVisible());
    EXPECT_FALSE(card(1)->isVisible());
    // All three have landed by 0.4 s, each on its own tray slot and at the small scale used for
    // the opponent's seat.
    runTo(0.4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectNear(card(i)->getPosition(), node->getLeftTray()->getPoint(i));
        EXPECT_FLOAT_EQ(card(i)->getScale(), PokerNode::POKER_SCALE_S);
    }
    int flights = 0;
    for (const auto& request : engine::AudioEngine::getInstance().getRequests()) {
        // Only requests for the dealing sound are counted, so any other sound in the log does not
        // disturb the total of one per card.
        flights += request.path == TextureConstants::sound::SEND_POKER;
    }
    EXPECT_EQ(flights, 3);

    // The landing point is kept now because the fold's later flight is measured from it.
    const Vec2 fold = card(2)->getPosition();
    // One step before the move begins at 3.3 s, the cards still rest on the tray.
    runTo(3.29);
    expectNear(card(0)->getPosition(), node->getLeftTray()->getPoint(0));
    EXPECT_TRUE(node->getLeftTray()->isVisible());
    // The move onto the board and the fold's flight end together; the driver's own cards take over
    // then, so the flying ones go.
    runTo(3.79);
    EXPECT_FALSE(node->getLeftTray()->isVisible());
    // The check falls one step before the move ends, so the cards are close to their targets but
    // not on them; hence the tolerance of a whole point.
    EXPECT_NEAR(card(0)->getPositionX(), targets[0].x, 1.0);
    EXPECT_NEAR(card(1)->getPositionY(), targets[1].y, 1.0);
    // 0.49 s of the fold's 0.5 s flight.
    EXPECT_NEAR(card(2)->getPositionX(), fold.x - 490, 1.0);
    // The whole flight is 500 to the left and 10 down, so 0.49 s of 0.5 s gives 490 and 9.8.
    EXPECT_NEAR(card(2)->getPositionY(), fold.y - 9.8, 1.0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(card(i)->isVisible());
    runTo(3.81);
    for (engine::Sprite* sprite : node->getFlyingCards()) EXPECT_FALSE(sprite->isVisible());
    // A full deck of 52 less the three dealt.
    EXPECT_EQ(node->getCardsLeft(), 49);
}

TEST_F(TutorialSendPokerNodeTest, FiveCardsToTheUserFlipFanOutAndAskToBePlaced)
{
    const std::vector<Poker> cards = {Poker(1, 13, 8), Poker(3, 13, 9), Poker(2, 14, 3), Poker(2, 11, 4),
                                      Poker(0, 12, 0)};
    node->sendPokerToCenter(cards);
    // With five cards the tray stays hidden until the cards have flipped and fanned out, unlike
    // the three-card deal, which shows it at once.
    EXPECT_FALSE(node->getUserTray()->isVisible());
    // Slot 2 is the middle of five, so the offsets below are symmetrical about it.
    const Vec2 centre = node->getUserTray()->getPoint(2);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        SendPokerActNode* act = node->getActNodes()[size_t(i)];
        // Card i turns over about 0.15 s after its own start, and starts are 0.1 s apart: card 0
        // between 0.14 and 0.16 s, card 4 between 0.54 and 0.56 s.
        runTo(i * 0.1 + 0.14);
        EXPECT_FALSE(act->isVisible());
        runTo(i * 0.1 + 0.16);
        EXPECT_TRUE(act->isVisible());
        // The flipped cards first stand 100 apart, from 200 left of the centre for card 0 to 200
        // right for card 4. The flying card vanishes as its flip node takes its place, so the two
        // are not seen together.
        expectNear(act->getPosition(), centre + Vec2((i - 2) * 100.0f, 0));
        EXPECT_FALSE(card(i)->isVisible());
    }
    runTo(1.2);
    EXPECT_TRUE(node->getUserTray()->isVisible());
    for (int i = 0; i < 5; ++i) {
        // The fan then widens to 120 apart, which puts the outer cards 240 from the centre.
        EXPECT_NEAR(node->getActNodes()[size_t(i)]->getPositionX(), centre.x + (i - 2) * 120.0f, 0.5);
        // Flip nodes keep the order of the cards passed in, so index i means the same card in both
        // lists.
        EXPECT_TRUE(PokerUtil::equal(node->getActNodes()[size_t(i)]->getPokerNode()->getPokerData(), cards[size_t(i)]));
    }
    // The effect comes before the hint: at 1.31 s only the effect shows, and by 1.35 s the hint is
    // up and the flip nodes are gone.
    runTo(1.31);
    EXPECT_TRUE(node->getEffect()->isVisible());
    EXPECT_FALSE(node->getHintLabel()->isVisible());
    runTo(1.35);
    EXPECT_TRUE(node->getHintLabel()->isVisible());
    EXPECT_EQ(hint(), text(R::string::place_five_cards));
    for (SendPokerActNode* act : node->getActNodes()) EXPECT_FALSE(act->isVisible());
    // The positions handed on for the user's cards are the tray's own slots, one per card dealt.
    EXPECT_EQ(node->getForMePokerPos().size(), 5u);
    expectNear(node->getForMePokerPos()[4], node->getUserTray()->getPoint(4));
}

TEST_F(TutorialSendPokerNodeTest, ThreeCardsToTheUserAskForTwoAndAFold)
{
    // Three cards skip the flip: the flying sprites themselves land on the tray slots, at the
    // user's larger scale.
    node->sendPokerToCenter({Poker(0, 9, 13), Poker(1, 9, 14), Poker(3, 3, 15)});
    EXPECT_TRUE(node->getUserTray()->isVisible());
    runTo(0.45);
    for (int i = 0; i < 3; ++i) {
        expectNear(card(i)->getPosition(), node->getUserTray()->getPoint(i));
        EXPECT_FLOAT_EQ(card(i)->getScale(), PokerNode::POKER_SCALE_B);
    }
    // The cards have landed by 0.45 s but the hint waits until about 0.6 s, when the flying cards
    // are hidden too.
    EXPECT_FALSE(node->getHintLabel()->isVisible());
    runTo(0.61);
    EXPECT_TRUE(node->getHintLabel()->isVisible());
    EXPECT_EQ(hint(), text(R::string::place_two_fold_one));
    for (engine::Sprite* sprite : node->getFlyingCards()) EXPECT_FALSE(sprite->isVisible());
}

TEST_F(TutorialSendPokerNodeTest, FourteenCardDealsScatterTurnedCardsOnBothSeats)
{
    node->fantasyReset();
    node->sendFantasyPoker();
    EXPECT_FALSE(node->getLeftTray()->isVisible());
    EXPECT_FALSE(node->getUserTray()->isVisible());
    // The last of the 28 cards appears between these two moments, which fits a gap of 0.07 s
    // between cards: 27 gaps make 1.89 s.
    runTo(1.88);
    EXPECT_FALSE(card(27)->isVisible());
    runTo(1.90);
    EXPECT_TRUE(card(27)->isVisible());
    runTo(2.1);
    const float w = 1024;
    const float h = 614;
    for (int i = 0; i < 28; ++i) {
        SCOPED_TRACE(i);
        const Vec2 at = card(i)->getPosition();
        // Cards go to the two seats in turn, even indexes to the opponent and odd ones to the
        // user.
        if (i % 2 == 0) {
            EXPECT_FLOAT_EQ(card(i)->getScale(), PokerNode::POKER_SCALE_S);
            // The opponent's cards scatter up to 15 either way around (146.2, 360.9), so x runs
            // from 131.2 to 161.2; the extra 0.01 is for float rounding.
            EXPECT_GE(at.x, 22 + 248.4f / 2 - 15 - 0.01f);
            EXPECT_LE(at.x, 22 + 248.4f / 2 + 15 + 0.01f);
            EXPECT_GE(at.y, h - 326.2f + 219.2f / 3 - 15 - 0.01f);
            EXPECT_LE(at.y, h - 326.2f + 219.2f / 3 + 15 + 0.01f);
        } else {
            EXPECT_FLOAT_EQ(card(i)->getScale(), PokerNode::POKER_SCALE_B);
            // The user's cards scatter by the same 15 around (512, 135.7), so x runs from 497 to
            // 527.
            EXPECT_GE(at.x, w / 2 - 15 - 0.01f);
            EXPECT_LE(at.x, w / 2 + 15 + 0.01f);
            EXPECT_GE(at.y, 27 + 326.0f / 3 - 15 - 0.01f);
            EXPECT_LE(at.y, 27 + 326.0f / 3 + 15 + 0.01f);
        }
    }
    int turned = 0;
    for (engine::Sprite* sprite : node->getFlyingCards()) turned += sprite->getRotation() != 0;
    // One card may happen to come out at an angle of zero, so 27 of 28 is enough.
    EXPECT_GE(turned, 27);
    EXPECT_EQ(node->getCardsLeft(), 24);
}

TEST_F(TutorialSendPokerNodeTest, TheFantasyDealAfterTheLessonHandTurnsEveryOneOfTheUsersFourteen)
{
    node->sendPokerForFantasy();
    EXPECT_TRUE(node->getLeftTray()->isVisible());
    EXPECT_EQ(node->getLeftTray()->getPokerNum(), 5);
    runTo(2.0);
    // The opponent's five take sprites 0 to 4 and lie straight on their slots; the user's fourteen
    // follow as sprites 5 to 18, and sprite 19 stays unused.
    for (int i = 0; i < 5; ++i) {
        expectNear(card(i)->getPosition(), node->getLeftTray()->getPoint(i));
        EXPECT_FLOAT_EQ(card(i)->getRotation(), 0);
    }
    for (int i = 5; i < 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(card(i)->isVisible());
        EXPECT_FLOAT_EQ(card(i)->getScale(), PokerNode::POKER_SCALE_B);
        // The middle of the 1024-wide screen, give or take the scatter of 15.
        EXPECT_NEAR(card(i)->getPositionX(), 512, 15.01);
    }
    EXPECT_FALSE(card(19)->isVisible());
    // The count covers the user's fourteen, not the nineteen cards that flew.
    EXPECT_EQ(node->getDealCount(), 14);
}

TEST_F(TutorialSendPokerNodeTest, ThePileShrinksWithTheDeckAndResetsFull)
{
    struct Step {
        int cards;
        int left;
        int pile;
    };
    EXPECT_EQ(visiblePile(), 7);
    // The rows run on one deck without a reset, so each count follows from the last: 52 - 5 = 47,
    // then 46, 44, 16 and -12. Below zero the deal still works and one pile card remains.
    for (const Step& step : {Step{5, 47, 7}, Step{1, 46, 7}, Step{2, 44, 6}, Step{28, 16, 3}, Step{28, -12, 1}}) {
        SCOPED_TRACE(step.left);
        if (step.cards == 28) {
            node->sendFantasyPoker();
        } else {
            node->sendPokerToLeft(step.cards, {});
        }
        // The target is relative because elapsed time carries over between deals, and 2.5 s
        // outlasts a 28-card deal.
        runTo(elapsed + 2.5);
        EXPECT_EQ(node->getCardsLeft(), step.left);
        EXPECT_EQ(visiblePile(), step.pile);
        // The next flight leaves from the top of what is left of the pile.
        EXPECT_TRUE(node->getPileSprites()[size_t(step.pile - 1)]->isVisible());
    }
    node->reset();
    for (engine::Sprite* sprite : node->getFlyingCards()) EXPECT_FALSE(sprite->isVisible());
    EXPECT_FALSE(node->getHintLabel()->isVisible());
    node->fantasyReset();
    EXPECT_EQ(node->getCardsLeft(), 52);
    EXPECT_EQ(visiblePile(), 7);
}

TEST_F(TutorialSendPokerNodeTest, ResetCancelsADealUnderWay)
{
    node->sendPokerToCenter({Poker(1, 13, 8), Poker(3, 13, 9), Poker(2, 14, 3), Poker(2, 11, 4), Poker(0, 12, 0)});
    // At 0.2 s the first card has flipped and later ones are still to come, so the reset meets a
    // deal in several states at once.
    runTo(0.2);
    node->reset();
    // Well past 1.35 s, when the hint would have appeared, so a step left scheduled by the reset
    // would show up here.
    runTo(2.0);
    for (SendPokerActNode* act : node->getActNodes()) EXPECT_FALSE(act->isVisible());
    for (engine::Sprite* sprite : node->getFlyingCards()) EXPECT_FALSE(sprite->isVisible());
    EXPECT_FALSE(node->getHintLabel()->isVisible());
    EXPECT_FALSE(node->getUserTray()->isVisible());
}

} // namespace
