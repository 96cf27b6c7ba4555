/*
 * Drives the settlement animation of GameAccountManager on a simulated clock and checks when
 * things appear, how long the whole run lasts and what remains afterwards. Each test stores a
 * result record, starts the run with showResult, and steps the time until getAccounting turns
 * false or the run is cut short. The fixture builds boards and player nodes indexed by client
 * seat, with the user at seat 2. Since the managers and models are singletons, setup and teardown
 * reset what one test could leak into the next.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Armature.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "gamescene/GiveCoinNode.h"
#include "gamescene/PlayerNode.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/ScoreNode.h"
#include "manager/GameAccountManager.h"
#include "manager/PokerTypeActManager.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/ResultRecord.h"
#include "model/ResultRecordModel.h"
#include "table/TableFixture.h"
#include "utils/Screen.h"

namespace {

// One transfer between two client seats, with the scores seen from the side of from. The listed
// order of pairs becomes the order of the stored transfers.
struct Pair {
    int from;
    int to;
    int score;  // from's total against to
    int allWin; // from's scoop score against to
    // Signed from the view of from: -300 means from pays. store() passes the amount without its
    // sign to the transfer and negates it for the opponent.
    int64_t chips;
};

// One comparison seen from each side; the other side reads the opposite scores.
SingleCompareResuleData against(int seat, int score, int allWin, int64_t chips) {
    // What remains after the scoop score is split over three rows whose sum must match. Score 9
    // with scoop 6 leaves 3, stored as 1, 0 and 2; a score of -3 without scoop becomes -1, 0 and
    // -2.
    const int rows = score - allWin;
    return SingleCompareResuleData(0, seat, score, rows > 0 ? 1 : (rows < 0 ? -1 : 0), 0, rows - (rows > 0 ? 1 : (rows < 0 ? -1 : 0)),
                                   allWin, chips);
}

class AccountTimelineTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        tabletest::TableFixture::SetUp();
        Screen::init(1024, 614);
        account = GameAccountManager::getInstance();
        for (int seat = 0; seat < 3; ++seat) {
            // Pushed in client seat order, so boards[seat] and seats[seat] can be used throughout.
            // The user's seat 2 takes the arguments (1, 0), while the others take (0, 1) and (1,
            // 1).
            boards.push_back(PokerSlotsNode::create(seat == 2 ? 1 : seat, seat == 2 ? 0 : 1));
            seats.push_back(PlayerNode::create(seat == 2 ? 0 : 1));
            layer->addChild(boards.back());
            layer->addChild(seats.back());
        }
        account->initAccount(layer, boards);
        account->initAccountPlayerNodes(seats);
        // Effect time left over from another test would lengthen each timeline measured here.
        PokerTypeActManager::getInstance()->setActLeftTime(0);
        // The user at server seat 0 (client 2); server seats 1 and 2 are client seats 0 and 1.
        seat(modeltest::kUserId, 0)->setHasPlayLastHand(true);
        seat(2001, 1)->setHasPlayLastHand(true);
        seat(2002, 2)->setHasPlayLastHand(true);
        // Must follow the three seat assignments above, so that the client seats reflect them.
        PlayerModel::getInstance()->refreshClientSeats();
        GameDeskModel::getInstance()->setGameType(1);
    }
    void TearDown() override {
        // The run is stopped while the manager still knows its nodes, because quit() drops them;
        // both come before the base class takes down the table.
        account->stopAccount();
        account->quit();
        ResultRecordModel::getInstance()->clearResultRecord();
        PokerTypeActManager::getInstance()->setActLeftTime(0);
        tabletest::TableFixture::TearDown();
    }

    // Stores a hand of three players with these transfers (also their comparisons), fouls and
    // Fantasyland flags by client seat.
    static void store(const std::vector<Pair>& pairs, std::vector<bool> fouls = {false, false, false},
                      std::vector<bool> fantasy = {false, false, false}) {
        std::vector<std::vector<SingleCompareResuleData>> compares(3);
        std::vector<AccountData> order;
        for (const Pair& p : pairs) {
            // Each transfer produces two comparison entries, one per side with opposite signs, so
            // either player's result tells the same story.
            compares[p.from].push_back(against(p.to, p.score, p.allWin, p.chips));
            compares[p.to].push_back(against(p.from, -p.score, -p.allWin, -p.chips));
            order.emplace_back(p.from, p.to, p.chips < 0 ? -p.chips : p.chips);
        }
        ResultRecord::PlayerResults results;
        for (int seat = 0; seat < 3; ++seat) {
            results.push_back(std::make_unique<PlayerResultData>(
                "p", "", "", seat, std::vector<Poker>(),
                GameResultData(fouls[seat], fantasy[seat], {}, {}, compares[seat])));
        }
        ResultRecordModel::getInstance()->addResultRecord(
            std::make_unique<ResultRecord>(0, std::move(order), std::move(results)));
    }
    // Seconds from now until the timeline ends, on a 60 fps clock; -1 after 30 s.
    float runToEnd() {
        // Starts at zero on each call, so a test that has already stepped the clock must add that
        // time itself. The 30 second limit keeps a run that never ends from hanging the test, and
        // the -1 then fails the caller's tolerance check.
        float t = 0;
        while (account->getAccounting() && t < 30) {
            step(tabletest::kFrame);
            t += tabletest::kFrame;
        }
        return account->getAccounting() ? -1 : t;
    }
    bool fantasyFrame(int seat) const { return boards[seat]->getFantasyMark()->isVisible(); }

    GameAccountManager* account = nullptr;
    std::vector<PokerSlotsNode*> boards;
    std::vector<PlayerNode*> seats;
};

TEST_F(AccountTimelineTest, PairTimes) {
    store({{2, 0, -3, 0, -300}, {1, 2, 0, 0, 0}, {0, 1, 9, 6, 855}});
    // A pair with a score takes 3.8 s, a tie 1.8 s, and the scoop in the last pair adds 0.3 s to
    // make 4.1 s.
    EXPECT_FLOAT_EQ(account->getCompareTime(2, 0), 3.8f);
    EXPECT_FLOAT_EQ(account->getCompareTime(1, 2), 1.8f);
    EXPECT_FLOAT_EQ(account->getCompareTime(0, 1), 4.1f);
    EXPECT_EQ(GameAccountManager::getRowWinSides(0, 2), 1);
    EXPECT_EQ(GameAccountManager::getRowWinSides(1, 0), 0);
    EXPECT_EQ(GameAccountManager::getRowWinSides(2, 1), 1);
    EXPECT_EQ(GameAccountManager::getRowWinSides(2, 0), 0);
}

TEST_F(AccountTimelineTest, ThreeNonZeroPairsEndAfterElevenPointFourSeconds) {
    store({{2, 0, -3, 0, -300}, {1, 2, -2, 0, -200}, {0, 1, 4, 0, 380}});
    account->showResult();
    EXPECT_TRUE(account->getAccounting());

    step(0.5f); // the first pair is up above the mask
    EXPECT_TRUE(account->getBlackMask()->isVisible());
    // Only the two boards being compared are raised; the third stays at its normal depth.
    EXPECT_EQ(boards[2]->getLocalZOrder(), 7);
    EXPECT_EQ(boards[0]->getLocalZOrder(), 7);
    EXPECT_EQ(boards[1]->getLocalZOrder(), 0);
    step(1.1f); // the badge flies from the user to the left seat
    EXPECT_TRUE(account->getGiveCoinNode()->isVisible());
    // Either of the two effects is accepted, so the check doesn't depend on which one is showing
    // at this instant.
    EXPECT_TRUE(seats[0]->getHalo()->isVisible() || seats[0]->getHighlight()->isVisible());

    const float left = runToEnd();
    // 1.6 s have already been stepped, and three scoring pairs take 3 x 3.8 = 11.4 s. The
    // tolerance is a little over two frames at 60 fps.
    EXPECT_NEAR(1.6f + left, 11.4f, 0.04f);
    // A few more frames pass before the mask, the badge and the raised depths are checked.
    step(0.2f);
    EXPECT_FALSE(account->getBlackMask()->isVisible());
    EXPECT_FALSE(account->getGiveCoinNode()->isVisible());
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(boards[seat]->getLocalZOrder(), 0);
        EXPECT_EQ(seats[seat]->getLocalZOrder(), 0);
    }
}

TEST_F(AccountTimelineTest, FoulsScoopsTiesAndEffectsLengthenTheTimeline) {
    struct Case {
        std::vector<Pair> pairs;
        bool foul;
        float effectsLeft;
        float seconds;
    };
    // The expected times are sums: a foul adds 0.3 to the 1.8 of a tie, a scoop plus a tie is 4.1
    // + 1.8 = 5.9, and remaining effect time is added in full, as in 4.4 + 1.8 = 6.2.
    const std::vector<Case> cases = {
        {{{2, 0, 0, 0, 0}}, false, 0, 1.8f},
        {{{2, 0, 0, 0, 0}}, true, 0, 2.1f},
        {{{2, 0, 9, 6, 855}, {1, 2, 0, 0, 0}}, false, 0, 5.9f},
        {{{2, 0, 0, 0, 0}}, false, 4.4f, 6.2f},
        {{{2, 0, 0, 0, 0}}, false, 3.3f, 5.1f},
    };
    for (const Case& c : cases) {
        // Each case starts with no stored results, so showResult can't pick up the previous case's
        // hand.
        ResultRecordModel::getInstance()->clearResultRecord();
        store(c.pairs, {c.foul, false, false});
        PokerTypeActManager::getInstance()->setActLeftTime(c.effectsLeft);
        account->showResult();
        if (c.foul) {
            step(0.05f);
            EXPECT_TRUE(boards[0]->getFoulBanner()->isVisible());
        }
        const float elapsed = (c.foul ? 0.05f : 0) + runToEnd();
        EXPECT_NEAR(elapsed, c.seconds, 0.04f) << c.pairs.size() << " pairs, effects " << c.effectsLeft;
        // Takes the banner down so that it can't satisfy the next case's check by itself.
        boards[0]->hideFoul();
        step(0.2f);
    }
}

TEST_F(AccountTimelineTest, TheUsersFantasylandFrameComesAfterItsAnimation) {
    boards[2]->setFrame(true); // left over from the previous hand
    store({{2, 0, 0, 0, 0}}, {false, false, false}, {true, false, true});
    account->showResult();
    step(0.05f);
    EXPECT_TRUE(fantasyFrame(0));
    EXPECT_FALSE(fantasyFrame(1));
    EXPECT_TRUE(fantasyFrame(2)); // the user's frame is left alone until the animation ends

    // At 1.85 s the tie has just finished and the animation is running. It lasts until 3.9 s, so
    // at 3.85 s the run is still active and at 3.95 s it is over.
    step(1.8f);
    EXPECT_TRUE(account->getFantasyAct()->isVisible());
    step(2.0f);
    EXPECT_TRUE(account->getAccounting());
    step(0.1f); // 3.9 s: the animation ends together with the timeline
    EXPECT_FALSE(account->getFantasyAct()->isVisible());
    EXPECT_TRUE(fantasyFrame(2));
    EXPECT_FALSE(account->getAccounting());
}

TEST_F(AccountTimelineTest, FourteenCardDesksAndUsersOutOfFantasylandGetNoFrame) {
    boards[2]->setFrame(true);
    // Replaces the game type 1 set by the fixture; the stored flags are the same as in the
    // previous test, so only the type explains the different outcome.
    GameDeskModel::getInstance()->setGameType(2);
    store({{2, 0, 0, 0, 0}}, {false, false, false}, {true, false, true});
    account->showResult();
    // The plain time of a tie: the user's flag adds no animation time here.
    EXPECT_NEAR(runToEnd(), 1.8f, 0.04f);
    EXPECT_FALSE(fantasyFrame(0));
    // This frame was switched on before the run, so the run has to take it away, not merely
    // refrain from showing it.
    EXPECT_FALSE(fantasyFrame(2));
    EXPECT_FALSE(account->getFantasyAct()->isVisible());
}

TEST_F(AccountTimelineTest, StopMidwayLeavesACleanTableAndNoFinish) {
    store({{2, 0, -3, 0, -300}, {1, 2, -2, 0, -200}, {0, 1, 4, 0, 380}}, {false, false, false},
          {false, false, true});
    account->showResult();
    // Still inside the first pair, which lasts 3.8 s, so two pairs and the user's animation are
    // yet to come.
    step(2.0f); // mid-flight
    ASSERT_TRUE(account->getGiveCoinNode()->isVisible());
    account->stopAccount();
    EXPECT_FALSE(account->getAccounting());
    EXPECT_FALSE(account->getBlackMask()->isVisible());
    EXPECT_FALSE(account->getGiveCoinNode()->isVisible());
    EXPECT_FALSE(account->getFantasyAct()->isVisible());

    account->setAccounting(true); // only a pending finish would clear it
    // Longer than the 11.4 s of the three pairs plus about 2.1 s of animation, so a step that
    // survived the stop would have fired by now.
    step(15.0f);
    EXPECT_TRUE(account->getAccounting());
    account->setAccounting(false);
    EXPECT_FALSE(account->getGiveCoinNode()->isVisible());
    EXPECT_FALSE(account->getFantasyAct()->isVisible());
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(boards[seat]->getLocalZOrder(), 0);
        EXPECT_EQ(seats[seat]->getLocalZOrder(), 0);
        EXPECT_FALSE(seats[seat]->getScoreNode()->isVisible());
    }
}

TEST_F(AccountTimelineTest, QuitMidwayForgetsTheTable) {
    store({{2, 0, -3, 0, -300}, {0, 1, 4, 0, 380}});
    account->showResult();
    step(1.0f);
    // The layer's and the mask's pending actions are cancelled before quit(), so none is left to
    // run on them once the manager has let go of the table.
    layer->stopAllActions();
    account->getBlackMask()->stopAllActions();
    account->quit();
    EXPECT_FALSE(account->getAccounting());
    EXPECT_EQ(account->getBlackMask(), nullptr);
    EXPECT_EQ(account->getGiveCoinNode(), nullptr);
    // Outlasts the 7.6 s the two pairs would have taken, so a late callback would come to light.
    step(10.0f);
    EXPECT_FALSE(account->getAccounting());
}

TEST_F(AccountTimelineTest, ATransferToASeatThatLeftShowsNothingForThatPair) {
    // Seat 1's player left before the result: the record has no entry for it.
    ResultRecord::PlayerResults results;
    // Only seats 2 and 0 get an entry, while the transfers below still name seat 1. The two sides
    // need not mirror each other in chips: one loses 300 and the other gains 285.
    results.push_back(std::make_unique<PlayerResultData>(
        "u", "", "", 2, std::vector<Poker>(), GameResultData(false, false, {}, {}, std::vector<SingleCompareResuleData>{against(0, -3, 0, -300)})));
    results.push_back(std::make_unique<PlayerResultData>(
        "l", "", "", 0, std::vector<Poker>(), GameResultData(false, false, {}, {}, std::vector<SingleCompareResuleData>{against(2, 3, 0, 285)})));
    std::vector<AccountData> order = {AccountData(2, 0, 300), AccountData(1, 2, 100)};
    ResultRecordModel::getInstance()->addResultRecord(
        std::make_unique<ResultRecord>(0, std::move(order), std::move(results)));
    // Without an entry for seat 1 the pair takes no time at all, which is why the whole run lasts
    // just the 3.8 s of the first pair.
    EXPECT_FLOAT_EQ(account->getCompareTime(1, 2), 0);
    account->showResult();
    EXPECT_NEAR(runToEnd(), 3.8f, 0.04f);
}

} // namespace
