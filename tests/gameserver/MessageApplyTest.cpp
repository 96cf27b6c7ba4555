/*
 * Checks what server messages do to the table models and which controller calls they cause. Wire
 * bytes go through decode and dealInGLThread, after which the tests read the model singletons and
 * the recorded calls; the two fee tests call pairChips directly. The models outlive a single test,
 * so state such as chat records and blocks has to be reset around each one. A desk id of -1 means
 * no table, and many messages are then ignored. Seats on the wire are server seats; on the client
 * the user sits at 2 and the next server seat at 0.
 */
#include "gameserver/GameServerTestSupport.h"
#include "gameserver/GoldenMessages.h"
#include "model/BlacklistModel.h"
#include "model/ChatRecordModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/TableFixture.h"
#include "model/UserModel.h"
#include "peer/ServerMessages.h"
#include "socket/RequestResponseManager.h"
#include "socket/ServerErrorCode.h"
#include "socket/ServerHandResultBroadcast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using modeltest::kUserId;
using peer::WireBytes;

namespace {

// Adds a chat reset, message applying and a ready two-player desk to the table fixture. The base
// SetUp runs first and the base TearDown last, so the steps here happen while the base fixture is
// in place.
class MessageApplyTest : public modeltest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Chat records live in a singleton, and lines left by an earlier test would upset the
        // exact count checked further down.
        ChatRecordModel::getInstance()->clearData();
    }

    // The block list outlives a test: the next one (or the next round of a repeat) starts unblocked.
    void TearDown() override {
        BlacklistModel::getInstance()->releasePlayerChat(2000);
        TableTest::TearDown();
    }

    static void apply(int id, const std::vector<uint8_t>& body) {
        std::unique_ptr<BaseResponse> message = gstest::decode(id, body);
        // On null this returns from apply only: the failure is recorded and the calling test runs
        // on.
        ASSERT_NE(nullptr, message) << id;
        message->dealInGLThread();
    }

    // The user at server seat 0 and player 2000 at seat 1 of desk 8.
    static void atDesk8() {
        GameDeskModel::getInstance()->setDeskID(8);
        GameDeskModel::getInstance()->setDeskState(DESK_STATE_IDLE);
        seat(kUserId, 0);
        seat(2000, 1);
        // Has to come after both seats are set, as client seats depend on where the user sits: the
        // user's server seat 0 becomes 2, and server seat 1 becomes 0.
        PlayerModel::getInstance()->refreshClientSeats();
    }

    // Built with the fixture before SetUp and destroyed after TearDown, so calls caused by either
    // are recorded too. gtest makes a new fixture for each test, so the list starts empty.
    gstest::HandlerCalls calls;
};

// Applies every golden message with no desk set and looks for a trace in three places: a
// controller call, a changed number of players, or a desk id.
TEST_F(MessageApplyTest, AwayFromATableOnlyTheUnguardedMessagesAct) {
    // 11001 and 18016 are unguarded too but leave no trace in those three places, so action is
    // expected from 10001, 12001 and 990001 alone.
    const std::set<int> unguarded = {10001, 11001, 12001, 18016, 990001};
    for (const gstest::Golden& g : gstest::goldenMessages()) {
        GameDeskModel::getInstance()->clearAllDeskData();
        PlayerModel::getInstance()->clearPlayers();
        // Player 2000 is present so that a message naming it is held back by the missing desk and
        // not by an unknown player.
        seat(2000, 1);
        calls.clear();
        apply(g.id, g.body);
        const bool acted = !calls.all().empty() || PlayerModel::getInstance()->getPlayers().size() != 1 ||
                           GameDeskModel::getInstance()->getDeskID() != -1;
        const bool silent = g.id == 11001 || g.id == 18016 || g.log.rfind("DefaultResponse", 0) == 0;
        EXPECT_EQ(unguarded.count(g.id) == 1 && !silent, acted) << g.id;
    }
}

TEST_F(MessageApplyTest, NewPlayerAndSitDownForAnotherDeskAreIgnored) {
    atDesk8();
    // Desk 9 while the user is at desk 8. The accepted message below differs from this one in the
    // desk id alone, so the desk check decides.
    apply(13002, WireBytes().int32(9).int8(2).int32(3000).int64(5).int32(3).bytes());
    apply(18006, WireBytes().int32(9).int8(2).int32(3000).int64(5).int32(3).bytes());
    EXPECT_TRUE(calls.all().empty());
    EXPECT_EQ(nullptr, PlayerModel::getInstance()->getPlayer(3000));

    apply(13002, WireBytes().int32(8).int8(2).int32(3000).int64(5).int32(3).bytes());
    ASSERT_NE(nullptr, PlayerModel::getInstance()->getPlayer(3000));
    EXPECT_EQ(std::vector<std::string>{"newPlayer(3000)"}, calls.all());
}

TEST_F(MessageApplyTest, SnapshotStartsTheNextHandCountdownOnlyAtAnIdleDeskOfTwo) {
    apply(12001, peer::ServerMessages::idleSnapshotBody(8, 11, 100, {{kUserId, 1, 50}, {2000, 2, 60}}, {3000}));
    GameDeskModel* desk = GameDeskModel::getInstance();
    EXPECT_EQ(8, desk->getDeskID());
    EXPECT_FLOAT_EQ(2.5f, desk->getStartNextLeftTime());
    EXPECT_FLOAT_EQ(15.0f, desk->getNorActionTimeTotal());
    PlayerModel* players = PlayerModel::getInstance();
    ASSERT_EQ(3u, players->getPlayers().size());
    // The user has server seat 1 here and still lands on client seat 2, with server seat 2 next at
    // client seat 0. A watcher has seat -1.
    EXPECT_EQ(2, players->getUser()->getClientSeat());
    EXPECT_EQ(0, players->getPlayer(2000)->getClientSeat());
    EXPECT_EQ(-1, players->getPlayer(3000)->getSeat());
    EXPECT_EQ(std::vector<std::string>{"snapshotResponsed()"}, calls.all());

    // One seated player is too few, so the countdown goes to 0 and does not keep the earlier 2.5.
    // The snapshot replaces the player list, which removes 2000 and 3000.
    apply(12001, peer::ServerMessages::idleSnapshotBody(8, 11, 100, {{kUserId, 1, 50}}, {}));
    EXPECT_FLOAT_EQ(0.0f, desk->getStartNextLeftTime());
    EXPECT_EQ(1u, players->getPlayers().size());
}

TEST_F(MessageApplyTest, TheUsersOwnQuitLeavesTheTableBeforeLaterMessages) {
    atDesk8();
    apply(18002, WireBytes().int8(0).int32(kUserId).int32(2).bytes());
    // The quit cleared the desk id while it was being applied, so this ready message finds no
    // table and causes no call.
    apply(19002, WireBytes().int8(1).int32(2000).bytes());
    EXPECT_EQ(-1, GameDeskModel::getInstance()->getDeskID());
    EXPECT_EQ(std::vector<std::string>{"userQuitResponsed(2)"}, calls.all());

    // Seated again, since the first half left the table. Another player's quit removes that player
    // and keeps the user at the desk.
    atDesk8();
    calls.clear();
    apply(18002, WireBytes().int8(1).int32(2000).int32(0).bytes());
    EXPECT_EQ(nullptr, PlayerModel::getInstance()->getPlayer(2000));
    EXPECT_EQ(std::vector<std::string>{"playerQuitResponsed(1)"}, calls.all());
}

TEST_F(MessageApplyTest, SeatEventsOfOthersAndOfTheUser) {
    atDesk8();
    apply(18004, WireBytes().int32(2000).int32(0).bytes()); // stands up from client seat 0
    // Standing up keeps the player in the list as a watcher, which is why the sit-down below can
    // bring 2000 back at server seat 2.
    EXPECT_EQ(-1, PlayerModel::getInstance()->getPlayer(2000)->getSeat());
    apply(18004, WireBytes().int32(4242).int32(0).bytes()); // unknown: nothing
    apply(18006, WireBytes().int32(8).int8(2).int32(2000).int64(70).int32(3).bytes()); // watcher sits
    apply(18007, WireBytes().int8(2).int32(2000).bytes());
    EXPECT_TRUE(PlayerModel::getInstance()->getPlayer(2000)->getInTakeOver());
    apply(18008, WireBytes().int8(2).int32(2000).bytes());
    EXPECT_FALSE(PlayerModel::getInstance()->getPlayer(2000)->getInTakeOver());
    apply(19002, WireBytes().int8(2).int32(4242).bytes()); // handler also for an unknown player
    // For the user this message means leaving the desk, while for 2000 it only set the takeover
    // flag. It comes last because guarded messages after it would be ignored.
    apply(18007, WireBytes().int8(0).int32(kUserId).bytes());
    EXPECT_EQ(-1, GameDeskModel::getInstance()->getDeskID());
    EXPECT_EQ((std::vector<std::string>{"playerStandUp(0)", "playerSitDown(2000)", "playerTakeOver(2000)",
                                        "playerReconnect(2000)", "playerReady(4242)",
                                        "playerTakeOver(1000)"}),
              calls.all());
}

TEST_F(MessageApplyTest, CardsReachTheBoardsAndTheirHandlers) {
    atDesk8();
    // Becomes the user's submit time once cards are dealt, checked as 15 below.
    GameDeskModel::getInstance()->setNorActionTimeTotal(15);
    apply(14001, WireBytes().int8(0).int32(kUserId).int32(1).int8(2).int8(0).int8(2).int8(3).int8(14).bytes());
    const Player* user = PlayerModel::getInstance()->getUser();
    ASSERT_EQ(2u, user->getPokerDealt().size());
    // A dealt card has position -1 until it is placed in a cell.
    EXPECT_EQ(-1, user->getPokerDealt()[1].getPos());
    EXPECT_FLOAT_EQ(15.0f, user->getSubmitLeftTime());
    apply(14001, WireBytes().int8(1).int32(2000).int32(1).int8(1).int8(0).int8(5).bytes());
    // Another player's dealt cards are not stored, yet the handler is still called, as
    // rawCards(2000) in the final list shows.
    EXPECT_TRUE(PlayerModel::getInstance()->getPlayer(2000)->getPokerDealt().empty());

    // One card, type 1 number 7, for cell 4, then a flag of 1 and the discard, type 2 number 8.
    apply(15001, WireBytes().int8(1).int8(1).int8(7).int8(4).int8(1).int8(2).int8(8).bytes());
    EXPECT_EQ(1u, user->getPokerAbandoned().size());
    apply(15002, WireBytes().int8(1).int32(2000).int8(1).int8(1).int8(9).int8(8).int8(0).bytes());
    EXPECT_EQ(1u, PlayerModel::getInstance()->getPlayer(2000)->getPokerCurrent().size());
    apply(21002, WireBytes().int8(1).int32(2000).bytes());
    EXPECT_EQ((std::vector<std::string>{"rawCards(1000)", "rawCards(2000)", "userSubmitted()",
                                        "playerSubmitted(2000)", "playerFantasySubmitted(2000)"}),
              calls.all());
}

TEST_F(MessageApplyTest, AHandStartedWithoutReadiesDropsTheLastHandsCards) {
    atDesk8();
    // The last hand: the user placed the seven of suit 1 in cell 4 and threw away an eight.
    apply(15001, WireBytes().int8(1).int8(1).int8(7).int8(4).int8(1).int8(2).int8(8).bytes());
    apply(15002, WireBytes().int8(1).int32(2000).int8(1).int8(1).int8(9).int8(8).int8(0).bytes());
    // Set directly because no dealing message is applied in this test; it gives the user's dealt
    // list something to lose as well.
    PlayerModel::getInstance()->getUser()->setPokerDealt({Poker(3, 3, -1)});

    // The next hand starts with no ready message for either seat.
    apply(20002, WireBytes().int32(2).int32(10).int8(0).int8(1).int8(2)
                     .int32(kUserId).int8(0).int64(500).int32(PLAYER_STATE_PLAYING).int8(0)
                     .int32(2000).int8(1).int64(500).int32(PLAYER_STATE_PLAYING).int8(0).bytes());
    for (const Player* player : PlayerModel::getInstance()->getPlayers()) {
        EXPECT_TRUE(player->getPokerCurrent().empty()) << player->getPlayerID();
        EXPECT_TRUE(player->getPokerSubmitted().empty()) << player->getPlayerID();
        EXPECT_TRUE(player->getPokerDealt().empty()) << player->getPlayerID();
        EXPECT_TRUE(player->getPokerAbandoned().empty()) << player->getPlayerID();
    }

    // The same seven, dealt again, goes to the cell of this hand's submit.
    apply(15001, WireBytes().int8(1).int8(1).int8(7).int8(0).int8(0).bytes());
    // A card left over from the last hand would show here as a second entry or as cell 4.
    const std::vector<Poker> board = PlayerModel::getInstance()->getUser()->getPokerCurrent();
    ASSERT_EQ(1u, board.size());
    EXPECT_EQ(0, board[0].getPos());
}

TEST_F(MessageApplyTest, ALongChatLineIsKeptUpToTheBoundAtAWholeCharacter) {
    atDesk8();
    // The bound is 1024 bytes, not characters. 1023 + 3 = 1026 bytes would cut the euro sign after
    // its first byte, so the whole sign goes and 1023 bytes remain; 1021 + 3 = 1024 fits and is
    // kept whole.
    const std::string a1023(1023, 'a');
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    const struct {
        std::string sent;
        std::string kept;
    } cases[] = {
        {std::string(1024, 'a'), std::string(1024, 'a')},
        {std::string(1 << 20, 'b'), std::string(1024, 'b')},
        {a1023 + euro, a1023},                     // the bound falls inside the character
        {a1023.substr(2) + euro, a1023.substr(2) + euro}, // ends exactly at the bound
    };
    for (const auto& c : cases) {
        apply(23002, WireBytes().int8(1).int32(2000).text(c.sent).bytes());
        ASSERT_NE(nullptr, ChatRecordModel::getInstance()->getLastChatRecord());
        EXPECT_EQ(c.kept, ChatRecordModel::getInstance()->getLastChatRecord()->getChatMsg());
    }
}

TEST_F(MessageApplyTest, ChatFromBlockedOrAbsentPlayersIsDropped) {
    atDesk8();
    apply(23002, WireBytes().int8(1).int32(2000).text("hello").bytes());
    // 4242 is not at the table and 2000 is blocked right after, so of the three lines sent only
    // "hello" is recorded.
    apply(23002, WireBytes().int8(2).int32(4242).text("who").bytes());
    BlacklistModel::getInstance()->blockPlayerChat(2000);
    apply(23002, WireBytes().int8(1).int32(2000).text("again").bytes());
    ASSERT_EQ(1u, ChatRecordModel::getInstance()->getChatRecords().size());
    EXPECT_EQ("hello", ChatRecordModel::getInstance()->getLastChatRecord()->getChatMsg());

    // A blocked sender's gift updates the chips and shows nothing.
    apply(24002, WireBytes().int8(1).int32(2000).int64(321).int8(0).int32(kUserId).int32(6).bytes());
    // The 321 is the sender's balance after the gift, not an amount to add or subtract.
    EXPECT_EQ(321, PlayerModel::getInstance()->getPlayer(2000)->getCoinNum());
    EXPECT_TRUE(calls.all().empty());
    // A receiver nobody at the table: the sender has paid, nothing flies.
    apply(24002, WireBytes().int8(0).int32(kUserId).int64(999).int8(2).int32(4242).int32(6).bytes());
    EXPECT_EQ(999, UserModel::getInstance()->getUser()->getCoin());
    EXPECT_TRUE(calls.all().empty());
    apply(24002, WireBytes().int8(0).int32(kUserId).int64(990).int8(1).int32(2000).int32(6).bytes());
    EXPECT_EQ(990, UserModel::getInstance()->getUser()->getCoin());
    // The call carries the server seats 0 and 1 as sent, not the client seats 2 and 0, followed by
    // gift id 6.
    EXPECT_EQ(std::vector<std::string>{"sendGift(0, 1, 6)"}, calls.all());
}

TEST_F(MessageApplyTest, PairChipsTakeTheFeeFromTheWinnerOnly) {
    struct Case {
        int score, stake, fee;
        int64_t chips;
    };
    // A win of 7 x 10 = 70 at 5 percent owes 3.5, cut to 3, and leaves 67; a loss of 70 has no
    // fee. In the last case 300000 x 1000000 = 300000000000 does not fit in 32 bits, so the
    // product has to be formed in 64.
    for (const Case& c : std::vector<Case>{{7, 10, 5, 67}, {-7, 10, 5, -70}, {0, 10, 5, 0}, {7, 10, 0, 70},
                                           {6, 10, 5, 57}, {300000, 1000000, 5, 285000000000LL}}) {
        EXPECT_EQ(c.chips, ServerHandResultBroadcast::pairChips(c.score, c.stake, c.fee))
            << c.score << " x " << c.stake << " fee " << c.fee;
    }
}

// Compares pairChips with a fee worked out in float over 21 rates, 8 stakes and 60 winning scores.
TEST_F(MessageApplyTest, PairChipsAgreeWithTheFloatFeeWhereverThatIsExact) {
    for (int fee = 0; fee <= 20; ++fee) {
        for (int stake : {1, 5, 10, 50, 100, 500, 1000, 5000}) {
            for (int score = 1; score <= 60; ++score) {
                const int64_t chips = static_cast<int64_t>(score) * stake;
                const float rate = static_cast<float>(fee / 100.0);
                // The cast cuts the fee to a whole number. The largest amount, 60 x 5000 = 300000,
                // is still exact in a float, so only the rate and the product can be rounded.
                const int64_t floatFee = static_cast<int32_t>(static_cast<float>(chips) * rate);
                const int64_t exactFee = chips * fee / 100;
                // Where the two fees differ, the float value is no reference and the combination
                // is skipped.
                if (floatFee == exactFee) {
                    EXPECT_EQ(chips - floatFee, ServerHandResultBroadcast::pairChips(score, stake, fee));
                }
            }
        }
    }
}

TEST_F(MessageApplyTest, HandResultDerivesSeatsChipsAndTransfersOnTheMainThread) {
    atDesk8();
    // Stake and fee come from the desk model, not from the message, so they must be set before it
    // is applied: 7 x 10 less a fee of 3 gives the 67 below.
    GameDeskModel::getInstance()->setStake(10);
    GameDeskModel::getInstance()->setFee(5);
    WireBytes body;
    body.int8(2);
    // The user at server seat 0: no foul, fantasy, and one pairing with seat 1 scored 1 + 1 + 1 +
    // 4 = 7.
    body.int8(0).int32(kUserId).int8(0).int8(1).int8(1).int8(1).int32(2000).int32(1).int32(1).int32(1).int32(4);
    body.int8(7).int32(2000).int8(2).int8(0).int8(1).int8(0).int32(kUserId).int32(-1).int32(-1).int32(-1).int32(-4);
    body.int8(2); // a flag byte of 2 reads as false
    // Two transfers: 67 from 2000 to the user, and 5 from 2000 to 4242, who is not at the table.
    body.int8(2).int32(2000).int32(kUserId).int32(67).int32(2000).int32(4242).int32(5);
    std::unique_ptr<BaseResponse> message = gstest::decode(17002, body.bytes());
    ASSERT_NE(nullptr, message);
    auto& result = static_cast<ServerHandResultBroadcast&>(*message);
    // Called by itself first, because the apply below empties the transfer list and its contents
    // could not be checked afterwards.
    result.deriveRecords();
    // The count stays as sent, while the list drops the transfer to 4242. Its seats are client
    // seats: 2000 at 0 and the user at 2.
    EXPECT_EQ(2, result.getAccountCount());
    ASSERT_EQ(1u, result.getAccountOrder().size());
    EXPECT_EQ(0, result.getAccountOrder()[0].getFromSeat());
    EXPECT_EQ(2, result.getAccountOrder()[0].getToSeat());
    message->dealInGLThread();
    EXPECT_FALSE(result.getNeedAccordServerToAccount());
    // The client settles two players itself, and no result sits at seat 0 to pair with the user.
    EXPECT_TRUE(result.getAccountOrder().empty());
    // The lookup takes a client seat, so the user is found at 2 and not at server seat 0.
    HandResultData* user = result.getGameResult(2);
    ASSERT_NE(nullptr, user);
    EXPECT_TRUE(user->getGameResult()->getIsFantasy());
    const auto pairs = user->getGameResult()->getSingleCompareResule();
    ASSERT_EQ(1u, pairs.size());
    EXPECT_EQ(7, pairs[0].getScore());
    EXPECT_EQ(67, pairs[0].getCoinNum());
    EXPECT_EQ(0, pairs[0].getCompareSeat());
    // A server seat with no place at the table becomes -1, but the pair's chips are still worked
    // out: -7 x 10 = -70, with no fee for the loser.
    EXPECT_EQ(-1, result.getResults()[1]->getSeat()); // server seat 7
    EXPECT_EQ(-70, result.getResults()[1]->getGameResult()->getSingleCompareResule()[0].getCoinNum());
    EXPECT_EQ(std::vector<std::string>{"resultReceived()"}, calls.all());
}

TEST_F(MessageApplyTest, ErrorCodesReachTheTableController) {
    for (int code : {ServerErrorCode::NETWORK_ERROR, ServerErrorCode::SESSION_INVALID, ServerErrorCode::CIPHER_WRONG,
                     ServerErrorCode::RECHOOSE_GAME_SERVER, ServerErrorCode::SERVER_INVALID,
                     ServerErrorCode::DESK_NOT_EXIST, ServerErrorCode::DESK_FULL, ServerErrorCode::MONEY_NOT_ENOUGH,
                     7}) {
        // Cleared for each code so that the comparison sees just that code's call. The bare 7 is
        // passed on unchanged like the named codes.
        calls.clear();
        apply(990001, WireBytes().int32(code).bytes());
        EXPECT_EQ(std::vector<std::string>{"serverErrorResponed(" + std::to_string(code) + ")"}, calls.all());
    }
}

TEST_F(MessageApplyTest, TheUserStillSeatedElsewhereResetsTheConnection) {
    RequestResponseManager* manager = RequestResponseManager::getInstance();
    // Port 1 is a nonzero starting value, so the 0 below proves a reset. The 9100 in the message
    // is not taken over as the new port.
    manager->setServer("127.0.0.1", 1);
    apply(18016, WireBytes().text("10.0.0.2").int32(9100).bytes());
    EXPECT_EQ(0, manager->getPort());
    EXPECT_FALSE(manager->needKeepAlive());
}

} // namespace
