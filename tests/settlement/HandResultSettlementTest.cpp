/*
 * Feeds hand-built 17002 messages to the client and checks the chips, player states and stored
 * hand record that come out. handResult writes the body, apply decodes it and calls its handler
 * directly, and the tests then read the outcome back from the GameDeskModel, PlayerModel and
 * ResultRecordModel singletons. Those singletons outlive a single hand, so desk and players have
 * to be in place before apply runs, and the table-driven tests go through freshDesk for each case.
 * Chips are checked by user id, while the record's transfers are checked by client seat.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gameserver/GameServerTestSupport.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/ResultRecord.h"
#include "model/ResultRecordModel.h"
#include "model/TableFixture.h"
#include "peer/WireBytes.h"
#include "socket/ServerHandResultBroadcast.h"
#include "utils/PokerUtil.h"

using modeltest::kUserId;
using peer::WireBytes;

namespace {

constexpr int kLeft = 2001;  // server seat 1, client seat 0
constexpr int kRight = 2002; // server seat 2, client seat 1

// One comparison as seen by the result that holds it: a positive row means that player beat uid
// there. The same pair appears again in the opponent's result with the signs turned, so -1, -1, -1
// on one side goes with 1, 1, 1 on the other.
struct Rows {
    int serverSeat;
    int uid;
    int top, middle, bottom, allWin;
};

// A 17002 body: per result its server seat, user id, foul and Fantasyland flags and comparisons.
struct Result {
    int serverSeat;
    int uid;
    bool foul;
    bool fantasy;
    std::vector<Rows> compares;
};

// Field order and widths have to match what the 17002 decoder reads. List sizes are written as
// single bytes, and the transfers follow the serverList flag even when it is 0. Each transfer must
// hold at least three values: payer, receiver and chips.
std::vector<uint8_t> handResult(const std::vector<Result>& results, bool serverList,
                                const std::vector<std::vector<int>>& transfers) {
    WireBytes body;
    body.int8(static_cast<int>(results.size()));
    for (const Result& r : results) {
        body.int8(r.serverSeat).int32(r.uid).int8(r.foul ? 1 : 0).int8(r.fantasy ? 1 : 0);
        body.int8(static_cast<int>(r.compares.size()));
        for (const Rows& c : r.compares) {
            body.int8(c.serverSeat).int32(c.uid).int32(c.top).int32(c.middle).int32(c.bottom).int32(c.allWin);
        }
    }
    body.int8(serverList ? 1 : 0).int8(static_cast<int>(transfers.size()));
    for (const std::vector<int>& t : transfers) {
        body.int32(t[0]).int32(t[1]).int32(t[2]);
    }
    return body.bytes();
}

// Thirteen placed cards: a pair of aces on top (royalty 9), a flush in the middle (8), a straight
// at the bottom (2); the middle beats the bottom, so the board fouls.
std::vector<Poker> fouledBoard() {
    // The third argument is the cell on the board: 0 to 2 for the top row, 3 to 7 for the middle
    // and 8 to 12 for the bottom.
    return {Poker(SUIT_SPADE, 14, 0),  Poker(SUIT_HEART, 14, 1),  Poker(SUIT_CLUB, 3, 2),
            Poker(SUIT_HEART, 2, 3),   Poker(SUIT_HEART, 6, 4),   Poker(SUIT_HEART, 8, 5),
            Poker(SUIT_HEART, 10, 6),  Poker(SUIT_HEART, 12, 7),  Poker(SUIT_CLUB, 5, 8),
            Poker(SUIT_DIAMOND, 6, 9), Poker(SUIT_SPADE, 7, 10),  Poker(SUIT_CLUB, 8, 11),
            Poker(SUIT_DIAMOND, 9, 12)};
}

class HandResultSettlementTest : public modeltest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        GameDeskModel* desk = GameDeskModel::getInstance();
        // With stake 100 and fee 5, one point costs the loser 100 and brings the winner 95. The
        // desk state starts at 5, so the -1 expected after a hand shows that the settlement
        // changed it.
        desk->setDeskID(8);
        desk->setGameType(1);
        desk->setStake(100);
        desk->setFee(5);
        desk->setDeskState(5);
    }
    void TearDown() override {
        // The record model is a singleton, so a hand left in it would still count as the last hand
        // in the next test.
        ResultRecordModel::getInstance()->clearResultRecord();
        TableTest::TearDown();
    }
    static void players(int64_t userChips) {
        seat(kUserId, 0, PLAYER_STATE_PLAYING, userChips)->setDataInGame(true, 0, fouledBoard(), {}, {}, {});
        seat(kLeft, 1, PLAYER_STATE_PLAYING, 500);
        seat(kRight, 2, PLAYER_STATE_PLAYING, 500);
        // Client seats are worked out once all three are seated. With the user at server seat 0
        // they become 2 for the user, 0 for left and 1 for right, which are the numbers the record
        // is checked against.
        PlayerModel::getInstance()->refreshClientSeats();
    }
    // The user loses 3 to the left seat and wins 2 from the right; left beats right by 1.
    static std::vector<Result> threeWay() {
        return {
            {0, kUserId, true, false, {{1, kLeft, -1, -1, -1, 0}, {2, kRight, 1, 1, 0, 0}}},
            {1, kLeft, false, false, {{0, kUserId, 1, 1, 1, 0}, {2, kRight, 1, 0, 0, 0}}},
            {2, kRight, false, false, {{0, kUserId, -1, -1, 0, 0}, {1, kLeft, -1, 0, 0, 0}}},
        };
    }
    static int64_t chips(int uid) { return PlayerModel::getInstance()->getPlayer(uid)->getCoinNum(); }
    // ASSERT_NE needs a function that returns void, and on failure it leaves only this helper: the
    // calling test goes on to its own checks with the hand unsettled.
    static void apply(const std::vector<uint8_t>& body) {
        std::unique_ptr<BaseResponse> message = gstest::decode(17002, body);
        ASSERT_NE(nullptr, message);
        message->dealInGLThread();
    }
};

TEST_F(HandResultSettlementTest, ClientListSettlesThreePlayersAndStoresTheHand) {
    players(500);
    // The transfer of 999 is a decoy. The server flag is off and the user can cover the 300 owed,
    // so the list is built from the comparisons and this entry must reach neither the chips nor
    // the record.
    apply(handResult(threeWay(), false, {{kLeft, kUserId, 999}}));

    // User against left is -3: the user pays 300 and left receives 285. User against right is +2:
    // right pays 200 and the user receives 190. Left against right is +1: right pays 100 and left
    // receives 95. The fee comes off the winner's side only.
    EXPECT_EQ(chips(kUserId), 500 - 300 + 190);
    EXPECT_EQ(chips(kLeft), 500 + 285 + 95);
    EXPECT_EQ(chips(kRight), 500 - 200 - 100);
    EXPECT_EQ(GameDeskModel::getInstance()->getDeskState(), -1);
    const Player* user = PlayerModel::getInstance()->getUser();
    EXPECT_EQ(user->getState(), PLAYER_STATE_SEATED);
    EXPECT_EQ(user->getDeskHands(), 1);
    // The user ends at 390, which is 110 below the start, so the hand counts as played but not as
    // won. Left ends at 880 and counts a win.
    EXPECT_EQ(user->getDeskWin(), 0);
    EXPECT_EQ(PlayerModel::getInstance()->getPlayer(kLeft)->getDeskWin(), 1);

    const ResultRecord* record = ResultRecordModel::getInstance()->getLastHandResultRecord();
    ASSERT_NE(record, nullptr);
    const std::vector<AccountData> order = record->getAccountOrder();
    ASSERT_EQ(order.size(), 3u);
    // Each row is from, to and chips. The amount is seen from the player whose result comes first
    // in the message: the user's loss to left shows the full 300, while the user's 190 and left's
    // 95 are already less the fee.
    const std::vector<std::vector<int64_t>> expected = {{2, 0, 300}, {1, 2, 190}, {1, 0, 95}};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i].getFromSeat(), expected[i][0]) << i;
        EXPECT_EQ(order[i].getToSeat(), expected[i][1]) << i;
        EXPECT_EQ(order[i].getCoinNum(), expected[i][2]) << i;
    }
    // The fouled board still carries the categories and royalties of its placed cards.
    const PlayerResultData* mine = ResultRecordModel::getInstance()->getLastHandPlayerResult(2);
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->getGameResult().getIsFoul());
    EXPECT_EQ(mine->getGameResult().getPokerType(),
              (std::vector<int>{POKER_TYPE_PAIR, POKER_TYPE_FLUSH, POKER_TYPE_STRAIGHT}));
    EXPECT_EQ(mine->getGameResult().getTypeScore(), (std::vector<int>{9, 8, 2}));
}

TEST_F(HandResultSettlementTest, AUserWhoWouldGoBelowZeroFollowsTheServerList) {
    players(200);
    // The 300 owed to left is more than the 200 held, even though the 190 won from right would
    // bring the balance back to 90. The server's three transfers therefore replace the computed
    // ones, and left's gain from the user drops from 285 to 190.
    apply(handResult(threeWay(), false, {{kUserId, kLeft, 200}, {kRight, kUserId, 200}, {kRight, kLeft, 100}}));

    // The winner of each server transfer receives it less the fee.
    EXPECT_EQ(chips(kUserId), 200 - 200 + 190);
    EXPECT_EQ(chips(kLeft), 500 + 190 + 95);
    EXPECT_EQ(chips(kRight), 500 - 200 - 100);
    const ResultRecord* record = ResultRecordModel::getInstance()->getLastHandResultRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->getAccountOrder().size(), 3u);
    EXPECT_EQ(record->getAccountOrder()[0].getCoinNum(), 200);
}

TEST_F(HandResultSettlementTest, ATieGetsAZeroTransferAndAPlayerWhoLeftStillCountsInTheList) {
    constexpr int kGone = 4040; // server seat 2 (client seat 1), no longer at the table
    seat(kUserId, 0, PLAYER_STATE_PLAYING, 500);
    seat(kLeft, 1, PLAYER_STATE_PLAYING, 500);
    PlayerModel::getInstance()->refreshClientSeats();
    // User against left is 1 - 1 + 0 = 0, which still makes an entry, with 0 chips. The absent
    // player loses by 2 to the user and by 1 to left, who collect 190 and 95. That player takes
    // part in two of the three transfers but gets no player result, hence the size of 2 below.
    apply(handResult({{0, kUserId, false, false, {{1, kLeft, 1, -1, 0, 0}, {2, kGone, 1, 1, 0, 0}}},
                      {1, kLeft, false, false, {{0, kUserId, -1, 1, 0, 0}, {2, kGone, 1, 0, 0, 0}}},
                      {2, kGone, false, false, {{0, kUserId, -1, -1, 0, 0}, {1, kLeft, -1, 0, 0, 0}}}},
                     false, {}));
    const ResultRecord* record = ResultRecordModel::getInstance()->getLastHandResultRecord();
    ASSERT_NE(record, nullptr);
    const std::vector<AccountData> order = record->getAccountOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].getCoinNum(), 0);
    EXPECT_EQ(order[1].getFromSeat(), 1);
    EXPECT_EQ(order[1].getCoinNum(), 190);
    EXPECT_EQ(record->getPlayerResults().size(), 2u);
    EXPECT_EQ(chips(kUserId), 500 + 190);
    EXPECT_EQ(chips(kLeft), 500 + 95);
}

// Starts each case from an empty desk: desk 8, stake 100, the given fee and game type, the players
// (uid, server seat, chips, state) seated in that order.
struct Seated {
    int uid;
    int serverSeat;
    int64_t chips;
    int state;
};

void freshDesk(int gameType, int fee, const std::vector<Seated>& seated) {
    GameDeskModel* desk = GameDeskModel::getInstance();
    // Cases reuse the same user ids, so the desk is emptied before anyone is added, and before the
    // setters, whose values the clearing could otherwise undo.
    desk->clearAllDeskData();
    ResultRecordModel::getInstance()->clearResultRecord();
    desk->setDeskID(8);
    desk->setGameType(gameType);
    desk->setStake(100);
    desk->setFee(fee);
    desk->setDeskState(5);
    for (const Seated& s : seated) {
        PlayerModel::getInstance()->addPlayer(std::make_unique<Player>(s.uid, s.serverSeat, s.chips, s.state));
    }
    PlayerModel::getInstance()->refreshClientSeats();
}

TEST_F(HandResultSettlementTest, ChipsAndTransferListEdges) {
    constexpr int kStranger = 9999;
    const std::vector<Result> headsUp = {{0, kUserId, false, false, {{1, kLeft, -1, -1, -1, 0}}},
                                         {1, kLeft, false, false, {{0, kUserId, 1, 1, 1, 0}}}};
    struct Case {
        const char* name;
        int fee;
        std::vector<Seated> seated;
        std::vector<Result> results;
        bool serverFlag;
        std::vector<std::vector<int>> transfers;
        std::vector<std::vector<int64_t>> order; // from, to, chips (client seats)
        std::vector<std::vector<int64_t>> chips; // uid, chips after the hand
    };
    const int P = PLAYER_STATE_PLAYING;
    // The first case leaves the user at 100 - 300 = -200, without a stop at zero. In the third,
    // left ends at 50 + 95 - 300 = -155, but the user can cover the 100 owed, so the server's
    // one-chip transfer is ignored. In the last, the flag alone brings in the server list although
    // the user could pay, and the stranger's transfers, as payer or as receiver, change neither
    // chips nor record.
    const std::vector<Case> cases = {
        {"two players, the loser cannot cover", 5, {{kUserId, 0, 100, P}, {kLeft, 1, 500, P}}, headsUp, false, {},
         {{2, 0, 300}}, {{kUserId, -200}, {kLeft, 785}}},
        {"fee 0: the winner receives what the loser pays", 0, {{kUserId, 0, 500, P}, {kLeft, 1, 500, P}}, headsUp,
         false, {}, {{2, 0, 300}}, {{kUserId, 200}, {kLeft, 800}}},
        {"a loss between the opponents alone keeps the client list", 5,
         {{kUserId, 0, 500, P}, {kLeft, 1, 50, P}, {kRight, 2, 500, P}},
         {{0, kUserId, false, false, {{1, kLeft, -1, 0, 0, 0}, {2, kRight, 0, 0, 0, 0}}},
          {1, kLeft, false, false, {{0, kUserId, 1, 0, 0, 0}, {2, kRight, -1, -1, -1, 0}}},
          {2, kRight, false, false, {{0, kUserId, 0, 0, 0, 0}, {1, kLeft, 1, 1, 1, 0}}}},
         false, {{kRight, kLeft, 1}},
         {{2, 0, 100}, {1, 2, 0}, {0, 1, 300}}, {{kUserId, 400}, {kLeft, -155}, {kRight, 785}}},
        {"the server's flag: a transfer naming a stranger is skipped", 5, {{kUserId, 0, 500, P}, {kLeft, 1, 500, P}},
         headsUp, true, {{kUserId, kLeft, 300}, {kStranger, kLeft, 50}, {kLeft, kStranger, 50}},
         {{2, 0, 300}}, {{kUserId, 200}, {kLeft, 785}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshDesk(1, c.fee, c.seated);
        apply(handResult(c.results, c.serverFlag, c.transfers));
        const ResultRecord* record = ResultRecordModel::getInstance()->getLastHandResultRecord();
        ASSERT_NE(record, nullptr);
        std::vector<std::vector<int64_t>> order;
        for (const AccountData& account : record->getAccountOrder()) {
            order.push_back({account.getFromSeat(), account.getToSeat(), account.getCoinNum()});
        }
        EXPECT_EQ(order, c.order);
        for (const std::vector<int64_t>& expected : c.chips) {
            EXPECT_EQ(chips(static_cast<int>(expected[0])), expected[1]) << expected[0];
        }
    }
}

TEST_F(HandResultSettlementTest, WaitingPlayersWaitOutAFantasylandHandOnlyWhereThereIsOne) {
    const int P = PLAYER_STATE_PLAYING;
    struct Case {
        int gameType;
        bool fantasy;
        int waitingState;
    };
    // The waiting player appears in none of the results and every comparison is zero, so only the
    // state rule is at work. A Fantasyland flag on any result keeps that player waiting in game
    // type 1; in type 2, or without the flag, the player becomes seated.
    for (const Case& c : {Case{1, true, PLAYER_STATE_WAITING}, Case{2, true, PLAYER_STATE_SEATED},
                          Case{1, false, PLAYER_STATE_SEATED}}) {
        SCOPED_TRACE(testing::Message() << "game type " << c.gameType << ", fantasy " << c.fantasy);
        freshDesk(c.gameType, 5,
                  {{kUserId, 0, 500, P}, {kLeft, 1, 500, P}, {kRight, 2, 500, PLAYER_STATE_WAITING}});
        apply(handResult({{0, kUserId, false, false, {{1, kLeft, 0, 0, 0, 0}}},
                          {1, kLeft, false, c.fantasy, {{0, kUserId, 0, 0, 0, 0}}}},
                         false, {}));
        EXPECT_EQ(PlayerModel::getInstance()->getPlayer(kRight)->getState(), c.waitingState);
        EXPECT_EQ(PlayerModel::getInstance()->getPlayer(kLeft)->getState(), PLAYER_STATE_SEATED);
        // The message's flag is stored on the player in both game types; only its effect on
        // waiting players depends on the type.
        EXPECT_EQ(PlayerModel::getInstance()->getPlayer(kLeft)->getInFantasy(), c.fantasy);
    }
}

} // namespace
