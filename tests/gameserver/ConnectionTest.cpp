#include "SocketClient/mina/core/IOSession.h"
#include "engine/Log.h"
#include "gameserver/GameServerTestSupport.h"
#include "model/ChatRecord.h"
#include "model/ChatRecordModel.h"
#include "model/GameDeskModel.h"
#include "model/PlayerModel.h"
#include "model/UserModel.h"
#include "peer/ClosedPort.h"
#include "peer/GameServerPeer.h"
#include "peer/ServerMessages.h"
#include "peer/WireBytes.h"
#include "socket/ClientChatMsgBroadcast.h"
#include "socket/ClientUserChatMsgRequest.h"
#include "socket/RequestResponseManager.h"
#include "socket/SocketResponseManager.h"
#include "support/FramePump.h"
#include "support/ProcessStatus.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <chrono>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using peer::GameServerPeer;

namespace {

constexpr int kUserId = 1000;

// Every line the engine log received, from any thread.
class LogLines {
public:
    LogLines() {
        engine::Log::setSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogLines() { engine::Log::setSink(nullptr); }
    int count(const std::string& text) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserModel::getInstance()->initUser(kUserId, "session-1");
        // A reader that looks at its socket every 10 ms, not every 100: each handshake waits out a
        // reader tick. No case depends on the tick's length but those that set their own.
        mina::SessionPeriods quick = defaultPeriods();
        quick.readerTick = 10;
        manager->getIOConnector()->setSessionPeriods(quick);
        manager->setConnectTimeout(8000);
        manager->reset();
        ASSERT_TRUE(pumpUntil([&] { return !manager->isConnected() && manager->getSession() == nullptr; }));
        // What the last test's session still reports is in before the log starts afresh.
        ASSERT_TRUE(connectingThreadPassed());
        log.clear();
        calls.clear();
    }

    void TearDown() override {
        manager->reset();
        pumpUntil([&] { return manager->getSession() == nullptr; });
        connectingThreadPassed();
        manager->getIOConnector()->setSessionPeriods(defaultPeriods());
    }

    // The periods the connector had before any case changed them.
    static const mina::SessionPeriods& defaultPeriods() {
        static const mina::SessionPeriods periods =
            RequestResponseManager::getInstance()->getIOConnector()->getSessionPeriods();
        return periods;
    }

    // One frame of the pump's game-server steps.
    static void frame() {
        SocketResponseManager::getInstance()->dealResponsesInGLThread();
        SocketResponseManager::getInstance()->dealErrorInGLThread();
    }

    // A deadline, not a wait: a loaded sanitizer build has taken over 5 s for one handshake.
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20000ms,
                          std::chrono::microseconds pause = 5ms) {
        const bool met = testsupport::pumpUntil(frame, done, timeout, pause);
        frame();
        return met;
    }

    static void pumpFor(std::chrono::milliseconds period) { testsupport::pumpFor(frame, period, 5ms); }

    // Frames until the connecting thread has run a whole pass, and the first half of the next, from
    // now on: whatever it was to do about what happened before (a close, a report, a reconnect of
    // its own) is done. Each wake is taken by the queue wait of one pass.
    bool connectingThreadPassed() {
        for (int wait = 0; wait < 3; ++wait) {
            manager->wakeConnectingThread();
            if (!pumpUntil([&] { return manager->getRequestQueue()->hasRoom(1); })) {
                return false;
            }
        }
        return true;
    }

    int failures() const { return log.count("mina connect error"); }

    // Connects as a user sitting at desk 8 beside player 2100 (a user at no desk leaves the table).
    bool connectAtTheTable(GameServerPeer& server) {
        server.answerPing(1);
        manager->setServer("127.0.0.1", server.port());
        if (!pumpUntil([&] { return manager->isConnected() && !calls.all().empty(); })) {
            return false;
        }
        GameDeskModel::getInstance()->setDeskID(8);
        PlayerModel::getInstance()->clearPlayers();
        PlayerModel::getInstance()->addPlayer(std::make_unique<Player>(kUserId, 0, 500, PLAYER_STATE_SEATED));
        PlayerModel::getInstance()->addPlayer(std::make_unique<Player>(2100, 1, 600, PLAYER_STATE_SEATED));
        PlayerModel::getInstance()->refreshClientSeats();
        return true;
    }

    bool connectTo(GameServerPeer& server) {
        server.answerPing(0);
        manager->setServer("127.0.0.1", server.port());
        return pumpUntil([&] { return manager->isConnected() && calls.contains("pingResponsed(0)"); });
    }

    static std::vector<std::string> chatTexts(const GameServerPeer& server) {
        std::vector<std::string> texts;
        for (const peer::PeerFrame& frame : server.framesWithId(23000)) {
            // Prefix: user id and "session-1" with its zero byte.
            texts.emplace_back(frame.body.begin() + 4 + 10, frame.body.end() - 1);
        }
        return texts;
    }

    RequestResponseManager* manager = RequestResponseManager::getInstance();
    LogLines log;
    gstest::HandlerCalls calls;
};

TEST_F(ConnectionTest, HandshakeGreetsWithAPingAndDeliversItsAnswer) {
    GameServerPeer server;
    ASSERT_TRUE(connectTo(server));
    const std::vector<peer::PeerFrame> frames = server.frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(10000, frames[0].id);
    EXPECT_EQ(kUserId, peer::WireBytes::readInt32(frames[0].body.data()));
    EXPECT_EQ(0, failures());
    EXPECT_GE(manager->getNetworkDelay(), -1);
    EXPECT_NE(0xFFFF, manager->getNetworkDelay());
}

TEST_F(ConnectionTest, RequestsGoOutInTheirQueueOrder) {
    GameServerPeer server;
    ASSERT_TRUE(connectTo(server));
    for (const char* text : {"one", "two", "three", "four"}) {
        manager->addRequest(new ClientUserChatMsgRequest(text));
    }
    ASSERT_TRUE(server.waitForFrames(5, 3000ms));
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three", "four"}), chatTexts(server));
}

TEST_F(ConnectionTest, AWrongFirstFrameOrSilenceIsOneFailureAndDropsTheQueue) {
    GameServerPeer server;
    server.setReply(10000, [](const peer::PeerFrame&) { return peer::ServerMessages::error(2002); });
    manager->setServer("127.0.0.1", server.port());
    manager->addRequest(new ClientUserChatMsgRequest("lost"));
    ASSERT_TRUE(pumpUntil([&] { return failures() == 1; }));
    ASSERT_TRUE(connectingThreadPassed());
    EXPECT_EQ(1, failures());
    EXPECT_FALSE(manager->isConnected());
    EXPECT_TRUE(server.framesWithId(23000).empty());
    EXPECT_TRUE(calls.all().empty()); // the error that came first is discarded

    GameServerPeer silent;
    log.clear();
    manager->setConnectTimeout(300);
    manager->setServer("127.0.0.1", silent.port());
    ASSERT_TRUE(pumpUntil([&] { return failures() == 1; }, 3000ms));
    EXPECT_EQ(1, log.count("reconnect fail 1"));
}

TEST_F(ConnectionTest, ARefusedPortFailsAtOnce) {
    // Well within the 8 s a connect may wait.
    manager->setServer("127.0.0.1", static_cast<unsigned short>(peer::closedLocalPort()));
    ASSERT_TRUE(pumpUntil([&] { return failures() == 1; }, 3000ms));
}

TEST_F(ConnectionTest, ARequestWhileDisconnectedConnectsFirst) {
    GameServerPeer server;
    ASSERT_TRUE(connectTo(server));
    manager->stopKeepAlive();
    server.closeClient();
    ASSERT_TRUE(pumpUntil([&] { return log.count("close session") == 1; }));
    EXPECT_EQ(1, log.count("mina not connect!"));
    EXPECT_EQ(0, failures()); // dropped while the keep-alive is off: silent
    manager->startKeepAlive();
    manager->addRequest(new ClientUserChatMsgRequest("after"));
    ASSERT_TRUE(pumpUntil([&] { return chatTexts(server).size() == 1; }));
    EXPECT_EQ(2, server.connections());
    const std::vector<peer::PeerFrame> frames = server.frames();
    EXPECT_EQ(10000, frames[frames.size() - 2].id);
}

TEST_F(ConnectionTest, ADroppedSessionWithKeepAliveOnIsOneFailure) {
    GameServerPeer server;
    ASSERT_TRUE(connectTo(server));
    server.closeClient();
    ASSERT_TRUE(pumpUntil([&] { return failures() == 1; }));
    ASSERT_TRUE(connectingThreadPassed());
    EXPECT_EQ(1, failures());
    EXPECT_EQ(1, server.connections()); // no reconnect of its own
}

TEST_F(ConnectionTest, ARequestTakenJustAfterTheDropIsNoticedIsDroppedWithTheOneFailure) {
    // A reader this quick notices the end while the connecting thread still waits for its queue.
    mina::SessionPeriods periods = manager->getIOConnector()->getSessionPeriods();
    const mina::SessionPeriods original = periods;
    periods.readerTick = 1;
    manager->getIOConnector()->setSessionPeriods(periods);
    GameServerPeer server;
    const bool connected = connectTo(server);
    manager->getIOConnector()->setSessionPeriods(original);
    ASSERT_TRUE(connected);
    server.closeClient();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !manager->isConnected(); }, 5s, 50us));
    manager->addRequest(new ClientUserChatMsgRequest("late"));
    ASSERT_TRUE(pumpUntil([&] { return failures() == 1; }));
    ASSERT_TRUE(connectingThreadPassed());
    EXPECT_EQ(1, failures());
    EXPECT_EQ(1, server.connections()) << "the drop is reported, not covered by a new session";
    EXPECT_TRUE(server.framesWithId(23000).empty());
}

TEST_F(ConnectionTest, SetServerWhileConnectedMovesWithoutAFailure) {
    GameServerPeer first;
    GameServerPeer second;
    ASSERT_TRUE(connectTo(first));
    calls.clear();
    ASSERT_TRUE(connectTo(second));
    EXPECT_TRUE(first.waitForClientGone(2000ms));
    EXPECT_EQ(0, failures());
    EXPECT_EQ(10000, second.frames()[0].id);
}

TEST_F(ConnectionTest, AfterAServerChangeStalledBetweenItsFlagsADropIsStillOneFailure) {
    GameServerPeer first;
    GameServerPeer second;
    ASSERT_TRUE(connectTo(first));
    // Stalls until a connecting thread woken too early has closed the old session as a failure, or
    // long enough for it to have done so.
    manager->setServerChangeStall([this] {
        testsupport::waitUntil([this] { return log.count("reconnect fail") != 0; }, 500ms, 2ms);
    });
    calls.clear();
    const bool moved = connectTo(second);
    manager->setServerChangeStall(nullptr);
    ASSERT_TRUE(moved);
    EXPECT_EQ(0, failures()) << "the old session closes without a failure report";
    second.closeClient();
    ASSERT_TRUE(pumpUntil([&] { return failures() == 1; }));
}

TEST_F(ConnectionTest, MessagesPilingUpForAStalledMainThreadWaitAndAreAllHandledOnceItRuns) {
    struct Case {
        size_t body;
        unsigned count; // more than both queues hold
    };
    // Frames longer than one receive meet the queues' counts first; frames of the largest length
    // meet their byte bounds long before the counts.
    const Case cases[] = {
        {6000, SocketResponseManager::kMaxQueuedResponses + mina::IOSession::kMaxQueuedResponses + 50},
        {(1 << 20) - 4, 12},
    };
    // Both stay up: the move to the second is a server change, not a dropped session.
    GameServerPeer servers[std::size(cases)];
    for (size_t at = 0; at < std::size(cases); ++at) {
        const Case& c = cases[at];
        GameServerPeer& server = servers[at];
        SCOPED_TRACE(c.body);
        calls.clear();
        ASSERT_TRUE(connectTo(server));
        const std::vector<uint8_t> frame = peer::WireBytes::frame(30000, std::vector<uint8_t>(c.body, 1));
        std::vector<uint8_t> burst;
        for (unsigned i = 0; i < c.count; ++i) {
            burst.insert(burst.end(), frame.begin(), frame.end());
        }
        const int before = log.count("Response Got: DefaultResponse [type30000]");
        std::thread sender([&] { server.send(burst); });
        // No frame runs meanwhile: the main thread's queue fills to its bound, then the session's own.
        testsupport::waitUntil([] { return !SocketResponseManager::getInstance()->hasRoom(); }, 10s, 5ms);
        EXPECT_FALSE(SocketResponseManager::getInstance()->hasRoom());
        EXPECT_LE(SocketResponseManager::getInstance()->queuedBytes(),
                  SocketResponseManager::kMaxQueuedResponseBytes + frame.size());
        EXPECT_TRUE(manager->isConnected());
        ASSERT_TRUE(pumpUntil([&] {
            return log.count("Response Got: DefaultResponse [type30000]") == before + static_cast<int>(c.count);
        }));
        sender.join();
        EXPECT_EQ(0u, SocketResponseManager::getInstance()->queuedBytes());
        EXPECT_TRUE(manager->isConnected());
        EXPECT_EQ(0, log.count("closing"));
        EXPECT_EQ(0, failures());
    }
}

TEST_F(ConnectionTest, PauseAndResumeWhileConnectedReconnectOnce) {
    GameServerPeer server;
    ASSERT_TRUE(connectTo(server));
    manager->onPause();
    EXPECT_TRUE(manager->isOnPause());
    EXPECT_FALSE(manager->isConnected());
    manager->addRequest(new ClientUserChatMsgRequest("background"));
    ASSERT_TRUE(server.waitForClientGone(2000ms));
    pumpFor(300ms);
    manager->onResume();
    ASSERT_TRUE(pumpUntil([&] { return manager->isConnected() && server.framesWithId(10000).size() == 2; }));
    // The one write queue puts anything still held ahead of this line.
    manager->addRequest(new ClientUserChatMsgRequest("after"));
    ASSERT_TRUE(pumpUntil([&] { return !chatTexts(server).empty(); }));
    EXPECT_EQ(2, server.connections());
    EXPECT_EQ(std::vector<std::string>{"after"}, chatTexts(server));
    EXPECT_EQ(0, failures());
}

TEST_F(ConnectionTest, PauseWhileDisconnectedKeepsTheQueueUntilResumeDropsIt) {
    GameServerPeer server;
    server.answerPing(0);
    manager->onPause();
    manager->setServer("127.0.0.1", server.port());
    manager->addRequest(new ClientUserChatMsgRequest("held"));
    pumpFor(400ms);
    EXPECT_EQ(0, server.connections());
    manager->onResume();
    manager->addRequest(new ClientUserChatMsgRequest("after"));
    ASSERT_TRUE(pumpUntil([&] { return !chatTexts(server).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"after"}, chatTexts(server));
    EXPECT_EQ(0, failures());
}

TEST_F(ConnectionTest, ResetClosesSilentlyAndDropsWhatTheOldSessionQueued) {
    GameServerPeer server;
    ASSERT_TRUE(connectTo(server));
    calls.clear();
    // Queued for the main thread, not yet pumped, when the reset comes.
    server.send(peer::ServerMessages::error(3005));
    testsupport::waitUntil([&] { return log.count("Response Got: ServerErrorResponse") != 0; }, 2000ms, 2ms);
    ASSERT_EQ(1, log.count("Response Got: ServerErrorResponse"));
    manager->reset();
    ASSERT_TRUE(pumpUntil([&] { return log.count("of a closed session dropped") == 1; }));
    EXPECT_TRUE(calls.all().empty());
    EXPECT_EQ(0, manager->getPort());
    EXPECT_FALSE(manager->needKeepAlive());
    EXPECT_TRUE(server.waitForClientGone(2000ms));
    ASSERT_TRUE(connectingThreadPassed());
    EXPECT_EQ(0, failures());
    EXPECT_EQ(0xFFFF, manager->getNetworkDelay());
}

TEST_F(ConnectionTest, ASessionAResetOrPauseClosesNeverReadsConnectedAgain) {
    // The close is the connecting thread's: read as connected between its look at the wish and the
    // close, the old session passes a wait for the next connect, which then goes nowhere.
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "pause" : "reset");
        for (int round = 0; round < 3; ++round) {
            GameServerPeer server;
            ASSERT_TRUE(connectTo(server));
            pause ? manager->onPause() : manager->reset();
            // Read without a pause: the window is short.
            int connectedReads = 0;
            const auto deadline = Clock::now() + 10s;
            while (manager->getSession() != nullptr && Clock::now() < deadline) {
                connectedReads += manager->isConnected() ? 1 : 0;
            }
            EXPECT_EQ(nullptr, manager->getSession());
            EXPECT_EQ(0, connectedReads) << "round " << round;
            if (pause) {
                manager->onResume();
                manager->reset();
            }
            ASSERT_TRUE(connectingThreadPassed());
        }
    }
}

TEST_F(ConnectionTest, PauseOrResetDuringAWithheldHandshakeDoesNotWaitForIt) {
    // A call that waited for the handshake to give up would hang the suite for ten minutes.
    manager->setConnectTimeout(600000);
    GameServerPeer server; // never answers the ping
    manager->setServer("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitForFrames(1, 3000ms));
    manager->onPause();
    // The attempt gives up at once and reports nothing.
    EXPECT_TRUE(server.waitForClientGone(1000ms));
    // Paused, the thread leaves its queue alone: the attempt's pass is seen to its end after the resume.
    manager->onResume();
    ASSERT_TRUE(connectingThreadPassed());
    EXPECT_EQ(0, failures());

    manager->setServer("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitForFrames(2, 3000ms));
    manager->reset();
    EXPECT_TRUE(server.waitForClientGone(1000ms));
}

TEST_F(ConnectionTest, AJoinAfterAResetDuringAStalledHandshakeAndAResetOfAGoodOneConnects) {
    GameServerPeer stalled; // never answers the ping
    manager->setServer("127.0.0.1", stalled.port());
    ASSERT_TRUE(stalled.waitForFrames(1, 3000ms));
    manager->reset();
    ASSERT_TRUE(stalled.waitForClientGone(2000ms));

    GameServerPeer second;
    ASSERT_TRUE(connectTo(second));
    manager->reset();
    ASSERT_TRUE(second.waitForClientGone(2000ms));

    GameServerPeer third;
    calls.clear();
    ASSERT_TRUE(connectTo(third));
    EXPECT_EQ(0, failures());
}

TEST_F(ConnectionTest, ANewServerRightAfterAResetDuringAStalledHandshakeConnects) {
    GameServerPeer stalled;
    manager->setServer("127.0.0.1", stalled.port());
    ASSERT_TRUE(stalled.waitForFrames(1, 3000ms));
    GameServerPeer next;
    next.answerPing(0);
    manager->reset();
    manager->setServer("127.0.0.1", next.port());
    ASSERT_TRUE(pumpUntil([&] { return manager->isConnected(); }));
    EXPECT_TRUE(stalled.waitForClientGone(2000ms));
    EXPECT_EQ(0, failures());
}

TEST_F(ConnectionTest, AHeartbeatAnswerIsTakenByTheKeepAliveAndOtherSyncTypesPass) {
    GameServerPeer server;
    ASSERT_TRUE(connectTo(server));
    server.send(peer::ServerMessages::syncAnswer(3));
    ASSERT_TRUE(pumpUntil([&] { return log.count("Response Got: UserSyncResponse") == 1; }, 2000ms));
}

TEST_F(ConnectionTest, AHandArrivesThroughThePeerInTheOrderSent) {
    GameDeskModel::getInstance()->clearAllDeskData();
    ChatRecordModel::getInstance()->clearData();
    GameServerPeer server;
    ASSERT_TRUE(connectTo(server));
    calls.clear();
    using peer::ServerMessages;
    const std::vector<ServerMessages::Seated> seated = {{kUserId, 0, 500}, {2100, 1, 600}};
    std::vector<uint8_t> script = ServerMessages::idleSnapshot(8, 11, 100, seated, {});
    for (const std::vector<uint8_t>& frame :
         {ServerMessages::deskStart(1, 100, 0, 0, seated),
          ServerMessages::rawCards(0, kUserId, 1, {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {0, 14}}),
          ServerMessages::chat(1, 2100, "gl")}) {
        script.insert(script.end(), frame.begin(), frame.end());
    }
    server.send(script); // one write: the reader still hands them on one at a time, in order
    ASSERT_TRUE(pumpUntil([&] { return ChatRecordModel::getInstance()->getChatRecords().size() == 1; }));
    EXPECT_EQ((std::vector<std::string>{"snapshotResponsed()", "gameStart()", "rawCards(1000)"}), calls.all());
    const Player* user = PlayerModel::getInstance()->getUser();
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(5u, user->getPokerDealt().size());
    EXPECT_EQ(1, GameDeskModel::getInstance()->getHand());
    GameDeskModel::getInstance()->clearAllDeskData();
}

void leaveTheTable() {
    GameDeskModel::getInstance()->clearAllDeskData();
    PlayerModel::getInstance()->clearPlayers();
    ChatRecordModel::getInstance()->clearData();
}

std::vector<std::string> chatRecordTexts() {
    std::vector<std::string> texts;
    for (const ChatRecord* record : ChatRecordModel::getInstance()->getChatRecords()) {
        texts.push_back(record->getChatMsg());
    }
    return texts;
}

TEST_F(ConnectionTest, ABurstOf3500ChatLinesInOneWriteKeepsTheSessionAndRecordsEveryLineInOrderFrameByFrame) {
    ChatRecordModel::getInstance()->clearData();
    GameServerPeer server;
    ASSERT_TRUE(connectAtTheTable(server));
    constexpr int kLines = 3500;
    std::vector<uint8_t> burst;
    std::vector<std::string> sent;
    for (int i = 0; i < kLines; ++i) {
        char text[21];
        std::snprintf(text, sizeof text, "line %015d", i); // 20 bytes
        sent.emplace_back(text);
        const std::vector<uint8_t> line = peer::ServerMessages::chat(1, 2100, text);
        burst.insert(burst.end(), line.begin(), line.end());
    }
    ASSERT_GT(burst.size(), 102400u) << "more than the reader may hold back";
    // Every look at the clock costs a tenth of the budget: a main thread far slower than the reader.
    auto now = Clock::time_point();
    SocketResponseManager::getInstance()->setClock([&] { return now += SocketResponseManager::kFrameBudget / 10; });
    server.send(burst);
    size_t recorded = 0;
    size_t mostInAFrame = 0;
    const bool all = pumpUntil([&] {
        const size_t before = recorded;
        recorded = ChatRecordModel::getInstance()->getChatRecords().size();
        mostInAFrame = std::max(mostInAFrame, recorded - before);
        return recorded == static_cast<size_t>(kLines) || !manager->isConnected();
    }, 30s, 200us);
    SocketResponseManager::getInstance()->setClock(nullptr);
    EXPECT_TRUE(all);
    EXPECT_TRUE(manager->isConnected());
    EXPECT_LE(mostInAFrame, 10u) << "no frame goes past its budget";
    EXPECT_EQ(sent, chatRecordTexts());
    EXPECT_EQ(0, failures());
    leaveTheTable();
}

TEST_F(ConnectionTest, TenChatLinesInOneWriteAreAllRecordedBeforeTheReadersNextPass) {
    ChatRecordModel::getInstance()->clearData();
    mina::SessionPeriods periods = manager->getIOConnector()->getSessionPeriods();
    const mina::SessionPeriods original = periods;
    periods.readerTick = 1000; // a frame left behind would wait a second for the reader's next pass
    manager->getIOConnector()->setSessionPeriods(periods);
    GameServerPeer server;
    const bool connected = connectAtTheTable(server);
    manager->getIOConnector()->setSessionPeriods(original);
    ASSERT_TRUE(connected);
    std::vector<uint8_t> burst;
    for (int i = 0; i < 10; ++i) {
        const std::vector<uint8_t> line = peer::ServerMessages::chat(1, 2100, "deal " + std::to_string(i));
        burst.insert(burst.end(), line.begin(), line.end());
    }
    server.send(burst);
    ASSERT_TRUE(pumpUntil([] { return !ChatRecordModel::getInstance()->getChatRecords().empty(); }));
    int more = 0;
    while (ChatRecordModel::getInstance()->getChatRecords().size() < 10 && more < 400) {
        frame();
        ++more;
        std::this_thread::sleep_for(5ms);
    }
    // A line left for the reader's next pass would take a second, some 200 frames. Fewer than that,
    // not exactly none: the response thread may still be handing lines over while the first frame
    // runs, at whatever pace a loaded or instrumented build gives it. (One frame handles whatever
    // is queued: PumpTest.)
    EXPECT_LT(more, 100);
    EXPECT_EQ(10u, ChatRecordModel::getInstance()->getChatRecords().size());
    leaveTheTable();
}

using testsupport::residentKiB;

TEST_F(ConnectionTest, AGibibyteOfMebibyteChatLinesKeepsTheClientSmallAndTheSessionUp) {
    GameDeskModel::getInstance()->clearAllDeskData();
    ChatRecordModel::getInstance()->clearData();
    GameServerPeer server;
    server.answerPing(1); // the user sits at the table
    manager->setServer("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return manager->isConnected() && !calls.all().empty(); }));
    GameDeskModel::getInstance()->setDeskID(8);
    PlayerModel::getInstance()->clearPlayers();
    PlayerModel::getInstance()->addPlayer(std::make_unique<Player>(kUserId, 0, 500, PLAYER_STATE_SEATED));
    PlayerModel::getInstance()->addPlayer(std::make_unique<Player>(2100, 1, 600, PLAYER_STATE_SEATED));
    PlayerModel::getInstance()->refreshClientSeats();

    const std::vector<uint8_t> line = peer::ServerMessages::chat(1, 2100, std::string((1 << 20) - 64, 'x'));
    // The relay runs ahead of the main thread, but not without end: unpaced, it would only test
    // whether the table screen's chat step outruns loopback. The queues hold a few of these lines by
    // their byte bounds; the rest of the lead waits in the socket, outside the client.
    constexpr int kLinesAhead = 32;
    static_assert(kLinesAhead < static_cast<int>(mina::IOSession::kMaxQueuedResponses), "within the queue bounds");
    // A volume, not a span of time, so that a slow machine proves as much as a fast one: a client
    // keeping 32 KiB of each line would pass the bound. Instrumented builds measure no memory (below)
    // and move each line some fifty times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr int kLines = 64; // twice the lead, so that the relay is held back
#else
    constexpr int kLines = 1024;
#endif
    std::atomic<bool> relaying{true};
    std::atomic<int> sent{0};
    std::atomic<int> shown{0};
    // What the suite's earlier cases left resident is not this client's doing.
    [[maybe_unused]] const long startKiB = residentKiB();
    std::thread relay([&] {
        while (relaying && sent < kLines) {
            if (sent - shown >= kLinesAhead) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            server.send(line);
            ++sent;
        }
    });
    long peakKiB = 0;
    size_t mostQueued = 0;
    testsupport::pumpUntil(
        [&] {
            mostQueued = std::max(mostQueued, SocketResponseManager::getInstance()->queuedBytes());
            frame();
            shown = static_cast<int>(ChatRecordModel::getInstance()->getChatRecords().size());
            peakKiB = std::max(peakKiB, residentKiB());
        },
        [&] { return shown == kLines || !manager->isConnected(); }, 120s, 100us);
    EXPECT_TRUE(manager->isConnected());
    EXPECT_EQ(kLines, shown);
    relaying = false;
    server.closeClient();
    relay.join();
    pumpUntil([&] { return manager->getSession() == nullptr; });
    const auto records = ChatRecordModel::getInstance()->getChatRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(ClientChatMsgBroadcast::kMaxChatBytes, records.back()->getChatMsg().size());
    EXPECT_EQ(0, log.count(std::string(64, 'x'))) << "no log line carries the text";
    EXPECT_LE(mostQueued, SocketResponseManager::kMaxQueuedResponseBytes + line.size());
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Sanitizers hold freed memory back on purpose: only a plain build measures the client. Its two
    // queues hold some 10 MiB of these lines at most, the reader one more; the lead of 32 lines, kept
    // by a client, would pass the bound.
    EXPECT_LT(peakKiB - startKiB, 32 * 1024);
#endif
    GameDeskModel::getInstance()->clearAllDeskData();
    PlayerModel::getInstance()->clearPlayers();
    ChatRecordModel::getInstance()->clearData();
}

} // namespace
