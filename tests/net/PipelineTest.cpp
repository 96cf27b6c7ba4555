/*
 * Follows a command from the queue to its observer: numbering, batching, the body on the wire,
 * transfer faults, reset and logging. addCommand queues a command, sendCommandsAsync hands a batch
 * to the worker, and a later frame brings the reply back to the observer. Tests call the send step
 * by hand where the exact number of batches matters and use pumpUntil elsewhere. The peer's Stall
 * mode holds a reply back, so that batches can pile up or a reset can overtake a request under
 * way.
 */
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "model/FlagModel.h"
#include "model/LoginModel.h"
#include "model/UserModel.h"
#include "net/BlockingQueue.h"
#include "net/GeneralRequestTask.h"
#include "net/NetTestSupport.h"
#include "net/RequestController.h"

using namespace nettest;

namespace {

// Made before any test runs: the first command of the process.
const std::string firstCommandId = Command(nullptr, "User", "getFlag", Json::array()).getCommandID();

// Counts the commands in each received request, in order of arrival. It fits command batches only,
// since the args of a login request have no commands member.
std::vector<std::size_t> batchSizes()
{
    std::vector<std::size_t> sizes;
    for (const auto& request : webPeer().received()) {
        sizes.push_back(request.json["args"]["commands"].size());
    }
    return sizes;
}

} // namespace

TEST(BlockingQueueTest, HandsValuesAcrossThreadsInOrderAndPeekKeepsThem)
{
    BlockingQueue<int> queue;
    int front = -1;
    EXPECT_FALSE(queue.tryFront(front));
    std::thread producer([&queue] {
        for (int i = 0; i < 1000; ++i) {
            queue.push(i);
        }
    });
    for (int i = 0; i < 1000; ++i) {
        // The producer may not have pushed anything yet, so pop has to wait for a value rather
        // than fail on an empty queue.
        ASSERT_EQ(queue.pop(), i);
    }
    producer.join();
    // The thousand values are gone by now, so 7 is the only one left. A size of 1 after tryFront
    // shows that looking at the front does not remove it.
    queue.push(7);
    ASSERT_TRUE(queue.tryFront(front));
    EXPECT_EQ(front, 7);
    EXPECT_EQ(queue.size(), 1u);
}

TEST(CommandTest, IdsComeFromOneCounterStartingAtOneAndNeverRepeatAcrossThreads)
{
    // That command is built during static initialisation. The check holds only as long as no other
    // static object in the program makes a Command earlier.
    EXPECT_EQ(firstCommandId, "1");
    std::vector<std::vector<std::string>> ids(4);
    std::vector<std::thread> threads;
    for (auto& mine : ids) {
        // Each thread appends to its own vector and the outer one is not resized while they run,
        // so no lock is needed.
        threads.emplace_back([&mine] {
            for (int i = 0; i < 500; ++i) {
                mine.push_back(Command(nullptr, "User", "getFlag", Json::array()).getCommandID());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<std::string> unique;
    for (const auto& mine : ids) {
        unique.insert(mine.begin(), mine.end());
    }
    // Four threads make 500 ids each; a single repeat would leave the set smaller than 2000.
    EXPECT_EQ(unique.size(), 2000u);
}

class PipelineTest : public NetTest {};

TEST_F(PipelineTest, BatchesFiftyPerFrameAndHoldsCommandsWhileTwoTasksWait)
{
    RecordingObserver observer("obs");
    RequestController* controller = RequestController::getInstance();
    // The held reply keeps the worker busy, so later batches have to wait behind it.
    webPeer().setMode(peer::WebServicePeer::Mode::Stall);
    for (int i = 0; i < 120; ++i) {
        controller->addCommand(&observer, "User", "loadUserCoin", Json::object());
    }
    controller->sendCommandsAsync();
    // Without this wait the first batch might still be waiting itself when the next ones are
    // added, and the limit of two would be reached one batch early.
    ASSERT_TRUE(webPeer().waitForRequests(1, 5000)); // the worker holds the first batch
    controller->sendCommandsAsync();                  // waits: 1
    controller->sendCommandsAsync();                  // waits: 2
    // Makes the limit visible: had the next send let this command go, it would travel with the
    // released batches instead of waiting in the queue.
    controller->addCommand(&observer, "User", "getFlag", Json::array());
    controller->sendCommandsAsync(); // two waiting: nothing leaves
    webPeer().release();
    ASSERT_TRUE(webPeer().waitForRequests(3, 5000));
    // The 120 commands split into 50, 50 and the remaining 20.
    EXPECT_EQ(batchSizes(), (std::vector<std::size_t>{50, 50, 20}));

    // The held command was not lost. Once frames run again it leaves as a fourth request with one
    // command.
    ASSERT_TRUE(pumpUntil([] { return webPeer().received().size() == 4; }));
    EXPECT_EQ(batchSizes().back(), 1u);
    // The 120 commands and the late one have each been answered.
    ASSERT_TRUE(pumpUntil([&observer] { return observer.results.size() == 121; }));

    // Queue order survives batching.
    long previous = 0;
    for (const auto& request : webPeer().received()) {
        for (const auto& command : request.json["args"]["commands"]) {
            const long id = std::stol(command["cid"].get<std::string>());
            // Ids come from one counter for the whole process, so they must rise across batches
            // but need not start at 1 or follow without gaps.
            EXPECT_GT(id, previous);
            previous = id;
        }
    }
}

TEST_F(PipelineTest, WireBodiesAreUrlEncodedCompactJsonInMemberOrder)
{
    UserModel::getInstance()->clearData();
    FlagModel::getInstance()->getFlag();
    ASSERT_TRUE(pumpUntil([] { return !webPeer().received().empty(); }));
    auto request = webPeer().received().front();
    EXPECT_EQ(request.path, "/vespra/gateway/json.php");
    EXPECT_EQ(request.contentType, "application/json");
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test. %7B%22 is the encoded form of the opening brace and quote.
    EXPECT_EQ(request.rawBody.rfind("%7B%22tUri%22%3A%22Command.sendCommand%22", 0), 0u);
    // Read from the request, because the id depends on how many commands earlier tests have made.
    const std::string cid = request.json["args"]["commands"][0]["cid"];
    EXPECT_EQ(request.decodedBody,
              "{\"tUri\":\"Command.sendCommand\",\"args\":{\"version\":\"7\",\"client\":\"1\",\"userid\":\"-1\","
              "\"sessionid\":\"\",\"commands\":[{\"cid\":\"" + cid +
                  "\",\"class\":\"User\",\"method\":\"getFlag\",\"args\":[]}]}}");

    // A space, a slash and a plus are characters that URL encoding must escape. An unescaped plus,
    // for one, could be decoded as a space, so the id coming back unchanged shows that the round
    // trip works.
    loginAsGuest(42, "s e/s+1");
    FlagModel::getInstance()->getFlag();
    ASSERT_TRUE(pumpUntil([] { return !webPeer().received().empty(); }));
    request = webPeer().received().front();
    EXPECT_EQ(request.json["args"]["userid"], "42");
    EXPECT_EQ(request.json["args"]["sessionid"], "s e/s+1");
}

TEST_F(PipelineTest, GuestLoginBodyCarriesTheLoginFieldsAsArgs)
{
    webPeer().setLoginResult({{"errorcode", 7}});
    LoginModel::getInstance()->loginAsGuest();
    ASSERT_TRUE(pumpUntil([] { return events().contains("login:failed"); }));
    const auto request = webPeer().received().front();
    const std::string device = UserModel::getInstance()->getDeviceID();
    // Comparing the whole body pins the member order and the string type of each value. The order
    // differs from the Facebook login, where client comes before logintype.
    EXPECT_EQ(request.decodedBody, "{\"tUri\":\"Login.processLogin\",\"args\":{\"version\":\"7\",\"logintype\":\"1\","
                                   "\"client\":\"1\",\"deviceid\":\"" + device + "\"}}");
}

// One way for a transfer to fail, with the limits in force meanwhile. The limit a case is about is
// set tight and the others stay loose, so that only the intended one can end the transfer.
struct TransferFault {
    const char* name;
    peer::WebServicePeer::Mode mode;
    bool closedPort;
    long lowSpeedLimitBytes;
    long lowSpeedTimeSeconds;
    long transferTimeoutMs;
    std::size_t maxReplyBytes;
};

class TransferFaultTest : public NetTest, public ::testing::WithParamInterface<TransferFault> {};

TEST_P(TransferFaultTest, EveryObserverFailsInBatchOrderThenTheNetworkNotice)
{
    const TransferFault& fault = GetParam();
    RequestController* controller = RequestController::getInstance();
    // Kept so that the normal settings can be put back before the barrier.
    const RequestController::TransferSettings plain = controller->getTransferSettings();
    RequestController::TransferSettings settings = plain;
    if (fault.closedPort) {
        settings.url = "http://127.0.0.1:" + std::to_string(peer::closedLocalPort()) + "/vespra/gateway/json.php";
    }
    settings.lowSpeedLimitBytes = fault.lowSpeedLimitBytes;
    settings.lowSpeedTimeSeconds = fault.lowSpeedTimeSeconds;
    settings.transferTimeoutMs = fault.transferTimeoutMs;
    settings.maxReplyBytes = fault.maxReplyBytes;
    controller->setTransferSettings(settings);
    webPeer().setMode(fault.mode);
    webPeer().setTrickleIntervalMs(100);
    // At 200000 characters the blob is over the 65536 byte bound of ReplyOverTheBound and well
    // under the 4194304 bytes of the other cases.
    webPeer().setResult("User", "big", {{"blob", std::string(200000, 'x')}});

    RecordingObserver first("first");
    RecordingObserver second("second");
    // Both commands are queued before any frame runs, so they share one batch and a single failed
    // transfer has to reach both observers.
    controller->addCommand(&first, "User", "big", Json::object());
    controller->addCommand(&second, "User", "loadUserCoin", Json::object());
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(pumpUntil([] { return !events().all().empty(); }, 8000));
    // Five seconds is below the 10000 ms overall time-out that all cases but the trickle use. A
    // stall that ends within it was therefore stopped by the low speed limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // The barrier's marker is answered plainly.
    controller->setTransferSettings(plain);
    webPeer().setMode(peer::WebServicePeer::Mode::Normal);
    webBarrier();
    // The barrier has passed, so the notice must be there exactly once, after both observers.
    EXPECT_EQ(events().all(), (std::vector<std::string>{"first:failed:big", "second:failed:loadUserCoin",
                                                         "note:network_error"}));
}

// The stall case treats less than 100000 bytes per second over one second as a failure. The
// trickle case sends a piece every 100 ms and is cut off at 300 ms overall.
INSTANTIATE_TEST_SUITE_P(
    Faults, TransferFaultTest,
    ::testing::Values(
        TransferFault{"ClosedPort", peer::WebServicePeer::Mode::Normal, true, 1, 20, 10000, 4u << 20},
        TransferFault{"DroppedConnection", peer::WebServicePeer::Mode::Drop, false, 1, 20, 10000, 4u << 20},
        TransferFault{"ReplyOverTheBound", peer::WebServicePeer::Mode::Normal, false, 1, 20, 10000, 64u << 10},
        TransferFault{"StallBelowLowSpeed", peer::WebServicePeer::Mode::Stall, false, 100000, 1, 10000, 4u << 20},
        TransferFault{"TrickleHitsOverallTimeout", peer::WebServicePeer::Mode::Trickle, false, 1, 20, 300, 4u << 20}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PipelineTest, ReplyOfABatchSentBeforeResetIsDropped)
{
    RecordingObserver old("old");
    RecordingObserver fresh("fresh");
    RequestController* controller = RequestController::getInstance();
    webPeer().setMode(peer::WebServicePeer::Mode::Stall);
    controller->addCommand(&old, "User", "loadUserCoin", Json::object());
    controller->sendCommandsAsync();
    // The reset must come after the request has reached the peer; otherwise there would be no
    // reply under way to drop.
    ASSERT_TRUE(webPeer().waitForRequests(1, 5000));
    controller->reset();
    webPeer().release();
    controller->addCommand(&fresh, "User", "loadUserCoin", Json::object());
    ASSERT_TRUE(pumpUntil([&fresh] { return !fresh.results.empty(); }));
    EXPECT_TRUE(old.results.empty());
    // The old observer is told nothing at all, neither a result nor a failure.
    EXPECT_EQ(events().all(), (std::vector<std::string>{"fresh:ok:loadUserCoin"}));
}

TEST_F(PipelineTest, NoLogLineCarriesBodiesRepliesOrSecrets)
{
    // The log list was emptied in SetUp, so the lines checked below include those of this login.
    loginAsGuest(42, "SECRETSESSION");
    webPeer().setResult("User", "loadUserCoin", {{"coin", 5}, {"note", "REPLYTEXT"}});
    RecordingObserver observer("obs");
    RequestController::getInstance()->addCommand(&observer, "User", "loadUserCoin", {{"pw", "PASSWORD1"}});
    ASSERT_TRUE(pumpUntil([&observer] { return !observer.results.empty(); }));
    for (const std::string& line : logLines()) {
        // The first three stand for a session id, a reply text and a command argument. The last
        // two are member names that would appear if a whole request body were logged.
        for (const char* secret : {"SECRETSESSION", "REPLYTEXT", "PASSWORD1", "tUri", "deviceid"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}
