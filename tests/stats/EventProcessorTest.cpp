/*
 * Tests how EventProcessor drains the send list of an EventStore by posting it to a CollectorPeer.
 * A test fills the store, picks how the collector answers, calls init with the store and the
 * collector's URL, then polls until the list, the log or the received posts show the outcome. The
 * store is shared: the test adds envelopes while the sender posts the head and removes it after
 * acceptance or after three refusals in a row. A failed transfer leaves the head in place, so it
 * is posted again.
 */
#include "peer/CollectorPeer.h"
#include "stats/EventProcessor.h"
#include "stats/EventStore.h"
#include "stats/StatsTestSupport.h"
#include "support/FramePump.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using peer::CollectorPeer;
using Clock = std::chrono::steady_clock;

namespace {

const char* const kKey = "0123456789abc";

class SenderTest : public ::testing::Test {
protected:
    SenderTest() { sender.setTransferSettings(quickSettings()); }

    // Short time-outs, and the app's own bound on the collector's reply.
    static TransferSettings quickSettings()
    {
        TransferSettings settings;
        settings.connectTimeoutSeconds = 2;
        settings.lowSpeedTimeSeconds = 2;
        settings.transferTimeoutMs = 1500;
        settings.maxBytes = EventProcessor::MAX_REPLY_BYTES;
        return settings;
    }

    // Polls until the condition holds; false after the time-out.
    template <typename Condition>
    static bool eventually(Condition condition, int timeoutMs = 10000)
    {
        return testsupport::waitUntil(condition, std::chrono::milliseconds(timeoutMs),
                                      std::chrono::milliseconds(5));
    }

    std::vector<std::string> bodies() const
    {
        std::vector<std::string> out;
        for (const CollectorPeer::Received& post : collector.received()) {
            out.push_back(post.body);
        }
        return out;
    }

    statstest::LogCapture log;
    testsupport::TemporaryFolder folder{"stats-sender"};
    EventStore store{folder.path()};
    CollectorPeer collector{kKey};
    // Declared last: stopped and joined before the store and the collector go.
    EventProcessor sender{std::chrono::milliseconds(50)};
};

// One collector behaviour with the verdict expected from the sender; logLine is a substring that
// must turn up in the captured log.
struct ReplyCase {
    const char* name;
    CollectorPeer::Mode mode;
    bool accepted;
    const char* logLine;
};

class ReplyModes : public SenderTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyModes, TheVerdictRestsOnTheTransportAndTheBodyAlone)
{
    const ReplyCase& c = GetParam();
    collector.setMode(c.mode);
    collector.setTrickleIntervalMs(50);
    TransferSettings settings = quickSettings();
    if (c.mode == CollectorPeer::Mode::Endless) {
        // Only the reply's size may end this transfer, however slowly a loaded machine reads it.
        settings.lowSpeedTimeSeconds = 60;
        settings.transferTimeoutMs = 60000;
    } else if (c.mode == CollectorPeer::Mode::Stall || c.mode == CollectorPeer::Mode::Trickle) {
        // Under the low-speed window and under the trickled body's 850 ms: only the overall time-out ends these.
        settings.transferTimeoutMs = 300;
    }
    sender.setTransferSettings(settings);
    store.addEventToSend(R"({"adid":"-1","sign":"x"})");
    sender.init(&store, collector.url());
    // An accepted head leaves the list after a single post. The other verdict is seen through a
    // second post of the same body, which still lies under the three refusals that would drop the
    // head.
    if (c.accepted) {
        ASSERT_TRUE(eventually([&] { return store.isEventsToSendEmpty(); }));
        // The sender logs just after it removes the envelope.
        EXPECT_TRUE(eventually([&] { return log.contains("event sent success"); }));
        EXPECT_EQ(1u, collector.receivedCount());
    } else {
        ASSERT_TRUE(collector.waitForPosts(2, 15000)) << "the same head is posted again";
        EXPECT_EQ(bodies()[0], bodies()[1]);
        EXPECT_EQ(1u, store.getEventsToSend().size());
        EXPECT_FALSE(log.contains("event sent success"));
    }
    EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
    const CollectorPeer::Received first = collector.received().at(0);
    EXPECT_EQ(CollectorPeer::PATH, first.path);
    EXPECT_EQ("application/json", first.contentType);
}

// Accepting500 pairs an HTTP 500 status with an accepting body and still counts as sent, so the
// status plays no part. Among the curl codes, 28 is a time-out and 23 is a write error, raised
// here when the reply outgrows maxBytes. The text for Drop stops at the equals sign and so matches
// whatever code follows.
INSTANTIATE_TEST_SUITE_P(
    Collector, ReplyModes,
    ::testing::Values(ReplyCase{"Accept", CollectorPeer::Mode::Accept, true, "event sent success"},
                      ReplyCase{"Status500WithAnAcceptingBody", CollectorPeer::Mode::Accepting500, true, "event sent"},
                      ReplyCase{"Refuse", CollectorPeer::Mode::Refuse, false, "server returns error: sign mismatch"},
                      ReplyCase{"NoResponseMember", CollectorPeer::Mode::NoResponse, false, R"(statsres = {"status":1})"},
                      ReplyCase{"NotJson", CollectorPeer::Mode::NotJson, false, "statsres = Fatal error"},
                      ReplyCase{"Stall", CollectorPeer::Mode::Stall, false, "curl errorcode = 28"},
                      ReplyCase{"Drop", CollectorPeer::Mode::Drop, false, "curl errorcode = "},
                      ReplyCase{"Trickle", CollectorPeer::Mode::Trickle, false, "curl errorcode = 28"},
                      ReplyCase{"EndlessBody", CollectorPeer::Mode::Endless, false, "curl errorcode = 23"}),
    [](const ::testing::TestParamInfo<ReplyCase>& test) { return std::string(test.param.name); });

// The repeated twin shows that removing a sent envelope takes one copy: removing by text would
// lose the second and leave two posts, twin and last.
TEST_F(SenderTest, IdenticalEnvelopesAreEachDeliveredOldestFirst)
{
    for (const char* envelope : {"twin", "twin", "last"}) {
        store.addEventToSend(envelope);
    }
    sender.init(&store, collector.url());
    ASSERT_TRUE(eventually([&] { return store.isEventsToSendEmpty(); }));
    EXPECT_EQ((std::vector<std::string>{"twin", "twin", "last"}), bodies());
}

TEST_F(SenderTest, AHeadRefusedThreeTimesInARowIsDroppedAndTheNextOneGoes)
{
    collector.setMode(CollectorPeer::Mode::Refuse);
    store.addEventToSend("bad");
    store.addEventToSend("good");
    sender.init(&store, collector.url());
    // Three posts of bad plus the first of good make four. The collector still refuses at this
    // point, so good may already have been posted again; that is why only the first four bodies
    // are compared.
    ASSERT_TRUE(collector.waitForPosts(4, 10000));
    const std::vector<std::string> posted = bodies();
    EXPECT_EQ((std::vector<std::string>{"bad", "bad", "bad", "good"}),
              std::vector<std::string>(posted.begin(), posted.begin() + 4));
    EXPECT_TRUE(log.contains("event dropped after 3 refusals"));
    collector.setMode(CollectorPeer::Mode::Accept);
    ASSERT_TRUE(eventually([&] { return store.isEventsToSendEmpty(); }));
    // An empty list alone would also fit a good envelope that was refused three times and dropped,
    // so the log must show a success.
    EXPECT_TRUE(eventually([&] { return log.contains("event sent success"); }))
        << "the next one was delivered, not dropped";
}

TEST_F(SenderTest, TransportFailuresRetryForEver)
{
    collector.setMode(CollectorPeer::Mode::Drop);
    store.addEventToSend("kept");
    sender.init(&store, collector.url());
    // Five posts go past the limit of three, which shows that dropped connections don't count as
    // refusals.
    ASSERT_TRUE(collector.waitForPosts(5, 10000));
    EXPECT_EQ((std::vector<std::string>{"kept"}), store.getEventsToSend());
}

TEST_F(SenderTest, ASecondInitStartsNothing)
{
    CollectorPeer other{kKey};
    sender.init(&store, collector.url());
    // The second init neither redirects the sender nor starts another one: the single envelope
    // reaches the first URL once and the other collector gets nothing.
    sender.init(&store, other.url());
    store.addEventToSend("one");
    ASSERT_TRUE(eventually([&] { return store.isEventsToSendEmpty(); }));
    EXPECT_EQ(1u, collector.receivedCount());
    EXPECT_EQ(0u, other.receivedCount());
}

TEST_F(SenderTest, StopAbortsAPostInFlightAndKeepsTheHead)
{
    // With both limits at 60 seconds, neither can end the stalled post within the 3 seconds
    // allowed below, so a quick stop must come from aborting the transfer.
    TransferSettings patient;
    patient.transferTimeoutMs = 60000;
    patient.lowSpeedTimeSeconds = 60;
    sender.setTransferSettings(patient);
    collector.setMode(CollectorPeer::Mode::Stall);
    store.addEventToSend("in flight");
    sender.init(&store, collector.url());
    ASSERT_TRUE(collector.waitForPosts(1, 5000));
    const auto start = Clock::now();
    sender.stop();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ((std::vector<std::string>{"in flight"}), store.getEventsToSend());
}

TEST_F(SenderTest, EnvelopesAddedWhileTheSenderPostsAllArriveInOrder)
{
    // Starts the sender first, so that it and the producer use the store at the same time.
    sender.init(&store, collector.url());
    constexpr int count = 150;
    std::thread producer([this] {
        for (int i = 0; i < count; ++i) {
            store.addEventToSend("env-" + std::to_string(i));
            store.addEventCached("event");
            store.removeEventCached("event");
        }
    });
    // Joined before polling, since a fast sender can empty the list between two adds and the wait
    // would end too early.
    producer.join();
    ASSERT_TRUE(eventually([&] { return store.isEventsToSendEmpty(); }, 30000));
    const std::vector<std::string> posted = bodies();
    ASSERT_EQ(static_cast<std::size_t>(count), posted.size());
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ("env-" + std::to_string(i), posted[i]);
    }
}

} // namespace
