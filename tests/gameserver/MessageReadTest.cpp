/*
 * Decodes message bodies, written field by field with WireBytes or taken from the golden list, and
 * checks what gstest::decode returns for each id. A whole golden body must give a message with the
 * expected log text; a body that is cut short, claims more than it holds or carries a value out of
 * range must give null. The remaining tests look into decoded snapshots, whose card lists differ
 * with the user and the submit flag, and into values at the edge of what is accepted.
 */
#include "gameserver/GameServerTestSupport.h"
#include "gameserver/GoldenMessages.h"
#include "model/TableFixture.h"
#include "peer/ServerMessages.h"
#include "peer/WireBytes.h"
#include "socket/ServerSnapshotResponse.h"
#include "socket/ServerUserInDeskResponse.h"
#include "socket/UserPingResponse.h"

#include <gtest/gtest.h>

using modeltest::kUserId;
using peer::WireBytes;

using gstest::Golden;
using gstest::goldenMessages;
using gstest::playingEntry;

namespace {

class MessageReadTest : public modeltest::TableTest {};

TEST_F(MessageReadTest, EveryMessageReadToTheByte) {
    for (const Golden& g : goldenMessages()) {
        std::unique_ptr<BaseResponse> message = gstest::decode(g.id, g.body);
        // Fatal on purpose, because the next line dereferences the message.
        ASSERT_NE(nullptr, message) << g.id;
        EXPECT_EQ(g.log, message->toString()) << g.id;
    }
}

TEST_F(MessageReadTest, EveryMessageCutAtAnyByteIsDroppedWithoutReadingOn) {
    for (const Golden& g : goldenMessages()) {
        // rfind with position 0 can match only at the start, so this is a prefix test; messages
        // logged as DefaultResponse are left out of the cutting.
        if (g.log.rfind("DefaultResponse", 0) == 0) {
            continue;
        }
        // Runs from the empty body up to one byte short of the whole: a 3-byte body is tried with
        // 0, 1 and 2 bytes.
        for (size_t length = 0; length < g.body.size(); ++length) {
            // Each cut is a vector of its own, so the bytes after the cut are not there for a
            // reader that goes too far.
            const std::vector<uint8_t> cut(g.body.begin(), g.body.begin() + static_cast<long>(length));
            EXPECT_EQ(nullptr, gstest::decode(g.id, cut)) << g.id << " cut to " << length;
        }
    }
}

TEST_F(MessageReadTest, SnapshotPartsDependOnTheUserAndTheSubmitFlag) {
    WireBytes body;
    body.int32(8).int32(11).int32(3).int32(2).int32(100).int8(1).int8(2);
    // The int8 after the five zeros is the player count; two entries must follow, then the int32
    // observer count.
    body.int32(0).int32(0).int32(0).int32(0).int32(0).int8(2);
    playingEntry(body, kUserId, 0, true);
    body.int32(2000).int8(1).int64(5).int32(0).int32(0).int32(3).int8(1).int8(0); // not in the hand
    body.int32(0);
    auto message = gstest::decode(12001, body.bytes());
    ASSERT_NE(nullptr, message);
    const auto& players = static_cast<ServerSnapshotResponse&>(*message).getPlayersInDesk();
    ASSERT_EQ(2u, players.size());
    const Player& user = *players[0];
    ASSERT_EQ(1u, user.getPokerSubmitted().size());
    EXPECT_EQ(3, user.getPokerSubmitted()[0].getPos());
    EXPECT_TRUE(user.getPokerDealt().empty());
    EXPECT_EQ(2u, user.getPokerCurrent().size()); // the board card and the pending submit
    EXPECT_EQ(1u, user.getPokerAbandoned().size());
    EXPECT_TRUE(players[1]->getInTakeOver());
    EXPECT_EQ(0u, players[1]->getPokerCurrent().size());

    // The dealt cards of the user take their index as cell.
    WireBytes dealt;
    dealt.int32(8).int32(11).int32(3).int32(2).int32(100).int8(1).int8(2);
    dealt.int32(0).int32(0).int32(0).int32(0).int32(0).int8(1);
    playingEntry(dealt, kUserId, 0, false);
    dealt.int32(0);
    // Assigning destroys the first message, so every check on it has to stand above this line.
    message = gstest::decode(12001, dealt.bytes());
    ASSERT_NE(nullptr, message);
    const Player& fresh = *static_cast<ServerSnapshotResponse&>(*message).getPlayersInDesk()[0];
    ASSERT_EQ(2u, fresh.getPokerDealt().size());
    EXPECT_EQ(0, fresh.getPokerDealt()[0].getPos());
    EXPECT_EQ(1, fresh.getPokerDealt()[1].getPos());
}

TEST_F(MessageReadTest, SnapshotKeepsTheUsersFourteenDealtCards) {
    WireBytes body;
    body.int32(8).int32(11).int32(3).int32(1).int32(100).int8(1).int8(0);
    body.int32(0).int32(0).int32(0).int32(0).int32(0).int8(1);
    body.int32(kUserId).int8(0).int64(900).int32(0).int32(0).int32(5).int8(0).int8(1);
    body.int32(60000).int8(0).int8(0); // nothing submitted, an empty board
    body.int8(14);
    for (int i = 0; i < 14; ++i) {
        // Suits cycle 0 to 3 and ranks 2 to 14. Card 13 is suit 1, rank 2, so it differs from card
        // 0, which is suit 0, rank 2.
        body.int8(i % 4).int8(2 + i % 13);
    }
    body.int8(0).int32(0); // no discards, no observers
    auto message = gstest::decode(12001, body.bytes());
    ASSERT_NE(nullptr, message);
    const std::vector<Poker> dealt =
        static_cast<ServerSnapshotResponse&>(*message).getPlayersInDesk()[0]->getPokerDealt();
    ASSERT_EQ(14u, dealt.size());
    // No cell was written for these cards; 13 is the index of the last one.
    EXPECT_EQ(13, dealt[13].getPos());
}

TEST_F(MessageReadTest, CountsTheBodyCannotHoldAndImpossibleValuesDropTheMessage) {
    // Several rows sit one step beyond an accepted value: suit 4, rank 15, and ports 0 and 65536.
    // In the last row raw() leaves out the extra byte that text() writes with a string.
    const std::vector<std::pair<int, std::vector<uint8_t>>> bad = {
        // Observer count 0x7fffffff after an empty player list.
        {12001, WireBytes().int32(8).int32(11).int32(0).int32(-1).int32(1).int8(0).int8(0).int32(0).int32(0)
             .int32(0).int32(0).int32(0).int8(0).int32(0x7fffffff).bytes()},
        {12001, peer::ServerMessages::idleSnapshotBody(8, 11, 100, {{2000, 3, 5}}, {})}, // seat 3
        {14001, WireBytes().int8(0).int32(1).int32(1).int8(100).int8(0).int8(2).bytes()},
        {14001, WireBytes().int8(0).int32(1).int32(1).int8(1).int8(4).int8(2).bytes()},  // suit 4
        {14001, WireBytes().int8(0).int32(1).int32(1).int8(1).int8(0).int8(15).bytes()}, // rank 15
        {15002, WireBytes().int8(0).int32(1).int8(1).int8(0).int8(2).int8(13).int8(0).bytes()}, // cell 13
        {17002, WireBytes().int8(127).int8(0).bytes()},
        {17002, WireBytes().int8(0).int8(0).int8(90).int32(1).bytes()},
        {18016, WireBytes().text("10.0.0.2").int32(0).bytes()},
        {18016, WireBytes().text("10.0.0.2").int32(65536).bytes()},
        {18016, WireBytes().text("game.example").int32(9100).bytes()},
        {23002, WireBytes().int8(0).int32(1).raw({'n', 'o', 'e', 'n', 'd'}).bytes()},
    };
    for (const auto& [id, body] : bad) {
        EXPECT_EQ(nullptr, gstest::decode(id, body)) << id;
    }
}

TEST_F(MessageReadTest, NegativeCountsReadAsNoneAndOnlyAOneByteIsTrue) {
    // Read as signed, -3 becomes a count of 0. Read as unsigned it would be 253, more cards than
    // the body holds.
    auto raw = gstest::decode(14001, WireBytes().int8(0).int32(1).int32(1).int8(-3).bytes());
    ASSERT_NE(nullptr, raw);
    EXPECT_NE(std::string::npos, raw->toString().find("cardsCount:0"));

    auto ping = gstest::decode(10001, WireBytes().int64(0).int64(0).int8(2).bytes());
    ASSERT_NE(nullptr, ping);
    EXPECT_FALSE(static_cast<UserPingResponse&>(*ping).isInDesk());

    // The highest port that is accepted; 65536 drops the message.
    auto host = gstest::decode(18016, WireBytes().text("192.168.1.20").int32(65535).bytes());
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(65535, static_cast<ServerUserInDeskResponse&>(*host).getServerPort());
}

} // namespace
