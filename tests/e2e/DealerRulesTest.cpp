// The dealer's own scoring, which the whole-hand suites trust: fouls, rows, scoops, royalties,
// Fantasyland, the chip rule and the settlement of a hand.
#include <gtest/gtest.h>

#include "peer/DealerPeer.h"
#include "peer/DealerTable.h"

namespace {

using peer::DealerPeer;
using Board = std::vector<peer::ServerMessages::PlacedCard>;

// Queens on top (royalty 7), three fives in the middle (2), a heart flush at the bottom (4).
const Board kStrong = {{3, 12, 0}, {2, 12, 1}, {1, 2, 2},  {3, 5, 3},  {2, 5, 4},  {0, 5, 5},  {1, 9, 6},
                       {0, 13, 7}, {2, 3, 8},  {2, 7, 9},  {2, 9, 10}, {2, 11, 11}, {2, 14, 12}};
// Four high on top, sixes in the middle, sevens at the bottom: no royalty.
const Board kWeak = {{0, 2, 0},  {0, 3, 1}, {1, 4, 2},  {3, 6, 3},  {2, 6, 4},   {0, 8, 5},  {1, 10, 6},
                     {1, 13, 7}, {3, 7, 8}, {0, 7, 9}, {3, 9, 10}, {3, 11, 11}, {0, 12, 12}};
// Aces on top over a high-card middle: fouled.
const Board kFouledAces = {{3, 14, 0}, {0, 14, 1}, {3, 3, 2},  {3, 2, 3},  {0, 4, 4},   {3, 8, 5},  {0, 10, 6},
                           {3, 13, 7}, {0, 6, 8},  {1, 6, 9}, {0, 9, 10}, {0, 11, 11}, {3, 10, 12}};
// Kings on top over sixes in the middle: fouled.
const Board kFouledKings = {{3, 13, 0}, {2, 13, 1}, {0, 2, 2},  {3, 6, 3},  {2, 6, 4},   {0, 8, 5},  {1, 10, 6},
                            {1, 13, 7}, {3, 7, 8},  {0, 7, 9}, {3, 9, 10}, {3, 11, 11}, {0, 12, 12}};

TEST(DealerRulesTest, ScoresRowsScoopsAndRoyaltiesFromEachSide)
{
    struct Case {
        const char* name;
        const Board& mine;
        const Board& theirs;
        int top, middle, bottom, scoop;
    };
    const Case cases[] = {
        {"strong over weak", kStrong, kWeak, 1 + 7, 1 + 2, 1 + 4, 3},
        {"weak under strong", kWeak, kStrong, -1 - 7, -1 - 2, -1 - 4, -3},
        {"fouled board loses all to a clean one, its royalty void", kFouledAces, kWeak, -1, -1, -1, -3},
        {"clean board keeps its royalties against a fouled one", kStrong, kFouledAces, 1 + 7, 1 + 2, 1 + 4, 3},
        {"two fouled boards score nothing", kFouledAces, kFouledKings, 0, 0, 0, 0},
        {"equal boards tie", kWeak, kWeak, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto score = DealerPeer::scoreBoards(c.mine, c.theirs);
        EXPECT_EQ(score.top, c.top);
        EXPECT_EQ(score.middle, c.middle);
        EXPECT_EQ(score.bottom, c.bottom);
        EXPECT_EQ(score.scoop, c.scoop);
    }
}

TEST(DealerRulesTest, FoulsAndFantasyland)
{
    EXPECT_FALSE(DealerPeer::isFouled(kStrong));
    EXPECT_FALSE(DealerPeer::isFouled(kWeak));
    EXPECT_TRUE(DealerPeer::isFouled(kFouledAces));
    EXPECT_TRUE(DealerPeer::isFouled(kFouledKings));
    EXPECT_TRUE(DealerPeer::earnsFantasy(kStrong));      // queens on top
    EXPECT_FALSE(DealerPeer::earnsFantasy(kWeak));
    EXPECT_FALSE(DealerPeer::earnsFantasy(kFouledAces)); // aces on top, but fouled
}

TEST(DealerRulesTest, ChipsFollowTheTablesFeeRule)
{
    struct Case {
        int score, stake, fee;
        int64_t chips, cut;
    };
    const Case cases[] = {
        {3, 100, 5, 285, 15}, {-3, 100, 5, -300, 0}, {13, 3, 3, 38, 1}, {1, 1, 5, 1, 0}, {7, 10, 0, 70, 0},
    };
    for (const Case& c : cases) {
        int64_t cut = -1;
        EXPECT_EQ(DealerPeer::chipsFor(c.score, c.stake, c.fee, cut), c.chips) << c.score << " x " << c.stake;
        EXPECT_EQ(cut, c.cut);
    }
}

// A fouled user against a strong and a weak board, at stake 100: it owes 1,900 and 600, and the
// strong board is owed 1,900 by the weak one.
struct Settled {
    peer::DealerTable::Settlement settlement;
    DealerPeer::HandRecord record;
    std::vector<int64_t> chips;
};

Settled settleWith(int64_t chips)
{
    peer::DealerTable table(1000, 0, {2001, 2002}, -1, chips, {});
    table.seats()[0].board = kFouledAces;
    table.seats()[1].board = kStrong;
    table.seats()[2].board = kWeak;
    Settled settled;
    settled.settlement = table.settle(100, 0, false, settled.record);
    for (const auto& seat : table.seats()) {
        settled.chips.push_back(seat.chips);
    }
    return settled;
}

std::vector<std::vector<int>> transfersOf(const peer::DealerTable::Settlement& settlement)
{
    std::vector<std::vector<int>> transfers;
    for (const auto& transfer : settlement.transfers) {
        transfers.push_back({transfer.fromUid, transfer.toUid, transfer.chips});
    }
    return transfers;
}

// Chips enough: every pair pays in full and the client may settle by its own sums. At 500 a loser pays
// no more than it has, and the client is told to follow the transfers.
TEST(DealerRulesTest, ALoserPaysNoMoreThanItHas)
{
    using Transfers = std::vector<std::vector<int>>;
    using Chips = std::vector<int64_t>;
    struct Case {
        int64_t chips;
        bool byTransfers;
        Transfers transfers;
        Chips changes;
        Chips after;
    };
    const Case cases[] = {
        {100000, false, {{1000, 2001, 1900}, {1000, 2002, 600}, {2002, 2001, 1900}}, {-2500, 3800, -1300},
         {97500, 103800, 98700}},
        {500, true, {{1000, 2001, 500}, {1000, 2002, 0}, {2002, 2001, 500}}, {-500, 1000, -500}, {0, 1500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chips);
        const Settled settled = settleWith(c.chips);
        EXPECT_EQ(settled.settlement.byTransfers, c.byTransfers);
        EXPECT_EQ(transfersOf(settled.settlement), c.transfers);
        EXPECT_EQ(settled.record.chipChanges, c.changes);
        EXPECT_EQ(settled.chips, c.after);
    }
}

} // namespace
