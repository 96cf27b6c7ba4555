// Two clients at one table over loopback TCP: two players who choose one kind of table on the local
// game server sit at it on connections of their own and play whole hands against each other and its
// scripted seat, each told only what its own seat may see; a newcomer sits down between hands (one who
// comes during a hand watches it first), one who leaves gets a scripted seat back, and a player who stops playing or goes has its turns played.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "WireBodyReader.h"
#include "WireClient.h"
#include "peer/DealerPeer.h"
#include "peer/GameServerPeer.h"
#include "peer/RoundPlacement.h"
#include "peer/WireBytes.h"
#include "support/FramePump.h"
#include "support/TemporaryFolder.h"

using localserver::Account;
using localserver::DeskKind;
using localserver::LocalGameServer;
using localserver::LocalStore;
using localtest::WireBodyReader;
using localtest::WireClient;
using localtest::WireFrame;
using peer::WireBytes;
using namespace std::chrono_literals;

namespace {

constexpr auto kDeadline = 20s;

bool waitFor(const std::function<bool()>& condition)
{
    return testsupport::waitUntil(condition, kDeadline, 5ms);
}

// The player a table message is about: after the seat, or after the desk id and the seat (13002).
int64_t playerOf(const WireFrame& frame)
{
    WireBodyReader body(frame.body);
    if (frame.id == 13002) {
        body.int32();
    }
    body.int8();
    return body.int32();
}

std::vector<uint8_t> request(int32_t id, int uid)
{
    return WireBytes::frame(id, WireBytes().int32(uid).text("session").int64(0).bytes());
}

// One player's client: its connection and where its next cards go.
struct Seat {
    int uid = 0;
    std::unique_ptr<WireClient> client;
    int nextCell = 0;

    // The handshake (told whether it is at the table) and the join request.
    void connect(unsigned short port)
    {
        client = std::make_unique<WireClient>(port);
        ASSERT_TRUE(client->connected());
        client->send(request(10000, uid));
        const std::optional<WireFrame> answer = client->next(10001);
        ASSERT_TRUE(answer);
        client->send(request(12000, uid));
    }
    // Its own deal of the round, then the submit: the first five cards to the bottom row, then two of
    // each three to the top and middle rows. The number of cards dealt, 0 when none came.
    int playRound(int round)
    {
        for (;;) {
            const std::optional<WireFrame> dealt = client->next(14001);
            if (!dealt) {
                return 0;
            }
            WireBodyReader body(dealt->body);
            body.int8();
            if (body.int32() != uid || body.int32() != round) {
                continue;
            }
            WireBytes submit;
            submit.int32(uid).text("session");
            const int count = peer::placeRoundCards(submit, body, round, nextCell);
            client->send(WireBytes::frame(15000, submit.bytes()));
            return count;
        }
    }
    // Fourteen cards at once: the first thirteen to the cells in order, the last one discarded.
    bool arrangeFourteen()
    {
        for (;;) {
            const std::optional<WireFrame> dealt = client->next(14001);
            if (!dealt) {
                return false;
            }
            WireBodyReader body(dealt->body);
            body.int8();
            if (body.int32() != uid) {
                continue;
            }
            body.int32();
            if (body.int8() != 14) {
                return false;
            }
            WireBytes submit;
            submit.int32(uid).text("session").int8(0).int8(13);
            for (int cell = 0; cell < 13; ++cell) {
                const int suit = body.int8();
                submit.int8(suit).int8(body.int8()).int8(cell);
            }
            client->send(WireBytes::frame(15000, submit.bytes()));
            return true;
        }
    }
    std::vector<WireFrame> seen(int32_t id) const
    {
        std::vector<WireFrame> frames;
        for (const WireFrame& frame : client->seen()) {
            if (frame.id == id) {
                frames.push_back(frame);
            }
        }
        return frames;
    }
    // Where the first frame with this id (and, when given, this player id after the seat) stands
    // among everything read; -1 when there is none.
    int indexOf(int32_t id, int playerId = 0) const
    {
        const std::vector<WireFrame>& frames = client->seen();
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].id == id && (playerId == 0 || playerOf(frames[i]) == playerId)) {
                return int(i);
            }
        }
        return -1;
    }
};

// The chips a hand result moves for the player: score x stake for each of its comparisons.
int64_t chipChange(const WireFrame& result, int uid, int stake)
{
    WireBodyReader body(result.body);
    int64_t change = 0;
    const int results = body.int8();
    for (int r = 0; r < results; ++r) {
        body.int8();
        const int64_t player = body.int32();
        body.int8();
        body.int8();
        const int compares = body.int8();
        for (int c = 0; c < compares; ++c) {
            body.int8();
            body.int32();
            int score = 0;
            for (int part = 0; part < 4; ++part) {
                score += int(body.int32());
            }
            int64_t cut = 0;
            if (player == uid) {
                change += peer::DealerPeer::chipsFor(score, stake, 0, cut);
            }
        }
    }
    return change;
}

// The players an idle snapshot lists, with the hand number it was taken after.
struct IdleSnapshot {
    int hand = 0;
    std::vector<int> uids;
};

IdleSnapshot readIdleSnapshot(const WireFrame& snapshot)
{
    WireBodyReader body(snapshot.body);
    IdleSnapshot read;
    body.int32();
    body.int32();
    read.hand = int(body.int32());
    EXPECT_EQ(body.int32(), -1) << "not an idle table";
    body.int32();
    body.int8();
    body.int8();
    for (int i = 0; i < 5; ++i) {
        body.int32();
    }
    const int players = body.int8();
    for (int i = 0; i < players; ++i) {
        read.uids.push_back(int(body.int32()));
        body.int8();
        body.int64();
        body.int32();
        body.int32();
        EXPECT_EQ(body.int32(), 3) << "a player in a hand";
        body.int8();
        body.int8();
    }
    return read;
}

class SharedTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        store = LocalStore::open(folder.path() + "players.sqlite", error);
        ASSERT_NE(store, nullptr) << error;
        games = std::make_unique<LocalGameServer>(*store);
        first.uid = store->createGuest("device-first")->uid;
        second.uid = store->createGuest("device-second")->uid;
    }
    unsigned short open(const Seat& seat) { return games->open(*store->byUid(seat.uid), desk, "session"); }
    // Both players at the table, the second in the place of a scripted seat.
    void seatBoth()
    {
        const unsigned short port = open(first);
        first.connect(port);
        ASSERT_TRUE(first.client->next(12001));
        const unsigned short secondPort = open(second);
        ASSERT_NE(secondPort, 0);
        EXPECT_NE(secondPort, port) << "each player has a connection of its own";
        second.connect(secondPort);
        const std::optional<WireFrame> snapshot = second.client->next(12001);
        ASSERT_TRUE(snapshot);
        const IdleSnapshot table = readIdleSnapshot(*snapshot);
        ASSERT_EQ(table.uids.size(), 3u);
        EXPECT_NE(std::find(table.uids.begin(), table.uids.end(), first.uid), table.uids.end());
        EXPECT_NE(std::find(table.uids.begin(), table.uids.end(), second.uid), table.uids.end());
        ASSERT_TRUE(first.client->next(13002));
        EXPECT_LT(first.indexOf(18002), first.indexOf(13002, second.uid)) << "a scripted seat gives way first";
    }
    int64_t chips(const Seat& seat) { return store->byUid(seat.uid)->chips; }
    int storedHands(const Seat& seat) { return store->byUid(seat.uid)->hands; }

    testsupport::TemporaryFolder folder{"quintara-shared-table"};
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<LocalGameServer> games;
    DeskKind desk = localserver::LocalWebService::deskKinds().front();
    Seat first;
    Seat second;
};

TEST_F(SharedTableTest, TwoPlayersWhoChooseOneKindOfTablePlayWholeHandsAgainstEachOtherThere)
{
    ASSERT_EQ(desk.seats, 3) << "two players and a scripted seat";
    seatBoth();
    int64_t firstChange = 0;
    int64_t secondChange = 0;
    for (int hand = 1; hand <= 2; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        first.nextCell = second.nextCell = 0;
        first.client->send(request(19000, first.uid));
        second.client->send(request(19000, second.uid));
        for (int round = 1; round <= 5; ++round) {
            ASSERT_EQ(first.playRound(round), round == 1 ? 5 : 3);
            ASSERT_EQ(second.playRound(round), round == 1 ? 5 : 3);
        }
        const std::optional<WireFrame> firstResult = first.client->next(17002);
        const std::optional<WireFrame> secondResult = second.client->next(17002);
        ASSERT_TRUE(firstResult && secondResult);
        EXPECT_EQ(firstResult->body, secondResult->body) << "one result for the table";
        firstChange += chipChange(*firstResult, first.uid, desk.stake);
        secondChange += chipChange(*secondResult, second.uid, desk.stake);
    }
    // Each saw the other's deals without the cards and its submits placed; its own were accepted.
    for (const auto& [me, other] : {std::pair<Seat*, Seat*>{&first, &second}, {&second, &first}}) {
        int othersDeals = 0;
        for (const WireFrame& dealt : me->seen(14001)) {
            WireBodyReader body(dealt.body);
            body.int8();
            if (body.int32() == other->uid) {
                body.int32();
                EXPECT_EQ(body.int8(), 0) << "another player's cards shown";
                ++othersDeals;
            }
        }
        EXPECT_EQ(othersDeals, 10);
        int othersSubmits = 0;
        for (const WireFrame& placed : me->seen(15002)) {
            WireBodyReader body(placed.body);
            body.int8();
            othersSubmits += body.int32() == other->uid ? 1 : 0;
        }
        EXPECT_EQ(othersSubmits, 10);
        EXPECT_EQ(me->seen(15001).size(), 10u);
    }
    ASSERT_TRUE(waitFor([&] { return storedHands(first) == 2 && storedHands(second) == 2; }));
    EXPECT_EQ(chips(first), LocalStore::kStartingChips + firstChange);
    EXPECT_EQ(chips(second), LocalStore::kStartingChips + secondChange);
    // Choosing the kind again keeps the seat.
    EXPECT_EQ(open(second), games->open(*store->byUid(second.uid), desk, "session"));
}

TEST_F(SharedTableTest, ANewcomerDuringAHandWatchesItAndSitsDownWhenItEnds)
{
    first.connect(open(first));
    ASSERT_TRUE(first.client->next(12001));
    first.client->send(request(19000, first.uid));
    ASSERT_EQ(first.playRound(1), 5);
    second.connect(open(second));
    // At once the hand under way, as a watcher of it.
    const std::optional<WireFrame> watching = second.client->next(12001);
    ASSERT_TRUE(watching);
    WireBodyReader table(watching->body);
    table.int32();
    table.int32();
    EXPECT_EQ(table.int32(), 1) << "the hand under way";
    EXPECT_GT(table.int32(), 0) << "a round under way";
    for (int round = 2; round <= 5; ++round) {
        ASSERT_EQ(first.playRound(round), 3);
    }
    ASSERT_TRUE(first.client->next(17002));
    ASSERT_TRUE(second.client->next(17002)) << "the watcher sees the hand end";
    const std::optional<WireFrame> snapshot = second.client->next(12001);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(readIdleSnapshot(*snapshot).hand, 1) << "seated after the hand";
    ASSERT_TRUE(first.client->next(13002));
    EXPECT_LT(first.indexOf(17002), first.indexOf(18002));
    EXPECT_LT(first.indexOf(18002), first.indexOf(13002, second.uid));
    // It saw the others' deals of the hand it watched, never cards of its own.
    const std::vector<WireFrame> deals = second.seen(14001);
    EXPECT_FALSE(deals.empty());
    for (const WireFrame& dealt : deals) {
        WireBodyReader body(dealt.body);
        body.int8();
        EXPECT_NE(body.int32(), second.uid);
        body.int32();
        EXPECT_EQ(body.int8(), 0) << "a player's cards shown to a watcher";
    }

    // The next hand has both.
    first.nextCell = 0;
    first.client->send(request(19000, first.uid));
    second.client->send(request(19000, second.uid));
    for (int round = 1; round <= 5; ++round) {
        ASSERT_GT(first.playRound(round), 0);
        ASSERT_GT(second.playRound(round), 0);
    }
    ASSERT_TRUE(first.client->next(17002));
    ASSERT_TRUE(second.client->next(17002));
    ASSERT_TRUE(waitFor([&] { return storedHands(first) == 2 && storedHands(second) == 1; }));
}

TEST_F(SharedTableTest, APlayerWhoLeavesGetsAScriptedSeatBackAndTheTablePlaysOn)
{
    seatBoth();
    second.client->send(request(18000, second.uid));
    const std::optional<WireFrame> told = second.client->next(18002);
    ASSERT_TRUE(told);
    WireBodyReader body(told->body);
    body.int8();
    EXPECT_EQ(body.int32(), second.uid);
    ASSERT_TRUE(first.client->next(13002));
    const int leftAt = first.indexOf(18002, second.uid);
    ASSERT_GE(leftAt, 0);
    EXPECT_GT(int(first.client->seen().size()) - 1, leftAt) << "a scripted seat back after the leaver";

    first.client->send(request(19000, first.uid));
    for (int round = 1; round <= 5; ++round) {
        ASSERT_GT(first.playRound(round), 0);
    }
    const std::optional<WireFrame> result = first.client->next(17002);
    ASSERT_TRUE(result);
    EXPECT_EQ(WireBodyReader(result->body).int8(), 3) << "three seats in the hand";
    ASSERT_TRUE(waitFor([&] { return storedHands(first) == 1; }));
    EXPECT_EQ(storedHands(second), 0);
    EXPECT_EQ(chips(second), LocalStore::kStartingChips);
}

// Connections to a seated player's port that cannot show the player's session are refused with an
// error and never see the table; the player's own connection plays on.
TEST_F(SharedTableTest, AConnectionWithoutThePlayersSessionIsRefusedAndThePlayerPlaysOn)
{
    const unsigned short port = open(first);
    first.connect(port);
    ASSERT_TRUE(first.client->next(12001));
    first.client->send(request(19000, first.uid));
    ASSERT_EQ(first.playRound(1), 5);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } intruders[] = {
        {"a guessed session", WireBytes::frame(10000, WireBytes().int32(first.uid).text("guess").int64(0).bytes())},
        {"another player's id", request(10000, second.uid)},
        {"no session", WireBytes::frame(10000, WireBytes().int32(first.uid).text("").int64(0).bytes())},
        {"the keep-alive first", WireBytes::frame(11000, WireBytes().int8(1).bytes())},
        {"a header that does not end", WireBytes::frame(12000, WireBytes().int32(first.uid).bytes())},
    };
    for (const auto& intruder : intruders) {
        SCOPED_TRACE(intruder.what);
        WireClient other(port);
        ASSERT_TRUE(other.connected());
        other.send(intruder.bytes);
        const std::optional<WireFrame> refused = other.next(990001);
        ASSERT_TRUE(refused);
        EXPECT_EQ(WireBodyReader(refused->body).int32(), LocalGameServer::kSeatRefused);
        EXPECT_TRUE(other.closedBy(kDeadline));
        EXPECT_EQ(other.seen().size(), 1u) << "the table told nothing";
    }
    for (int round = 2; round <= 5; ++round) {
        ASSERT_EQ(first.playRound(round), 3);
    }
    ASSERT_TRUE(first.client->next(17002));
    ASSERT_TRUE(waitFor([&] { return storedHands(first) == 1; }));
}

// A client that stops reading is dropped once what waits for it passes the bound, or once it has taken
// nothing for the write time-out, and leaves as if it had asked to; the other player's hands go on.
TEST_F(SharedTableTest, APlayerWhoStopsReadingIsDroppedAndTheOthersPlayOn)
{
    seatBoth();
    // Its own socket with a small receive buffer: the server's sends back up soon.
    const int stalled = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    ::setsockopt(stalled, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(open(second));
    second.client->close();
    ASSERT_EQ(::connect(stalled, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Each handshake of a seated player is answered with the whole table.
    const std::vector<uint8_t> ping = request(10000, second.uid);
    bool dropped = false;
    // The server answers each ping with the whole table; the player has taken nothing since its small
    // buffer filled, so the write time-out drops it however slowly a loaded machine answers.
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    size_t offset = 0; // into the ping being sent: frames go out whole, one after the other
    while (!dropped && std::chrono::steady_clock::now() < deadline) {
        // Never blocks: with the buffers full the test only waits for the server to give up on it.
        const ssize_t sent =
            ::send(stalled, ping.data() + offset, ping.size() - offset, MSG_NOSIGNAL | MSG_DONTWAIT);
        const bool full = sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (sent > 0) {
            offset = (offset + static_cast<size_t>(sent)) % ping.size();
        }
        dropped = sent < 0 && !full;
        pollfd entry{stalled, POLLOUT, 0};
        dropped = dropped || (::poll(&entry, 1, full ? 10 : 0) > 0 && (entry.revents & (POLLHUP | POLLERR)) != 0);
    }
    ::close(stalled);
    ASSERT_TRUE(dropped);
    // The table hears it left and gets a scripted seat back, then plays on.
    auto scriptedSeatBack = [&] {
        const int left = first.indexOf(18002, second.uid);
        const std::vector<WireFrame>& frames = first.client->seen();
        return left >= 0 && std::any_of(frames.begin() + left, frames.end(), [](const WireFrame& f) { return f.id == 13002; });
    };
    ASSERT_TRUE(waitFor([&] {
        first.client->next(13002, 100ms);
        return scriptedSeatBack();
    }));
    first.client->send(request(19000, first.uid));
    for (int round = 1; round <= 5; ++round) {
        ASSERT_GT(first.playRound(round), 0);
    }
    ASSERT_TRUE(first.client->next(17002));
    ASSERT_TRUE(waitFor([&] { return storedHands(first) == 1; }));
    EXPECT_EQ(storedHands(second), 0);
}

// The socket's own buffer grows to megabytes and takes a slow server's writes long after the client
// stopped reading: what counts is what the client takes.
TEST(WriteStallTest, AClientThatTakesNothingIsDroppedAfterTheTimeOutThoughItsSocketStillAcceptsWrites)
{
    peer::GameServerPeer wire;
    wire.setWriteLimits(LocalGameServer::kMaxQueued, 300ms);
    std::atomic<bool> dropped{false};
    wire.setOnStalled([&] { dropped = true; });
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    ::setsockopt(client, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(wire.port());
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(wire.waitForClient(kDeadline));
    // A table's pace: far below what the socket takes, so nothing waits in the peer's own queue.
    const std::vector<uint8_t> frame = WireBytes::frame(13002, std::vector<uint8_t>(512, 1));
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!dropped && std::chrono::steady_clock::now() < deadline) {
        wire.send(frame);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(wire.waitForClientGone(kDeadline));
    ::close(client);
}

// The dealer's turn timer, on quick turns: an idle player's turn is played for it (its client told as
// if it had submitted), a player whose connection went is played to the hand's end, and between hands
// it leaves the table.
TEST(SharedTableTimerTest, AnIdlePlayersTurnIsPlayedForItAndAGoneOneIsPlayedToTheHandsEnd)
{
    peer::DealerPeer::Options options;
    options.userId = 1;
    options.botIds = {2001, 2002};
    options.turnMillis = 50;
    peer::DealerPeer dealer(options);
    Seat first;
    first.uid = 1;
    Seat second;
    second.uid = 2;
    first.connect(dealer.port());
    ASSERT_TRUE(first.client->next(12001));
    second.connect(dealer.addPlayer(second.uid, options.chips));
    ASSERT_TRUE(second.client->next(12001));
    EXPECT_EQ(dealer.humanCount(), 2);
    first.client->send(request(19000, first.uid));
    second.client->send(request(19000, second.uid));
    ASSERT_TRUE(waitFor([&] { return dealer.humansReady(); }));
    dealer.startHand();

    // Round 1: the second player sits idle; its five cards go to its board for it.
    ASSERT_EQ(first.playRound(1), 5);
    ASSERT_TRUE(waitFor([&] { return dealer.playOverdueTurns(0ms) > 0; }));
    const std::optional<WireFrame> accepted = second.client->next(15001);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(WireBodyReader(accepted->body).int8(), 5);
    EXPECT_EQ(dealer.seat(second.uid).board.size(), 5u);

    // Round 2: it plays itself again, then its connection goes: the script plays it to the end.
    ASSERT_EQ(first.playRound(2), 3);
    ASSERT_EQ(second.playRound(2), 3);
    ASSERT_EQ(first.playRound(3), 3);
    second.client->close();
    ASSERT_TRUE(dealer.wireFor(second.uid)->waitForClientGone(kDeadline));
    ASSERT_TRUE(waitFor([&] { return dealer.playOverdueTurns(0ms) > 0; }));
    for (int round = 4; round <= 5; ++round) {
        ASSERT_EQ(first.playRound(round), 3);
    }
    ASSERT_TRUE(dealer.waitForHands(1, kDeadline));
    EXPECT_EQ(dealer.hands().front().seats.size(), 3u);
    EXPECT_EQ(dealer.seat(second.uid).board.size(), 13u);
    EXPECT_TRUE(dealer.problems().empty()) << testing::PrintToString(dealer.problems());

    // Between hands it leaves; a scripted seat takes its place.
    ASSERT_TRUE(waitFor([&] { return dealer.dropAbsent(0ms) > 0; }));
    ASSERT_TRUE(first.client->next(13002));
    EXPECT_GE(first.indexOf(18002, second.uid), 0);
    EXPECT_EQ(dealer.humanCount(), 1);
}

// At a fourteen-card table a player who leaves the arrangement too long has it laid out for it: its
// client is told of the thirteen cards, the other player of the arrangement only, until the reveal.
TEST(SharedTableTimerTest, AFourteenCardArrangementLeftTooLongIsLaidOutForIt)
{
    peer::DealerPeer::Options options;
    options.userId = 1;
    options.botIds = {2001, 2002};
    options.fourteen = true;
    options.fantasyTurnMillis = 50;
    peer::DealerPeer dealer(options);
    Seat first;
    first.uid = 1;
    Seat second;
    second.uid = 2;
    first.connect(dealer.port());
    ASSERT_TRUE(first.client->next(12001));
    second.connect(dealer.addPlayer(second.uid, options.chips));
    ASSERT_TRUE(second.client->next(12001));
    first.client->send(request(19000, first.uid));
    second.client->send(request(19000, second.uid));
    ASSERT_TRUE(waitFor([&] { return dealer.humansReady(); }));
    dealer.startHand();

    ASSERT_TRUE(first.arrangeFourteen());
    ASSERT_TRUE(waitFor([&] { return dealer.playOverdueTurns(0ms) > 0; }));
    const std::optional<WireFrame> accepted = second.client->next(15001);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(WireBodyReader(accepted->body).int8(), 13);
    ASSERT_TRUE(dealer.waitForHands(1, kDeadline));
    ASSERT_TRUE(first.client->next(17002));
    EXPECT_GE(first.indexOf(21002, second.uid), 0) << "the arrangement told as done";
    EXPECT_GE(first.indexOf(22002, second.uid), first.indexOf(21002, second.uid)) << "and revealed at the end";
    EXPECT_EQ(first.indexOf(15002, second.uid), -1) << "no card shown before the reveal";
    EXPECT_EQ(dealer.seat(second.uid).board.size(), 13u);
    EXPECT_TRUE(dealer.problems().empty()) << testing::PrintToString(dealer.problems());
}

} // namespace
