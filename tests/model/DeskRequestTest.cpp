#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameDeskModel.h"
#include "model/TableFixture.h"
#include "peer/GameServerPeer.h"
#include "peer/WireBytes.h"
#include "socket/RequestResponseManager.h"

using peer::WireBytes;

namespace {

constexpr int kDeskId = 77;

// One game-server stand-in for the binary, answering the connect handshake.
peer::GameServerPeer& gameServer()
{
    static peer::GameServerPeer instance;
    return instance;
}

class DeskRequestTest : public modeltest::TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        // The static initialiser runs once per process, so later tests reuse the connection. The
        // handshake reply is registered before the server address is given, and is thus ready for
        // the first connect.
        static const bool connected = [] {
            gameServer().setReply(10000, [](const peer::PeerFrame&) {
                return WireBytes::frame(10001, WireBytes().int64(1).int64(2).int8(1).bytes());
            });
            RequestResponseManager::getInstance()->setServer("127.0.0.1", gameServer().port());
            return true;
        }();
        (void)connected;
        ASSERT_TRUE(GameDeskModel::getInstance()->initBasicInfo(kDeskId, 31, 100, DESK_STATE_IDLE, 4, 9, 15, 60));
    }

    // The body of the next frame with that id, once the peer has it.
    static std::vector<uint8_t> nextBody(int id, std::size_t before)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits for any new frame in steps of 100 ms and counts again by id, since a frame of
        // another id may arrive in between.
        while (gameServer().framesWithId(id).size() <= before && std::chrono::steady_clock::now() < deadline) {
            gameServer().waitForFrames(gameServer().frames().size() + 1, std::chrono::milliseconds(100));
        }
        const std::vector<peer::PeerFrame> frames = gameServer().framesWithId(id);
        // A timeout gives an empty body. It cannot equal an expected one, which has at least the
        // user prefix, so the test fails on the comparison instead of reading past the end.
        return frames.size() > before ? frames[before].body : std::vector<uint8_t>{};
    }

    // Built anew for each request, because the callers append their fields to it.
    static WireBytes userPrefix() { return std::move(WireBytes().int32(modeltest::kUserId).text("session-1")); }
};

struct BuilderCase {
    const char* name;
    int id;
    std::function<void()> build;
    std::function<void(WireBytes&)> fields;
};

} // namespace

TEST_F(DeskRequestTest, EveryBuilderQueuesItsRequestWithItsFields)
{
    GameDeskModel* desk = GameDeskModel::getInstance();
    // In the submit case the flag comes first (1 for true), then the number of cards (2), then
    // three bytes for each card.
    const std::vector<BuilderCase> cases = {
        {"ready", 19000, [desk] { desk->addReadyRequest(false); }, [](WireBytes& w) { w.int8(0); }},
        {"submit", 15000, [desk] { desk->addSubmitPokerRequest({Poker(3, 14, 0), Poker(0, 2, 12)}, true); },
         [](WireBytes& w) { w.int8(1).int8(2).int8(3).int8(14).int8(0).int8(0).int8(2).int8(12); }},
        {"chat", 23000, [desk] { desk->addChatMsgRequest("nice hand"); }, [](WireBytes& w) { w.text("nice hand"); }},
        {"friend", 25000, [desk] { desk->addAddFriendRequest(2001); }, [](WireBytes& w) { w.int32(2001); }},
        {"gift", 24000, [desk] { desk->addSendGiftRequest(2002, 5); }, [](WireBytes& w) { w.int32(2002).int32(5); }},
        {"sit down", 18005, [desk] { desk->addSitDownRequest(); }, [](WireBytes&) {}},
        {"stand up", 18003, [desk] { desk->addStandByRequest(); }, [](WireBytes&) {}},
        {"quit", 18000, [] { GameDeskModel::addQuitDeskRequest(); }, [](WireBytes&) {}},
        {"invite", 18011, [desk] { desk->addInviteRequest({2001, 2002}); },
         [](WireBytes& w) { w.int32(kDeskId).int32(2).int32(2001).int32(2002); }},
    };
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the request is built; this count is the index at which its frame will
        // arrive.
        const std::size_t before = gameServer().framesWithId(c.id).size();
        c.build();
        WireBytes expected = userPrefix();
        c.fields(expected);
        EXPECT_EQ(nextBody(c.id, before), expected.bytes());
    }
}

TEST_F(DeskRequestTest, AutoReadyAtZeroSendsOneAutomaticReady)
{
    GameDeskModel* desk = GameDeskModel::getInstance();
    const std::size_t before = gameServer().framesWithId(19000).size();
    desk->startAutoReadyCountdown();
    // 7 * 0.5 s = 3.5 s, one frame more than the three-second countdown needs, so a repeated ready
    // would have a chance to go out.
    frames(7, 0.5f);
    EXPECT_FALSE(desk->getInAutoReadyCountDown());
    EXPECT_FLOAT_EQ(desk->getAutoReadyLeftTime(), 3.0f);

    WireBytes expected = userPrefix();
    expected.int8(1);
    EXPECT_EQ(nextBody(19000, before), expected.bytes());
    // Nothing further follows: a later request is the next frame of that id.
    desk->addReadyRequest(false);
    WireBytes manual = userPrefix();
    manual.int8(0);
    // A second automatic ready would sit at this index and end in 1 instead of 0.
    EXPECT_EQ(nextBody(19000, before + 1), manual.bytes());
}
