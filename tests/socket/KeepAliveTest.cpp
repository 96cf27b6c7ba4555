/*
 * Tests the keep-alive filter in two settings. The unit tests call it directly on a session that
 * is never connected and move a plain number as its clock, so each millisecond of the silence
 * limit can be checked. The session tests put the filter in a connector's chain, talk to a
 * scripted peer and step an installed clock. Both use the same two hooks: makePing supplies the
 * request to send and isAnswer decides which received message ends the wait. The hooks share two
 * atomics with the test bodies, and the fixtures set them before use.
 */
#include "SocketClient/mina/core/IOBuffer.h"
#include "SocketClient/mina/core/IOConnector.h"
#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IRequest.h"
#include "SocketClient/mina/core/MinaTime.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"
#include "SocketClient/mina/core/filter/KeepAliveFilter.h"
#include "SocketClient/mina/core/filter/LoggingFilter.h"
#include "SocketClient/mina/core/filter/NextFilter.h"
#include "SocketClient/mina/core/filter/ProtocolCodecFilter.h"
#include "peer/GameServerPeer.h"
#include "peer/WireBytes.h"
#include "socket/RequestEncoder.h"
#include "socket/ResponseDecoder.h"
#include "socket/UserSyncRequest.h"
#include "socket/UserSyncResponse.h"
#include "support/FramePump.h"
#include "support/SteppedClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using mina::IOSession;
using mina::SessionState;
using peer::GameServerPeer;
using peer::WireBytes;

namespace {

// The silence test ends with this false, so both fixture constructors set it to true again.
std::atomic<bool> pingsOn{true};
std::atomic<size_t> answersTaken{0};

// Null means there is no ping to send; the filter must go on timing the silence all the same.
mina::IRequest* makePing(IOSession*) {
    return pingsOn ? new UserSyncRequest() : nullptr;
}

bool isAnswer(IOSession*, void* message) {
    // The void pointer becomes an IResponse first because dynamic_cast needs a polymorphic type to
    // start from. A response of another class gives null and so is no answer.
    auto* sync = dynamic_cast<UserSyncResponse*>(static_cast<mina::IResponse*>(message));
    const bool answer = sync != nullptr && sync->getType() == 2;
    // The connected test waits on this count, so that it steps the clock only after the client has
    // taken the answer, not merely after the peer has seen the ping.
    answersTaken += answer ? 1 : 0;
    return answer;
}

// Builds the response by letting it read a one-byte body, as the type is set by decoding. Type 2
// is an answer to isAnswer; type 1 is not.
std::unique_ptr<UserSyncResponse> syncOfType(int type) {
    auto buffer = std::make_unique<mina::IOBuffer>(16);
    buffer->setAutoExpansion(true);
    buffer->put(static_cast<signed char>(type));
    auto sync = std::make_unique<UserSyncResponse>();
    sync->read(1, buffer.get());
    return sync;
}

// Records what a filter passes on.
class RecordingNext final : public mina::NextFilter {
public:
    void beforeAdd(IOSession*) override { ++beforeAdds; }
    void sendMessage(IOSession*, void*) override {}
    void receiveMessage(IOSession*, void* message) override {
        // Takes ownership, so a message passed on is freed by the recorder; a null here means that
        // the filter kept the message to itself.
        received.reset(static_cast<mina::IResponse*>(message));
    }
    void idleSession(IOSession*) override { ++idles; }

    int beforeAdds = 0;
    int idles = 0;
    std::unique_ptr<mina::IResponse> received;
};

class KeepAliveUnitTest : public testing::Test {
protected:
    // An interval of 50 and a limit of 30. The clock hook captures this and reads now at each
    // call, so a test passes time by changing the member.
    KeepAliveUnitTest() : filter(50, 30, isAnswer, makePing, [this] { return now; }), session(0, &connector, 4096) {
        pingsOn = true;
        filter.beforeAdd(&next, &session);
    }

    // The requests stay in the queue because this session is never connected, so a test can count
    // them. Counting also empties the queue, and the next call starts from zero; poll(0) gives
    // null once nothing is left.
    int queuedPings() {
        int count = 0;
        while (std::unique_ptr<mina::IRequest> ping{session.getRequestQueue()->poll(0)}) {
            ++count;
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse: now and connector stand before the
    // filter and the session that refer to them, and must stay there.
    long long now = 1000000;
    mina::IOConnector connector;
    mina::KeepAliveFilter filter;
    RecordingNext next;
    IOSession session;
};

} // namespace

TEST_F(KeepAliveUnitTest, BeforeAddGivesTheSessionItsPeriods) {
    EXPECT_EQ(session.getIdleInterval(), 50);
    EXPECT_EQ(session.getIdleTimeout(), 30);
    EXPECT_EQ(next.beforeAdds, 1);
}

TEST_F(KeepAliveUnitTest, AnAnswerWithinTheLimitEndsTheWaitAndIsNotPassedOn) {
    filter.idleSession(&next, &session);
    EXPECT_EQ(next.idles, 0) << "idle events end at the keep-alive filter";
    EXPECT_EQ(queuedPings(), 1);
    now += 3;
    filter.receiveMessage(&next, &session, syncOfType(2).release());
    EXPECT_EQ(next.received, nullptr);
    EXPECT_EQ(session.getHeartbeatDelay(), 3);
    EXPECT_EQ(session.getState(), SessionState::NEW);
    // With no wait running, the next answer is dropped and changes nothing.
    filter.receiveMessage(&next, &session, syncOfType(2).release());
    EXPECT_EQ(next.received, nullptr);
    // Measured from the first idle event this would be 43 ms, past the limit of 30, so a wait that
    // had not been ended would close the session here.
    now += 40;
    filter.idleSession(&next, &session);
    EXPECT_EQ(session.getState(), SessionState::NEW) << "the answer ended the earlier wait";
}

TEST_F(KeepAliveUnitTest, OtherMessagesPassUnchanged) {
    auto other = syncOfType(1);
    // The bare pointer is kept for comparing identity: the filter must hand on the same object.
    UserSyncResponse* sent = other.get();
    filter.receiveMessage(&next, &session, other.release());
    EXPECT_EQ(next.received.get(), sent);
}

TEST_F(KeepAliveUnitTest, ALateAnswerClosesTheSession) {
    filter.idleSession(&next, &session);
    now += 31;
    filter.receiveMessage(&next, &session, syncOfType(2).release());
    EXPECT_EQ(session.getState(), SessionState::CLOSING);
}

TEST_F(KeepAliveUnitTest, SilencePastTheLimitClosesTheSessionEvenWithoutPings) {
    for (bool pings : {true, false}) {
        SCOPED_TRACE(pings);
        pingsOn = pings;
        // The first round leaves the session closing, so the second makes it connected and adds
        // the filter anew before its own wait begins.
        session.setState(SessionState::CONNECTED);
        filter.beforeAdd(&next, &session);
        filter.idleSession(&next, &session);
        now += 10;
        filter.idleSession(&next, &session);
        // The idle events fall at 0, 10, 30 and 31 ms. Exactly 30 is still within the limit and 31
        // is past it; a wait restarted by each event would have run only 1 ms.
        now += 20;
        filter.idleSession(&next, &session);
        EXPECT_EQ(session.getState(), SessionState::CONNECTED) << "the wait runs from the first idle event";
        now += 1;
        filter.idleSession(&next, &session);
        EXPECT_EQ(session.getState(), SessionState::CLOSING);
        // Each of the four idle events queues a ping, including the one that closes the session.
        EXPECT_EQ(queuedPings(), pings ? 4 : 0);
    }
}

TEST_F(KeepAliveUnitTest, AClockSetBackDoesNotStretchTheSilenceLimit) {
    session.setState(SessionState::CONNECTED);
    filter.idleSession(&next, &session);
    now += 10;
    filter.idleSession(&next, &session);
    now -= 3600 * 1000; // an hour back
    // The backward jump adds nothing to the wait and takes nothing off: 10 ms before it and 20
    // after make 30, and one more closes the session. A plain difference from the start would stay
    // negative for an hour.
    filter.idleSession(&next, &session);
    now += 20;
    filter.idleSession(&next, &session);
    EXPECT_EQ(session.getState(), SessionState::CONNECTED) << "30 ms of the wait have passed";
    now += 1;
    filter.idleSession(&next, &session);
    EXPECT_EQ(session.getState(), SessionState::CLOSING);
}

namespace {

class KeepAliveSessionTest : public testing::Test {
protected:
    // Long enough that no stall of a loaded machine between two steps reaches the silence limit;
    // the clock is stepped through them.
    static constexpr int kInterval = 200;
    // Five intervals fit into one limit, so unanswered pings go out several times before the
    // session gives up.
    static constexpr int kTimeout = 1000;

    KeepAliveSessionTest() {
        testsupport::SteppedClock::install();
        pingsOn = true;
        // Cleared before connect starts a session; a count left by an earlier test would satisfy
        // the wait for answers too early.
        answersTaken = 0;
        mina::SessionPeriods periods;
        // Short ticks: between two steps each answer waits for a pass of the reader on real time.
        periods.readerTick = 2;
        periods.writerFirstWait = 2;
        periods.writerTick = 2;
        connector.setSessionPeriods(periods);
        auto* chain = connector.getFilterChain();
        chain->addLast("logging", std::make_unique<mina::LoggingFilter>());
        chain->addLast("keepAlive", std::make_unique<mina::KeepAliveFilter>(kInterval, kTimeout, isAnswer, makePing));
        chain->addLast("codec", std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder));
    }

    void answerPings() {
        // The body is the single byte 2, which the decoded response reports as its type and
        // isAnswer accepts.
        peer.setReply(11000, [](const peer::PeerFrame&) { return WireBytes::frame(11001, WireBytes().int8(2).bytes()); });
    }

    // The codec filter in the connector's chain keeps pointers to both, so they are declared
    // before the connector and destroyed after it.
    ResponseDecoder decoder;
    RequestEncoder encoder;
    peer::GameServerPeer peer;
    mina::IOConnector connector;
};

} // namespace

TEST_F(KeepAliveSessionTest, AnsweredPingsAtTheIntervalKeepTheSession) {
    answerPings();
    auto session = connector.connect("127.0.0.1", peer.port());
    ASSERT_NE(session, nullptr);
    // The clock moves on an interval once the last ping is in and its answer taken: three silence
    // limits pass on the session's clock, and its threads get all the time they need between steps.
    const auto start = GameServerPeer::now();
    for (size_t ping = 1; GameServerPeer::now() - start < std::chrono::milliseconds(3 * kTimeout); ++ping) {
        // Each round waits for as many frames and answers as it has numbered, so a step never
        // overtakes a ping still on its way. Steps of 200 ms cover the 3000 ms in at most fifteen
        // rounds.
        ASSERT_TRUE(peer.waitForFrames(ping, 5s));
        ASSERT_TRUE(testsupport::waitUntil([&] { return answersTaken >= ping; }, 5s));
        testsupport::SteppedClock::instance().step(std::chrono::milliseconds(kInterval));
    }
    EXPECT_TRUE(session->isConnected());
    const auto pings = peer.framesWithId(11000);
    ASSERT_GE(pings.size(), 8u);
    for (size_t i = 1; i < pings.size(); ++i) {
        EXPECT_GE(pings[i].at - pings[i - 1].at, std::chrono::milliseconds(kInterval - 15));
    }
    EXPECT_EQ(pings[0].body, (std::vector<uint8_t>{1}));
    // The delay is measured when asked while the latest ping has its answer.
    testsupport::waitUntil([&] { return session->getHeartbeatDelay() >= 0; }, 2s);
    EXPECT_GE(session->getHeartbeatDelay(), 0);
    EXPECT_EQ(session->read(1), nullptr) << "answers never reach the received messages";
}

// The peer gets no reply rule here, so pings arrive but nothing comes back.
TEST_F(KeepAliveSessionTest, UnansweredPingsCloseTheSessionAfterTheSilenceLimit) {
    auto session = connector.connect("127.0.0.1", peer.port());
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(peer.waitForFrames(1, 5s));
    const auto firstPing = peer.frames()[0].at;
    // One interval at a time, each once its ping is out, until the session gives up or twice the
    // silence limit has passed.
    for (size_t ping = 2; session->isConnected() && ping <= 2 * kTimeout / kInterval; ++ping) {
        testsupport::SteppedClock::instance().step(std::chrono::milliseconds(kInterval));
        // The step that passes the limit may bring no further frame, so the end of the session
        // also ends this wait.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !session->isConnected() || peer.frames().size() >= ping; }, 5s));
    }
    const auto silence = GameServerPeer::now() - firstPing;
    EXPECT_EQ(session->getState(), SessionState::CLOSING);
    // The first ping is timed at the peer, a little after the client began its wait, so the
    // measured silence may fall slightly short of the limit.
    EXPECT_GE(silence, std::chrono::milliseconds(kTimeout - 10));
}
