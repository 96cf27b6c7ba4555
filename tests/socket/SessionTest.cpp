/*
 * Exercises sessions end to end and the parts beneath them. The fixture's connector opens sessions
 * to a scripted peer on the loopback address; requests pass from write through the session's queue
 * to its writer, and received bytes pass from the reader through the frame cutter and the codec to
 * the response queue that read empties. Later tests drive the frame cutter, the blocking queue and
 * the heartbeat times directly, without a connection. The periods must be set before connect, and
 * tests that would otherwise wait out long pauses step an installed clock.
 */
#include "SocketClient/mina/core/BlockingQueue.h"
#include "SocketClient/mina/core/FrameCutter.h"
#include "SocketClient/mina/core/IOConnector.h"
#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/Thread.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"
#include "SocketClient/mina/core/filter/LoggingFilter.h"
#include "SocketClient/mina/core/filter/ProtocolCodecFilter.h"
#include "peer/ClosedPort.h"
#include "peer/GameServerPeer.h"
#include "peer/WireBytes.h"
#include "socket/RequestEncoder.h"
#include "socket/ResponseDecoder.h"
#include "socket/SocketTestSupport.h"
#include "support/FramePump.h"
#include "support/ProcessStatus.h"
#include "support/SteppedClock.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using mina::IOSession;
using mina::SessionState;
using peer::WireBytes;
using sockettest::TestRequest;
using testsupport::waitUntil;

// The one definition of the static counter of live requests, which the tests read to see that a
// session frees what it was given.
std::atomic<int> sockettest::TestRequest::alive{0};

namespace {

// The first vector comes by value so that a caller can move its own in and have it extended in
// place; the loops that build thousands of frames would otherwise copy everything at each step.
std::vector<uint8_t> concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SessionTest : public testing::Test {
protected:
    SessionTest() {
        connector.setConnectTimeout(2);
        setPeriods(20);
        connector.getFilterChain()->addLast("logging", std::make_unique<mina::LoggingFilter>());
        connector.getFilterChain()->addLast("codec", std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder));
    }

    // Called before connect by the tests that need other timing. A long reader tick leaves the
    // writer to notice events first, a short one makes passes over an empty socket frequent, and
    // sendStall bounds how long a send may make no progress.
    void setPeriods(long long readerTick, long long sendStall = 2000) {
        mina::SessionPeriods periods;
        periods.readerTick = readerTick;
        periods.writerFirstWait = 5;
        periods.writerTick = 10;
        periods.sendStall = sendStall;
        connector.setSessionPeriods(periods);
    }

    std::unique_ptr<IOSession> connect() {
        // Read before connecting: taken afterwards, the count might already include this
        // connection, and the wait would be for one that never comes.
        const int before = peer.connections();
        auto session = connector.connect("127.0.0.1", peer.port());
        EXPECT_NE(session, nullptr);
        // Until the peer has taken this connection, what it sends goes to the previous one.
        EXPECT_TRUE(peer.waitForConnections(before + 1, 2s));
        return session;
    }

    // Owns the message that read returns and frees it after taking its text. A timeout gives
    // "none", so a failed comparison shows that nothing came; a timeout of 0 waits without limit.
    static std::string readText(IOSession& session, long long timeoutMillis = 2000) {
        std::unique_ptr<mina::IResponse> message(session.read(timeoutMillis));
        return message ? message->toString() : "none";
    }

    static bool leavesConnected(IOSession& session, std::chrono::milliseconds timeout = 2s) {
        return waitUntil([&] { return !session.isConnected(); }, timeout);
    }

    // The codec filter holds pointers to the decoder and encoder, so both are declared ahead of
    // the connector and outlive it.
    ResponseDecoder decoder;
    RequestEncoder encoder;
    peer::GameServerPeer peer;
    mina::IOConnector connector;
};

} // namespace

TEST_F(SessionTest, SendsRequestsInOrderAndDeliversReceivedFrames) {
    auto session = connect();
    ASSERT_TRUE(session->isConnected());
    // The session takes over the request and frees it after sending, which is why the test passes
    // a bare new and keeps no pointer.
    session->write(new TestRequest(15000, {1, 2, 3}));
    session->write(new TestRequest(19000, {}));
    ASSERT_TRUE(peer.waitForFrames(2, 2s));
    const auto frames = peer.frames();
    EXPECT_EQ(frames[0].id, 15000);
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(frames[1].id, 19000);
    EXPECT_TRUE(frames[1].body.empty());
    // Polled because the peer can have the frame before the writer has got round to deleting the
    // request.
    EXPECT_TRUE(waitUntil([] { return TestRequest::alive == 0; }, 1s)) << "sent requests are disposed of";

    peer.send(WireBytes::frame(30001, {9, 9}));
    EXPECT_EQ(readText(*session), "DefaultResponse [type30001]");
    EXPECT_EQ(session->read(10), nullptr);

    session->close();
    EXPECT_EQ(session->getState(), SessionState::CLOSED);
    EXPECT_TRUE(peer.waitForClientGone(1s));
}

TEST_F(SessionTest, ARefusedOrUnparsableAddressFailsAtOnceAndUsesUpAnId) {
    const auto start = Clock::now();
    EXPECT_EQ(connector.connect("127.0.0.1", static_cast<unsigned short>(peer::closedLocalPort())), nullptr);
    EXPECT_LT(Clock::now() - start, 500ms) << "a refused connect must not count as connected";
    EXPECT_EQ(connector.connect("localhost", peer.port()), nullptr) << "no name look-up";
    auto session = connect();
    // Ids count from 0 and the two failed attempts used 0 and 1, so the first session that
    // succeeds has 2.
    EXPECT_EQ(session->getId(), 2);
}

TEST_F(SessionTest, AConnectThatNeverCompletesTimesOut) {
    // A listener whose accept queue is full drops further connection requests unanswered.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    // The address was bound with port 0, which lets the kernel choose; this call fetches the port
    // it chose.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because a connect that goes unanswered would otherwise hold up the test
        // itself.
        fillers.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // The first filler's connection, once established, is all the accept queue holds.
    ASSERT_TRUE(waitUntil([&] {
        pollfd writable{fillers.front(), POLLOUT, 0};
        return ::poll(&writable, 1, 0) == 1;
    }, 5s));
    // The connecting thread's way, with a cancel test; its second passes on the stepped clock.
    connector.setConnectTimeout(1);
    testsupport::SteppedClock::install();
    std::atomic<bool> waiting{true};
    // Moves the clock 10 ms for about each millisecond of real time, so a one-second timeout takes
    // some hundred steps. It runs on its own thread because connect blocks this one.
    std::thread stepper([&] {
        while (waiting) {
            testsupport::SteppedClock::instance().step(10ms);
            std::this_thread::sleep_for(1ms);
        }
    });
    const long long start = mina::nowMillis();
    // The cancel test always says no, so only the timeout can end the attempt.
    EXPECT_EQ(connector.connect("127.0.0.1", ntohs(address.sin_port), [] { return false; }), nullptr);
    EXPECT_GE(mina::nowMillis() - start, 1000);
    // Must come before the join, since the stepping loop ends only when it sees this flag.
    waiting = false;
    stepper.join();
    for (int filler : fillers) {
        close(filler);
    }
    close(listener);
}

TEST_F(SessionTest, AFrameSplitAcrossWritesIsDeliveredOnceWhole) {
    auto session = connect();
    // The frame is 14 bytes: 4 of length, 4 of id and 6 of body. Its pieces come 15 ms apart, so
    // the reader meets an incomplete frame and has to keep it until the rest is in.
    const auto frame = WireBytes::frame(30002, {1, 2, 3, 4, 5, 6});
    peer.sendSplit(frame, {1, 4, 5, 7, 9}, 15ms);
    EXPECT_EQ(readText(*session), "DefaultResponse [type30002]");
    peer.send(WireBytes::frame(30003, {}));
    EXPECT_EQ(readText(*session), "DefaultResponse [type30003]") << "the split frame came once";
    EXPECT_TRUE(session->isConnected());
}

TEST_F(SessionTest, TenFramesInOneWriteAreAllDeliveredInOnePass) {
    setPeriods(1000);
    auto session = connect();
    std::vector<uint8_t> frames;
    for (int i = 0; i < 10; ++i) {
        frames = concat(std::move(frames), WireBytes::frame(31000 + i, {static_cast<uint8_t>(i)}));
    }
    peer.send(frames);
    // Once the frames wait in the socket (or a pass under way took them), the reader's pause is
    // stepped over.
    testsupport::SteppedClock::install();
    // The raw descriptor lets the test ask the kernel how many bytes wait unread. All 90 waiting
    // means the reader is pausing; a response already queued means that a pass took them.
    const int socket = session->getSocket()->getRawSocket();
    ASSERT_TRUE(waitUntil([&] {
        int waiting = 0;
        return (ioctl(socket, FIONREAD, &waiting) == 0 && waiting == static_cast<int>(frames.size())) ||
               !session->getResponseQueue()->hasRoom(1);
    }, 5s));
    testsupport::SteppedClock::instance().step(1s);
    EXPECT_EQ(readText(*session, 5000), "DefaultResponse [type31000]");
    for (int i = 1; i < 10; ++i) {
        // Well within the quiet reader's one-second pause: no frame waits for its next pass.
        EXPECT_EQ(readText(*session, 500), "DefaultResponse [type" + std::to_string(31000 + i) + "]");
    }
}

TEST_F(SessionTest, APeerThatClosesAfterAFrameStillGetsItDelivered) {
    auto session = connect();
    peer.send(WireBytes::frame(30005, {7}));
    peer.closeClient();
    // The reader must hand on the frame before it acts on the end of the stream, even when it
    // finds both in one pass.
    EXPECT_EQ(readText(*session), "DefaultResponse [type30005]");
    ASSERT_TRUE(leavesConnected(*session));
    // The peer's leaving only brings the session to CLOSING; CLOSED is reached through close.
    EXPECT_EQ(session->getState(), SessionState::CLOSING);
    const auto start = Clock::now();
    session->close();
    EXPECT_LT(Clock::now() - start, 200ms) << "both threads had already ended";
    EXPECT_EQ(session->getState(), SessionState::CLOSED);
}

TEST_F(SessionTest, AFrameLengthOutsideFourToOneMebibyteClosesTheSession) {
    // The length field counts the 4-byte id and the body, so 4 is the smallest valid value and
    // 1048576 the largest. The list holds values on both sides of that range, among them 3 and
    // 1048577, the nearest ones outside it.
    for (int64_t length : std::vector<int64_t>{0, 3, -1, -4, INT_MIN, 0x7fffffff, (1 << 20) + 1}) {
        SCOPED_TRACE(length);
        auto session = connect();
        peer.send(WireBytes().int32(length).int32(30006).int32(0).bytes());
        EXPECT_TRUE(leavesConnected(*session, 5s));
        // The reader hands on what it has before it leaves: nothing comes later.
        EXPECT_EQ(session->getResponseQueue()->poll(0), nullptr);
    }
    auto session = connect();
    // With the id's 4 bytes this body makes the length field exactly 1048576, the last value
    // allowed.
    peer.send(WireBytes::frame(30007, std::vector<uint8_t>((1 << 20) - 4, 1)));
    EXPECT_EQ(readText(*session, 5000), "DefaultResponse [type30007]") << "the largest frame still passes";
    EXPECT_TRUE(session->isConnected());
}

TEST_F(SessionTest, AFloodNobodyReadsWaitsBehindTheFullQueueAndIsDeliveredWholeInOrder) {
    setPeriods(2); // the reader often finds the socket empty between two of the peer's writes
    auto session = connect();
    constexpr int kFrames = 40000; // 320 KB, three times what the reader holds back
    std::vector<uint8_t> flood;
    for (int i = 0; i < kFrames; ++i) {
        // The ids repeat every 500 frames, so a lost or doubled frame shifts all that follow
        // against the expected id. A loss of exactly 500 would keep the pattern, which the total
        // count then shows.
        flood = concat(std::move(flood), WireBytes::frame(31000 + i % 500));
    }
    // From a thread of its own: once the reader holds back, the rest of the flood waits in the stream.
    std::thread sender([&] { peer.send(flood); });
    // hasRoom(n) holds while fewer than n responses are queued, so its being false for the maximum
    // means that the queue is full.
    ASSERT_TRUE(waitUntil([&] { return !session->getResponseQueue()->hasRoom(IOSession::kMaxQueuedResponses); }, 5s));
    EXPECT_TRUE(session->isConnected()) << "a full queue holds the reader back instead of ending the session";
    int delivered = 0;
    bool ordered = true;
    while (delivered < kFrames) {
        std::unique_ptr<mina::IResponse> message(session->read(2000));
        if (!message) {
            break;
        }
        ordered = ordered && message->toString() == "DefaultResponse [type" + std::to_string(31000 + delivered % 500) + "]";
        ++delivered;
    }
    EXPECT_EQ(delivered, kFrames);
    EXPECT_TRUE(ordered);
    EXPECT_TRUE(session->isConnected());
    // Joined after the draining, because the sender may be unable to finish while the client has
    // stopped taking bytes. The thread uses flood by reference, so it has to end before this scope
    // does.
    sender.join();
}

using testsupport::residentKiB;

TEST_F(SessionTest, AFloodOfTheLargestFramesIsHeldBackByItsBytesAndDeliveredWholeInOrder) {
    setPeriods(2); // the reader often finds the socket empty between two of the peer's writes
    auto session = connect();
    constexpr int kFrames = 48; // 48 MiB: far more than the byte bound, far fewer than the count
    const std::vector<uint8_t> body((1 << 20) - 4, 7);
    // Taken after the body exists and before the first send, so the difference leaves out the
    // test's own copy of the body.
    const long before = residentKiB();
    // One frame at a time from a thread of its own: the peer holds a single frame, the rest of the
    // flood waits in its sender once the client stops taking.
    std::thread sender([&] {
        for (int i = 0; i < kFrames; ++i) {
            peer.send(WireBytes::frame(40000 + i, body));
        }
    });
    ASSERT_TRUE(waitUntil([&] { return !session->hasResponseRoom(); }, 10s));
    const long heldKiB = residentKiB() - before;
    EXPECT_TRUE(session->isConnected()) << "the byte bound holds the reader back instead of ending the session";
    // Room is tested before a frame is added, so the weight can pass the bound by one frame at
    // most: the largest length plus the 4 bytes of the length field itself.
    EXPECT_LE(session->getResponseQueue()->weight(),
              IOSession::kMaxQueuedResponseBytes + mina::FrameCutter::kMaxFrameLength + 4);
    EXPECT_TRUE(session->getResponseQueue()->hasRoom(IOSession::kMaxQueuedResponses)) << "the count is far off";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // These messages keep no body (the chat soak of the game-server suite weighs real ones): what
    // may grow here is what the reader gathers from the socket, which must not follow the flood.
    EXPECT_LT(heldKiB, static_cast<long>(4 * IOSession::kMaxQueuedResponseBytes / 1024));
#else
    (void)heldKiB;
#endif
    int delivered = 0;
    bool ordered = true;
    while (delivered < kFrames) {
        std::unique_ptr<mina::IResponse> message(session->read(5000));
        if (!message) {
            break;
        }
        ordered = ordered && message->toString() == "DefaultResponse [type" + std::to_string(40000 + delivered) + "]";
        // The weight of a message is its size on the wire, so the 4 bytes of length and 4 of id
        // come on top of the body.
        ordered = ordered && message->frameBytes() == body.size() + 8;
        ++delivered;
    }
    EXPECT_EQ(delivered, kFrames);
    EXPECT_TRUE(ordered);
    // What each message added must be taken off again when it is read; a remainder would leave the
    // reader held back for longer than it should be.
    EXPECT_EQ(session->getResponseQueue()->weight(), 0u);
    EXPECT_TRUE(session->isConnected());
    sender.join();
}

TEST_F(SessionTest, ASendToAPeerThatHasGoneClosesTheSessionWithoutASignal) {
    setPeriods(1000); // the reader sleeps: the writer is the one to notice
    auto session = connect();
    // Gives the reader time for its first, empty pass, after which it sleeps for a second.
    std::this_thread::sleep_for(50ms);
    peer.closeClient();
    // Well before the reader's next pass.
    for (int i = 0; i < 50 && session->isConnected(); ++i) {
        // TCP accepts the first send after the peer has closed; only the reset that comes back
        // makes a later one fail, so the write is repeated. Fifty rounds of 10 ms stay well inside
        // the reader's pause. SIGPIPE, unless suppressed, would end the whole test process.
        session->write(new TestRequest(23000, {1}));
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(session->isConnected());
    EXPECT_EQ(session->getState(), SessionState::CLOSING);
    // Destroying the session frees the requests still queued, so the counter can be checked only
    // after this.
    session.reset();
    EXPECT_EQ(TestRequest::alive, 0) << "failed and unsent requests are freed";
}

TEST_F(SessionTest, AFullSendBufferIsWaitedOutWithoutTearingTheFrame) {
    auto session = connect();
    peer.setStalled(true);
    // Eight MiB is more than the socket buffers are expected to take, so the send stops partway
    // and has to resume at the right byte.
    const std::vector<uint8_t> body(8 << 20, 0x5A);
    session->write(new TestRequest(23001, body));
    // Once the socket holds unsent bytes the writer is waiting for room, not done.
    const int socket = session->getSocket()->getRawSocket();
    ASSERT_TRUE(waitUntil([socket] {
        int unsent = 0;
        return ioctl(socket, SIOCOUTQ, &unsent) == 0 && unsent > 0;
    }, 5s));
    EXPECT_TRUE(session->isConnected());
    // Has to come within the 2000 ms of sendStall that the fixture sets, or the session would
    // close instead of resuming.
    peer.setStalled(false);
    ASSERT_TRUE(peer.waitForFrames(1, 5s));
    EXPECT_EQ(peer.frames()[0].body, body);
    // A second frame that arrives with its proper id shows that the stream is still aligned after
    // the interrupted send.
    session->write(new TestRequest(23002, {}));
    ASSERT_TRUE(peer.waitForFrames(2, 2s));
    EXPECT_EQ(peer.frames()[1].id, 23002);
}

TEST_F(SessionTest, ASendStalledPastItsBoundClosesTheSession) {
    setPeriods(20, 200);
    auto session = connect();
    peer.setStalled(true);
    // The peer takes nothing, so this send stops partway and makes no more progress; after 200 ms
    // the session must give up, not wait on.
    session->write(new TestRequest(23003, std::vector<uint8_t>(8 << 20, 1)));
    EXPECT_TRUE(leavesConnected(*session, 3s));
    const auto start = Clock::now();
    session->close();
    // The rest of the request can no longer be sent, and close must not wait for the peer to take
    // it.
    EXPECT_LT(Clock::now() - start, 300ms);
}

// select with its usual fd_set handles descriptors only up to 1023, so a session on a higher one
// shows that its waits do not depend on that limit.
TEST_F(SessionTest, ADescriptorAbove1023Works) {
    std::vector<int> filler;
    // open returns the lowest free descriptor, so holding these open pushes the session's socket
    // above them. The loop also ends when the process may open no more.
    for (int fd = open("/dev/null", O_RDONLY); fd >= 0; fd = open("/dev/null", O_RDONLY)) {
        filler.push_back(fd);
        if (fd >= 1100) {
            break;
        }
    }
    if (filler.empty() || filler.back() < 1024) {
        // Closed before the skip as well, or the tests that follow would run with almost no
        // descriptors left.
        for (int fd : filler) {
            close(fd);
        }
        GTEST_SKIP() << "the descriptor limit is below 1100";
    }
    auto session = connect();
    EXPECT_GE(session->getSocket()->getRawSocket(), 1024);
    session->write(new TestRequest(18003, {4}));
    peer.send(WireBytes::frame(30009));
    EXPECT_EQ(readText(*session), "DefaultResponse [type30009]");
    EXPECT_TRUE(peer.waitForFrames(1, 2s));
    session->close();
    for (int fd : filler) {
        close(fd);
    }
}

TEST_F(SessionTest, ReadWaitsForAMessageOrItsTimeout) {
    auto session = connect();
    auto start = Clock::now();
    EXPECT_EQ(session->read(30), nullptr);
    // Five milliseconds of slack below the 30 asked for allow for rounding in the wait.
    EXPECT_GE(Clock::now() - start, 25ms);
    std::thread later([this] {
        std::this_thread::sleep_for(100ms);
        peer.send(WireBytes::frame(30010));
    });
    // Here 0 means no limit, unlike the queue's own poll(0), which returns at once. The frame sent
    // after 100 ms is what ends the wait.
    EXPECT_EQ(readText(*session, 0), "DefaultResponse [type30010]") << "0 waits without limit";
    later.join();
}

TEST_F(SessionTest, WhatIsLeftInTheQueuesIsFreedWithTheSession) {
    auto session = connect();
    peer.send(concat(WireBytes::frame(30011), WireBytes::frame(30012)));
    // False for 2 once both responses are queued, so the close below finds them there and leaves
    // them unread.
    ASSERT_TRUE(waitUntil([&] { return !session->getResponseQueue()->hasRoom(2); }, 5s));
    session->close();
    // The writer ended with the close, so these three stay queued and the counter holds at 3 until
    // the session is destroyed.
    for (int i = 0; i < 3; ++i) {
        session->write(new TestRequest(23000, {}));
    }
    EXPECT_EQ(TestRequest::alive, 3);
    session.reset();
    EXPECT_EQ(TestRequest::alive, 0);
    // The received messages left behind are checked by the leak checker of the sanitizer build.
}

TEST_F(SessionTest, ACloseEndsTheReadersTickAndTheWritersWaitAtOnce) {
    // Set directly because setPeriods fixes both writer waits at a few milliseconds, too short to
    // show whether close interrupts them.
    mina::SessionPeriods periods;
    periods.readerTick = 5000;
    periods.writerFirstWait = 5000;
    periods.writerTick = 5000;
    connector.setSessionPeriods(periods);
    auto session = connect();
    // The request wakes the writer, which then waits its tick again; the reader found nothing on
    // its first pass and sleeps its tick.
    session->write(new TestRequest(15000, {}));
    ASSERT_TRUE(peer.waitForFrames(1, 2s));
    const auto start = Clock::now();
    session->close();
    // Far below the 5000 ms ticks, so close must wake both threads rather than let their waits run
    // out.
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_EQ(session->getState(), SessionState::CLOSED);
    EXPECT_TRUE(peer.waitForClientGone(1s));
}

TEST_F(SessionTest, DisposeClosesEverySessionNotYetRemoved) {
    auto first = connect();
    auto second = connect();
    // dispose closes the sessions without freeing them: the test still owns both and reads their
    // states afterwards.
    connector.dispose();
    EXPECT_EQ(first->getState(), SessionState::CLOSED);
    EXPECT_EQ(second->getState(), SessionState::CLOSED);
}

namespace {

long threadsOfThisProcess() { return testsupport::processStatus("Threads"); }

// A joined thread can still be counted by the kernel for a moment after the join returns (an
// earlier test's too), so the count is given a little while to come down; a thread left running
// never brings it down.
long threadsOnceDownTo(long expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    long now = threadsOfThisProcess();
    // The count may also fall below the expected value when a thread from an earlier test goes, so
    // anything at or under it ends the wait.
    while (now > expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        now = threadsOfThisProcess();
    }
    return now;
}

std::atomic<int> startsAsked{0};

// Room for exactly one more thread: the reader starts, the writer cannot.
bool roomForOneThread() {
    // The postfix increment compares the old value: the first request sees 0 and is allowed, and
    // each one after it is refused but still counted.
    return startsAsked++ == 0;
}

} // namespace

TEST(SessionStartTest, AWriterThatCannotStartLeavesNoReaderRunning) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing accepts here, yet the connect succeeds, since the kernel completes connections into
    // the backlog. That leaves the refused thread start as the step that fails.
    ASSERT_EQ(listen(listener, 4), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    mina::IOConnector connector;
    const long before = threadsOfThisProcess();
    startsAsked = 0; // a repeated run starts counting again
    mina::Thread::setStartGate(roomForOneThread);
    const bool started = connector.connect("127.0.0.1", ntohs(address.sin_port)) != nullptr;
    // The gate applies to all threads of the process, so it is lifted right after the connect and
    // before any check; left in place, it would refuse the threads of later tests.
    mina::Thread::setStartGate(nullptr);
    EXPECT_FALSE(started);
    EXPECT_EQ(startsAsked, 2) << "the reader started before the writer was refused";
    EXPECT_LE(threadsOnceDownTo(before), before);
    close(listener);
}

TEST(FrameCutterTest, HandsOnWhatTheQueueTakesAndReceivesNoMorePastTheWaitingBound) {
    ResponseDecoder decoder;
    RequestEncoder encoder;
    mina::IOConnector connector;
    connector.getFilterChain()->addLast("codec", std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder));
    // This session is never connected, so the test alone moves frames and each count below is
    // exact.
    IOSession session(0, &connector, 4096);
    mina::FrameCutter cutter(4096);
    const auto frame = WireBytes::frame(30013, {1, 2}); // 10 bytes
    // More than the queue holds, by 10240 frames of 10 bytes. That surplus exceeds what the cutter
    // lets wait before it stops asking for more.
    const size_t whole = IOSession::kMaxQueuedResponses + 10240;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < whole; ++i) {
        bytes = concat(std::move(bytes), frame);
    }
    // Three bytes of one more frame, too few even for its length field, must stay behind through
    // every delivery.
    bytes.insert(bytes.end(), frame.begin(), frame.begin() + 3);
    cutter.append(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    EXPECT_EQ(cutter.receiveRoom(4096), 4096) << "nothing waits yet";

    EXPECT_EQ(cutter.deliverAll(&session), mina::FrameCutter::Result::Waiting);
    // The queue took its maximum, so 10240 frames and the 3 loose bytes remain: 102400 + 3.
    EXPECT_EQ(cutter.pending(), 102403) << "kept, compacted to the front";
    EXPECT_EQ(cutter.receiveRoom(4096), 0);
    for (int i = 0; i < 3; ++i) {
        delete session.read(1);
    }
    EXPECT_EQ(cutter.deliverAll(&session), mina::FrameCutter::Result::Waiting);
    // Three reads made room for three frames, so 102403 - 30 = 102373 bytes wait, and 27 more
    // bring them to the bound of 102400. Before the reads the bytes were already over it and the
    // room was 0.
    EXPECT_EQ(cutter.receiveRoom(4096), 27);
    // Each message is freed at once by the temporary that owns it. The 1 ms timeout matters, since
    // read(0) would never return from an empty queue.
    while (std::unique_ptr<mina::IResponse>(session.read(1))) {
    }
    // Counts what has been read so far: the three single reads and the full queue just emptied.
    size_t delivered = IOSession::kMaxQueuedResponses + 3;
    while (cutter.deliverAll(&session) == mina::FrameCutter::Result::Waiting) {
        while (std::unique_ptr<mina::IResponse>(session.read(1))) {
            ++delivered;
        }
    }
    // The last delivery does not report Waiting, so the loop above ends with its frames still
    // queued; they are counted here.
    while (std::unique_ptr<mina::IResponse>(session.read(1))) {
        ++delivered;
    }
    EXPECT_EQ(delivered, whole);
    EXPECT_EQ(cutter.pending(), 3) << "the part of a frame stays";
    EXPECT_EQ(cutter.receiveRoom(4096), 4096);
}

TEST(FrameCutterTest, FewerThanAWholeFrameNeverStartsDecoding) {
    ResponseDecoder decoder;
    RequestEncoder encoder;
    mina::IOConnector connector;
    connector.getFilterChain()->addLast("codec", std::make_unique<mina::ProtocolCodecFilter>(&decoder, &encoder));
    IOSession session(0, &connector, 4096);
    mina::FrameCutter cutter(4096);
    const auto frame = WireBytes::frame(30014, {1, 2, 3});
    // Appends all but the last of the 11 bytes one by one, so every possible incomplete length of
    // this frame is tried.
    for (size_t i = 0; i + 1 < frame.size(); ++i) {
        cutter.append(reinterpret_cast<const char*>(&frame[i]), 1);
        EXPECT_EQ(cutter.deliverAll(&session), mina::FrameCutter::Result::Incomplete);
        EXPECT_EQ(session.getResponseQueue()->poll(0), nullptr);
    }
    cutter.append(reinterpret_cast<const char*>(&frame.back()), 1);
    // Incomplete describes what is left, not what was delivered: the frame has gone to the queue,
    // and the cutter holds nothing from which to make another.
    EXPECT_EQ(cutter.deliverAll(&session), mina::FrameCutter::Result::Incomplete);
    EXPECT_EQ(cutter.pending(), 0);
    std::unique_ptr<mina::IResponse> message(session.read(1));
    EXPECT_NE(message, nullptr);
}

TEST(BlockingQueueTest, PollTakesAQueuedElementAtOnceAndOtherwiseWaitsItsTimeout) {
    mina::BlockingQueue<int*> queue;
    int value = 1;
    queue.add(&value);
    auto start = Clock::now();
    // With an element present the long timeout must play no part; a poll that slept first would
    // miss the 100 ms check.
    EXPECT_EQ(queue.poll(5000), &value);
    EXPECT_LT(Clock::now() - start, 100ms);
    queue.add(&value);
    EXPECT_EQ(queue.poll(0), &value);
    start = Clock::now();
    EXPECT_EQ(queue.poll(30), nullptr);
    EXPECT_GE(Clock::now() - start, 25ms);
    std::thread producer([&] {
        std::this_thread::sleep_for(30ms);
        queue.add(&value);
    });
    // remove has no timeout, so it can only return once the producer adds the element.
    EXPECT_EQ(queue.remove(), &value);
    producer.join();
}

TEST(BlockingQueueTest, TheInstalledClockEndsTheWaitsOnceItHasMovedPastTheirTimeouts) {
    testsupport::SteppedClock::install();
    mina::BlockingQueue<int*> queue;
    int value = 1;
    queue.add(&value);
    std::atomic<int> ended{0};
    const auto start = Clock::now();
    std::thread polling([&] {
        EXPECT_EQ(queue.poll(0), &value);
        EXPECT_EQ(queue.poll(20000), nullptr);
        ++ended;
    });
    std::thread full([&] {
        // A bound of 0 can never be met, even once the other thread has emptied the queue, so only
        // the timeout can end this wait.
        EXPECT_FALSE(queue.waitForRoom(0, 20000));
        ++ended;
    });
    while (ended < 2 && Clock::now() - start < 10s) {
        // Small repeated steps, because a wait counts from the moment it begins: one jump of
        // twenty seconds could come before a thread had started waiting.
        testsupport::SteppedClock::instance().step(1s);
        std::this_thread::sleep_for(1ms);
    }
    polling.join();
    full.join();
    EXPECT_LT(Clock::now() - start, 10s) << "twenty seconds on the stepped clock, not on the wall clock";
}

TEST(HeartbeatTest, DelayIsMeasuredOnlyOnceAnAnswerFollowsAPing) {
    mina::IOConnector connector;
    IOSession session(0, &connector, 4096);
    EXPECT_EQ(session.getHeartbeatDelay(), -1);
    session.setHeartbeatSendTime(1000);
    EXPECT_EQ(session.getHeartbeatDelay(), -1);
    // The delay is the answer's time less the ping's, 1040 - 1000 = 40, and until both exist it is
    // -1.
    session.setHeartbeatRecvTime(1040);
    EXPECT_EQ(session.getHeartbeatDelay(), 40);
    // The newest ping is now later than the last answer, and a plain difference would give 1040 -
    // 2000 = -960; the session must go on giving 40.
    session.setHeartbeatSendTime(2000);
    EXPECT_EQ(session.getHeartbeatDelay(), 40) << "a ping still unanswered keeps the last delay";
}
