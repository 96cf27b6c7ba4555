// The local game server over loopback TCP: the handshake, a whole hand by a scripted client whose
// chips reach the store with the stake's fee, and frames it does not serve or cannot read.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <sys/resource.h>
#include <optional>

#include "LocalGameServer.h"
#include "LocalStore.h"
#include "LocalWebService.h"
#include "WireBodyReader.h"
#include "WireClient.h"
#include "peer/DealerPeer.h"
#include "peer/RoundPlacement.h"
#include "peer/WireBytes.h"
#include "support/FramePump.h"
#include "support/ProcessStatus.h"
#include "support/TemporaryFolder.h"

using localserver::Account;
using localserver::DeskKind;
using localserver::LocalGameServer;
using localserver::LocalStore;
using peer::WireBytes;
using namespace std::chrono_literals;

namespace {

using Frame = localtest::WireFrame;
using BodyReader = localtest::WireBodyReader;
using localtest::WireClient;

std::vector<uint8_t> request(int32_t id, const Account& player)
{
    return WireBytes::frame(id, WireBytes().int32(player.uid).text("session").int64(0).bytes());
}

class LocalGameServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        store = LocalStore::open(folder.path() + "players.sqlite", error);
        ASSERT_NE(store, nullptr) << error;
        games = std::make_unique<LocalGameServer>(*store);
        player = *store->createGuest("wire-device");
    }
    // Connects, shakes hands and sits down at the table of this kind.
    std::unique_ptr<WireClient> sitDown(const DeskKind& desk)
    {
        auto client = std::make_unique<WireClient>(games->open(player, desk, "session"));
        EXPECT_TRUE(client->connected());
        client->send(request(10000, player));
        EXPECT_TRUE(client->next(10001));
        client->send(request(12000, player));
        EXPECT_TRUE(client->next(12001));
        return client;
    }
    int64_t storedChips() { return store->byUid(player.uid)->chips; }

    testsupport::TemporaryFolder folder{"quintara-local-games"};
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<LocalGameServer> games;
    Account player;
};

// Plays the user's five rounds: the first deal to the bottom row, then two cards of each three to
// the top and middle rows. The hand result comes back.
std::optional<Frame> playHand(WireClient& client, const Account& player)
{
    int nextCell = 0;
    for (int round = 1; round <= 5; ++round) {
        std::optional<Frame> dealt;
        for (;;) {
            dealt = client.next(14001);
            if (!dealt) {
                return std::nullopt;
            }
            BodyReader head(dealt->body);
            head.int8();
            if (head.int32() == player.uid) {
                break;
            }
        }
        BodyReader body(dealt->body);
        body.int8();
        body.int32();
        body.int32();
        WireBytes submit;
        submit.int32(player.uid).text("session");
        peer::placeRoundCards(submit, body, round, nextCell);
        client.send(WireBytes::frame(15000, submit.bytes()));
    }
    return client.next(17002);
}

TEST_F(LocalGameServerTest, AWholeHandMovesTheUsersChipsWithTheFeeIntoTheStore)
{
    // A table kind with a fee, as private rooms have.
    DeskKind desk = localserver::LocalWebService::deskKinds().front();
    desk.fee = 10;
    auto client = sitDown(desk);
    client->send(request(19000, player));
    const std::optional<Frame> result = playHand(*client, player);
    ASSERT_TRUE(result);

    // The user's own compares, as the dealer scored them: chips = score x stake, the fee off a gain.
    BodyReader body(result->body);
    int64_t change = 0;
    const int results = body.int8();
    for (int r = 0; r < results; ++r) {
        body.int8();
        const int64_t uid = body.int32();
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
            if (uid == player.uid) {
                change += peer::DealerPeer::chipsFor(score, desk.stake, desk.fee, cut);
            }
        }
    }
    testsupport::waitUntil([&] { return store->byUid(player.uid)->hands != 0; }, 5s, 10ms);
    const Account after = *store->byUid(player.uid);
    EXPECT_EQ(after.hands, 1);
    EXPECT_EQ(after.chips, LocalStore::kStartingChips + change);
    EXPECT_EQ(after.exp, LocalStore::kExpPerHand);
}

using testsupport::residentKiB;

double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Two hundred frames of the largest length: each is answered and let go, so memory stays flat once
// the client is gone, and the idle server then spends next to no time.
TEST_F(LocalGameServerTest, LargeFramesAreLetGoOnceHandledAndTheIdleServerRests)
{
    const DeskKind desk = localserver::LocalWebService::deskKinds().front();
    [[maybe_unused]] const long before = residentKiB();
    {
        auto client = sitDown(desk);
        const std::vector<uint8_t> large =
            WireBytes::frame(31000, std::vector<uint8_t>(size_t(LocalGameServer::kMaxFrameLength) - 4, 0x41));
        for (int i = 0; i < 200; ++i) {
            client->send(large);
            ASSERT_TRUE(client->next(990001)) << "frame " << i;
        }
        client->send(request(10000, player));
        ASSERT_TRUE(client->next(10001));
    }
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Sanitizers hold freed memory back on purpose: only a plain build measures the server.
    EXPECT_LT(residentKiB() - before, 32 * 1024) << "KiB kept after 200 MiB of frames";
#endif
    const auto start = std::chrono::steady_clock::now();
    const double cpuBefore = cpuSeconds();
    std::this_thread::sleep_for(1s);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.25 * wall) << "CPU seconds while idle";
}

TEST_F(LocalGameServerTest, FramesItCannotServeGetAnErrorAndLoseNoChips)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int error;
        bool closes;
    };
    const Case cases[] = {
        {"an unknown request", request(31000, player), LocalGameServer::kUnknownRequest, false},
        {"a negative length", WireBytes().int32(-8).int32(15000).bytes(), LocalGameServer::kBadFrame, true},
        {"a length of zero", WireBytes().int32(0).int32(0).bytes(), LocalGameServer::kBadFrame, true},
        {"a length past the limit", WireBytes().int32(LocalGameServer::kMaxFrameLength + 1).int32(15000).bytes(),
         LocalGameServer::kBadFrame, true},
    };
    const DeskKind desk = localserver::LocalWebService::deskKinds().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = sitDown(desk);
        client->send(c.bytes);
        const std::optional<Frame> error = client->next(990001);
        ASSERT_TRUE(error);
        EXPECT_EQ(BodyReader(error->body).int32(), c.error);
        if (c.closes) {
            EXPECT_TRUE(client->closedBy(2s));
        } else {
            client->send(request(10000, player));
            EXPECT_TRUE(client->next(10001));
        }
    }
    // A submit that does not read is dropped with no chips moved; the table still plays.
    auto client = sitDown(desk);
    client->send(WireBytes::frame(15000, WireBytes().int8(1).bytes()));
    client->send(request(10000, player));
    ASSERT_TRUE(client->next(10001));
    EXPECT_EQ(storedChips(), LocalStore::kStartingChips);
    client->send(request(19000, player));
    ASSERT_TRUE(playHand(*client, player));
    testsupport::waitUntil([&] { return store->byUid(player.uid)->hands != 0; }, 5s, 10ms);
    EXPECT_EQ(store->byUid(player.uid)->hands, 1);
}

} // namespace
