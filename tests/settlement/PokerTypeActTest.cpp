/*
 * Checks which rows of a board get an effect, how long it runs and when the row's label appears.
 * place gives a player cards, checkSpacialType looks at one client seat and queues what is newly
 * complete there, and step moves time on while getActLeftTime counts down. PokerTypeActManager is
 * a singleton with one countdown for all seats, so SetUp fills its tables and hands it the boards,
 * and TearDown quits it. The last test stands apart and checks the chip arithmetic of a hand
 * result.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Armature.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeNode.h"
#include "manager/MainGameManager.h"
#include "manager/PokerTypeActManager.h"
#include "model/PlayerModel.h"
#include "socket/ServerHandResultBroadcast.h"
#include "table/TableFixture.h"
#include "utils/PokerUtil.h"
#include "utils/Screen.h"

namespace {

using Cards = std::vector<Poker>;

// Cards of one row laid from its first cell: (suit, rank) pairs.
Cards row(int firstCell, std::vector<std::pair<int, int>> cards) {
    Cards laid;
    for (const auto& [suit, rank] : cards) {
        // Cells count up from firstCell, so a row starting at 0, 3 or 8 lands in the top, middle
        // or bottom row.
        laid.emplace_back(suit, rank, firstCell++);
    }
    return laid;
}

Cards join(std::vector<Cards> rows) {
    Cards all;
    for (const Cards& r : rows) {
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

const Cards kFlushMiddle = row(3, {{SUIT_HEART, 2}, {SUIT_HEART, 5}, {SUIT_HEART, 8}, {SUIT_HEART, 10}, {SUIT_HEART, 13}});
const Cards kQuadsBottom = row(8, {{SUIT_SPADE, 9}, {SUIT_HEART, 9}, {SUIT_CLUB, 9}, {SUIT_DIAMOND, 9}, {SUIT_SPADE, 3}});
const Cards kNothingTop = row(0, {{SUIT_SPADE, 2}, {SUIT_CLUB, 7}, {SUIT_DIAMOND, 11}});

class PokerTypeActTest : public tabletest::TableFixture {
protected:
    void SetUp() override {
        tabletest::TableFixture::SetUp();
        Screen::init(1024, 614);
        MainGameManager::getInstance()->setInGame(true);
        acts = PokerTypeActManager::getInstance();
        for (int seat = 0; seat < 3; ++seat) {
            // Boards are added in client-seat order, because the tests index them by client seat:
            // boards[0] belongs to the left player.
            boards.push_back(PokerSlotsNode::create(seat == 2 ? 1 : seat, seat == 2 ? 0 : 1));
            layer->addChild(boards.back());
        }
        acts->initPokerTypeData();
        acts->setPokerSlotsNode(boards);
        // The user at server seat 0 (client 2); server seats 1 and 2 are client seats 0 and 1.
        user = seat(modeltest::kUserId, 0, PLAYER_STATE_PLAYING);
        left = seat(2001, 1, PLAYER_STATE_PLAYING);
        PlayerModel::getInstance()->refreshClientSeats();
    }
    void TearDown() override {
        acts->quit();
        MainGameManager::getInstance()->setInGame(false);
        tabletest::TableFixture::TearDown();
    }
    static void place(Player* player, const Cards& cards) { player->setDataInGame(true, 0, cards, cards, {}, {}); }

    PokerTypeActManager* acts = nullptr;
    std::vector<PokerSlotsNode*> boards;
    Player* user = nullptr;
    Player* left = nullptr;
};

TEST_F(PokerTypeActTest, ClassAndDurationOfARow) {
    struct Case {
        Cards cards;
        int row;
        int cls;
        float seconds;
    };
    // The class depends on more than the poker type: three fives are class 1 on top but class 0 in
    // the middle, and a top pair reaches class 1 with queens but not with jacks. The duration
    // depends on the row as well: class 1 lasts 1.8 s on top and 1.0 s in the middle.
    const std::vector<Case> cases = {
        {row(0, {{SUIT_SPADE, 12}, {SUIT_HEART, 12}, {SUIT_CLUB, 4}}), ROW_TOP, 1, 1.8f},
        {row(0, {{SUIT_SPADE, 11}, {SUIT_HEART, 11}, {SUIT_CLUB, 4}}), ROW_TOP, 0, 1.0f},
        {row(0, {{SUIT_SPADE, 5}, {SUIT_HEART, 5}, {SUIT_CLUB, 5}}), ROW_TOP, 1, 1.8f},
        {row(8, {{SUIT_SPADE, 5}, {SUIT_HEART, 6}, {SUIT_CLUB, 7}, {SUIT_CLUB, 8}, {SUIT_DIAMOND, 9}}), ROW_BOTTOM, 0, 1.0f},
        {row(3, {{SUIT_SPADE, 5}, {SUIT_HEART, 5}, {SUIT_CLUB, 5}, {SUIT_CLUB, 8}, {SUIT_DIAMOND, 9}}), ROW_MIDDLE, 0, 1.0f},
        {kFlushMiddle, ROW_MIDDLE, 1, 1.0f},
        {kQuadsBottom, ROW_BOTTOM, 2, 1.8f},
    };
    for (const Case& c : cases) {
        const int type = PokerUtil::getPokerGroupType(c.cards);
        const int cls = PokerTypeActManager::getPokerResultType(type, c.cards);
        EXPECT_EQ(cls, c.cls) << "type " << type;
        EXPECT_FLOAT_EQ(PokerTypeActManager::getFlaActTime(c.row, cls), c.seconds) << "type " << type;
    }
    // The pair of jacks does earn a royalty, so class 0 does not mean a row without points.
    EXPECT_EQ(PokerUtil::getPokerTypeScore(ROW_TOP, cases[1].cards), 6);
}

TEST_F(PokerTypeActTest, AnotherSeatWaitsForItsFlipAndTheUserDoesNot) {
    place(left, join({kFlushMiddle, kQuadsBottom}));
    acts->checkSpacialType(0);
    ASSERT_EQ(acts->getPlayActData(0).size(), 2u);
    // The flip takes 1.1 s, the flush 1.0 s, the quads 1.8 s and the closing label 0.5 s, 4.4 s in
    // all.
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 4.4f);

    // The bottom effect starts at 2.1 s and its label fades in from 3.9 s.
    PokerTypeNode* bottomLabel = boards[0]->getPokerTypeNode(ROW_BOTTOM);
    // The steps stop on either side of each change: 2.0 and 2.2 s around the start of the effect,
    // 3.8 and 4.5 s around the label's fade. The node is visible before its label is, so the later
    // checks look at opacity.
    step(2.0f);
    EXPECT_FALSE(bottomLabel->isVisible());
    step(0.2f);
    EXPECT_TRUE(bottomLabel->isVisible());
    step(1.6f);
    EXPECT_EQ(bottomLabel->getOpacity(), 0);
    step(0.7f);
    EXPECT_EQ(bottomLabel->getOpacity(), 255);
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 0);

    place(user, join({kFlushMiddle, kQuadsBottom}));
    acts->checkSpacialType(2);
    // Without the flip the user's rows take 1.0 + 1.8 + 0.5 s. The value is exact only because the
    // left seat's countdown has already run out.
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 3.3f);
}

TEST_F(PokerTypeActTest, RowsWithoutRoyaltyOnlyWaitForTheFlip) {
    place(left, row(0, {{SUIT_SPADE, 2}, {SUIT_CLUB, 7}, {SUIT_DIAMOND, 11}}));
    acts->checkSpacialType(0);
    EXPECT_TRUE(acts->getPlayActData(0).empty());
    // A row without royalty queues no effect but is still marked as shown, and the wait is the
    // flip alone, without the 0.5 s for a label.
    EXPECT_TRUE(acts->hasShownRow(0, ROW_TOP));
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 1.1f);

    // The countdown keeps the later end, so the left seat's 1.1 s would hide the user's 0 if it
    // were not cleared here.
    acts->setActLeftTime(0);
    place(user, kNothingTop);
    acts->checkSpacialType(2);
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 0);
}

TEST_F(PokerTypeActTest, OverlappingSeatsTakeTheLaterEndAndAHandStartKeepsCounting) {
    place(left, kQuadsBottom);
    acts->checkSpacialType(0); // 1.1 + 1.8 + 0.5
    place(user, kFlushMiddle);
    acts->checkSpacialType(2); // 0 + 1.0 + 0.5
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 3.4f);

    step(1.0f);
    // The reset forgets which rows were shown but leaves the countdown running: 3.4 - 1.0 = 2.4 s.
    // The last step then passes the end by 0.1 s, and the countdown stops at 0 instead of going
    // negative.
    acts->resetPokerTypeData();
    EXPECT_FALSE(acts->hasShownRow(0, ROW_BOTTOM));
    EXPECT_NEAR(acts->getActLeftTime(), 2.4f, 0.02f);
    step(2.5f);
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 0);
}

TEST_F(PokerTypeActTest, RowsCompleteAtASnapshotPlayNothingAndShowTheirLabelAtOnce) {
    place(left, kQuadsBottom);
    acts->initPokerTypeData();
    // Rows already complete are marked as shown, so the later check queues only the middle. The
    // unfinished middle must stay unmarked, or its effect would be skipped once the row fills.
    acts->setHasShowAct();
    EXPECT_TRUE(acts->hasShownRow(0, ROW_BOTTOM));
    EXPECT_FALSE(acts->hasShownRow(0, ROW_MIDDLE));

    place(left, join({kFlushMiddle, kQuadsBottom}));
    acts->checkSpacialType(0);
    ASSERT_EQ(acts->getPlayActData(0).size(), 1u);
    EXPECT_EQ(acts->getPlayActData(0)[0].getRow(), ROW_MIDDLE);

    acts->setPokerTypeScore();
    EXPECT_TRUE(boards[0]->getPokerTypeNode(ROW_BOTTOM)->isVisible());
    EXPECT_EQ(acts->getTypeScore()[0][ROW_BOTTOM], 10);
}

TEST_F(PokerTypeActTest, AFantasylandBoardShowsItsLabelsTogetherWithoutEffects) {
    left->setInFantasy(true);
    place(left, join({kFlushMiddle, kQuadsBottom}));
    acts->checkSpacialType(0);
    // Only the flip is counted; the 3.3 s that the same rows take in normal play are dropped. Both
    // labels are up by 0.7 s, before the flip time is over.
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 1.1f);
    step(0.7f);
    EXPECT_TRUE(boards[0]->getPokerTypeNode(ROW_MIDDLE)->isVisible());
    EXPECT_TRUE(boards[0]->getPokerTypeNode(ROW_BOTTOM)->isVisible());
    for (engine::Armature* effect : boards[0]->getBottomEffects()) {
        EXPECT_FALSE(effect->isVisible());
    }
}

TEST_F(PokerTypeActTest, NothingOutsideAGameOrBeforeTheTablesExist) {
    place(left, kQuadsBottom);
    MainGameManager::getInstance()->setInGame(false);
    acts->checkSpacialType(0);
    EXPECT_FALSE(acts->hasShownRow(0, ROW_BOTTOM));

    MainGameManager::getInstance()->setInGame(true);
    // After quit there are no tables to work on, and both calls must do nothing. TearDown quits a
    // second time after this, so quit has to bear being repeated.
    acts->quit();
    acts->checkSpacialType(0);
    acts->setPokerTypeScore();
    EXPECT_FALSE(acts->hasShownRow(0, ROW_BOTTOM));
    EXPECT_FLOAT_EQ(acts->getActLeftTime(), 0);
}

// The hand result's chips per pair: 64-bit product, the winner's fee in whole chips toward zero.
TEST(HandResultChips, PairChips) {
    struct Case {
        int score;
        int stake;
        int fee;
        int64_t chips;
    };
    // 13 x 3 = 39, of which 3% is 1.17, so 1 is taken and 38 remain; a single chip at 5% loses
    // nothing. A negative score is paid in full, without a fee. The last product is 3,600,000,000,
    // less 180,000,000.
    const std::vector<Case> cases = {
        {3, 100, 5, 285},     {-3, 100, 5, -300}, {13, 3, 3, 38}, {1, 1, 5, 1},
        {7, 500, 0, 3500},    {0, 100, 5, 0},
        {36, 100000000, 5, 3420000000LL}, // beyond 32 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerHandResultBroadcast::pairChips(c.score, c.stake, c.fee), c.chips)
            << c.score << " x " << c.stake << " at " << c.fee << "%";
    }
}

} // namespace
