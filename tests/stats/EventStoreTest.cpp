/*
 * Tests EventStore's two persistent lists, the cached events and the envelopes to send, on files
 * in temporary folders. The tests open a store, change the lists, and often open it again to see
 * what reached the disk. They also cover the older settings lists joined with a delimiter, the cap
 * on the send list, and damaged files, which are kept aside while the store starts afresh. The
 * crash test starts a child process that runs one test of its own and kills it while it writes to
 * the shared folder.
 */
#include "engine/UserDefault.h"
#include "stats/EventStore.h"
#include "stats/StatsTestSupport.h"
#include "support/DamagedIndex.h"
#include "support/SetAsideFiles.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include <signal.h>

using Lists = std::vector<std::string>;

namespace {

const char* const kCrashFolderVariable = "QUINTARA_STATS_CRASH_FOLDER";

class EventStoreTest : public ::testing::Test {
protected:
    testsupport::TemporaryFolder folder{"stats-store"};
    std::string file = folder.path() + EventStore::FILE_NAME;

    std::vector<std::string> keptAside() const
    {
        return testsupport::setAsideFiles(folder.path(), EventStore::FILE_NAME);
    }
};

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A trailing delimiter adds no element, while a leading or doubled one does: the six colons in
// a::::::b are two delimiters around an empty element. Two colons are plain text, so a::b stays
// whole.
TEST(ListEncoding, SplitAndJoinFollowTheOldSettingsFormat)
{
    struct Case {
        const char* text;
        Lists elements;
    };
    const Case cases[] = {
        {"", {}}, {"a", {"a"}}, {"a:::b", {"a", "b"}}, {"a:::b:::", {"a", "b"}}, {":::a", {"", "a"}},
        {"a::::::b", {"a", "", "b"}}, {"a::b", {"a::b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.elements, EventStore::split(c.text, EventStore::DELIMITER)) << c.text;
    }
    EXPECT_EQ("a:::b", EventStore::join({"a", "b"}, EventStore::DELIMITER));
    EXPECT_EQ("", EventStore::join({}, EventStore::DELIMITER));
}

TEST_F(EventStoreTest, ListsKeepOrderAndCopiesAndSurviveAReopen)
{
    {
        EventStore store(folder.path());
        store.addEventCached("a");
        store.addEventCached("b");
        store.addEventCached("a");
        // An empty text is not stored, as the list read back below shows.
        store.addEventCached("");
        store.addEventToSend("e1");
        store.addEventToSend("e2");
        EXPECT_EQ((Lists{"a", "b", "a"}), store.getEventsCached());
        store.removeEventCached("a");
        EXPECT_EQ((Lists{"b"}), store.getEventsCached()) << "every copy goes";
        store.removeEventCached("");
        store.removeEventsCached({});
        EXPECT_EQ((Lists{"b"}), store.getEventsCached());
    }
    EventStore reopened(folder.path());
    EXPECT_EQ((Lists{"b"}), reopened.getEventsCached());
    EXPECT_EQ((Lists{"e1", "e2"}), reopened.getEventsToSend());
    EXPECT_EQ("e1", reopened.getFirstEventToSend());
    EXPECT_FALSE(reopened.isEventsToSendEmpty());
    reopened.clear();
    EXPECT_TRUE(reopened.isEventsToSendEmpty());
    EXPECT_TRUE(reopened.getEventsCached().empty());
}

TEST_F(EventStoreTest, OnlyTheHeadGoesAndOnlyWhileItIsStillTheHead)
{
    EventStore store(folder.path());
    store.addEventToSend("same");
    store.addEventToSend("same");
    store.addEventToSend("other");
    // The text is in the list but not at its head, so the call returns false and changes nothing.
    // A caller whose head has since gone thus can't remove an envelope with another text.
    EXPECT_FALSE(store.removeFirstEventToSend("other"));
    EXPECT_TRUE(store.removeFirstEventToSend("same"));
    EXPECT_EQ((Lists{"same", "other"}), store.getEventsToSend()) << "the identical twin stays";
}

TEST_F(EventStoreTest, ATextHoldingTheDelimiterIsRefusedWithALogLine)
{
    statstest::LogCapture log;
    EventStore store(folder.path());
    store.addEventCached(R"({"method":"x","c":"a:::b"})");
    // Joined with the delimiter, x:::y would split back into two elements, so such a text is
    // refused whole and not stored in part.
    store.addEventToSend("x:::y");
    EXPECT_TRUE(store.getEventsCached().empty());
    EXPECT_TRUE(store.getEventsToSend().empty());
    EXPECT_TRUE(log.contains("EventStore: refused a text holding the list delimiter"));
}

TEST_F(EventStoreTest, ListsOfTheOldFormatAreTakenOverOnceAsTheyStand)
{
    {
        engine::UserDefault settings(folder.path() + engine::UserDefault::kFileName);
        // The trailing delimiter must not turn into a third, empty event.
        settings.setStringForKey(EventStore::CACHED_LIST_KEY, R"({"method":"game_open"}:::{"method":"login"}:::)");
        settings.setStringForKey(EventStore::SENDABLE_LIST_KEY, "env-1:::env-2");
        settings.setStringForKey("other", "kept");
    }
    {
        EventStore store(folder.path());
        EXPECT_EQ((Lists{R"({"method":"game_open"})", R"({"method":"login"})"}), store.getEventsCached());
        EXPECT_EQ((Lists{"env-1", "env-2"}), store.getEventsToSend());
    }
    EventStore again(folder.path());
    EXPECT_EQ(2u, again.getEventsToSend().size()) << "taken over once, not twice";
    engine::UserDefault settings(folder.path() + engine::UserDefault::kFileName);
    EXPECT_EQ("", settings.getStringForKey(EventStore::SENDABLE_LIST_KEY));
    EXPECT_EQ("kept", settings.getStringForKey("other"));
}

TEST_F(EventStoreTest, TheSendListKeepsTheNewestThousandAndLogsTheDrop)
{
    statstest::LogCapture log;
    EventStore store(folder.path());
    // Adds 1002 envelopes to a list capped at 1000. Adding env-1000 pushes out env-0 and adding
    // env-1001 pushes out env-1, one per add, which is why the log speaks of 1 dropped envelope
    // and env-2 ends up in front.
    for (std::size_t i = 0; i < EventStore::MAX_EVENTS_TO_SEND + 2; ++i) {
        store.addEventToSend("env-" + std::to_string(i));
    }
    const Lists envelopes = store.getEventsToSend();
    ASSERT_EQ(EventStore::MAX_EVENTS_TO_SEND, envelopes.size());
    EXPECT_EQ("env-2", envelopes.front());
    EXPECT_EQ("env-1001", envelopes.back());
    EXPECT_TRUE(log.contains("EventStore: send list full, dropped the 1 oldest envelopes"));
}

TEST_F(EventStoreTest, ADamagedFileIsLoggedAndKeptAsideAndTheListsStartEmpty)
{
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(4096, 'x');
    }
    statstest::LogCapture log;
    {
        EventStore store(folder.path());
        store.addEventCached("a");
        EXPECT_EQ((Lists{"a"}), store.getEventsCached());
    }
    EXPECT_TRUE(log.contains("EventStore: " + file + " is damaged"));
    const std::vector<std::string> aside = keptAside();
    for (const std::string& path : aside) {
        EXPECT_EQ(4096u, std::filesystem::file_size(path)) << "the damaged file is kept as it was";
    }
    // The loop above passes on an empty list, so this count is what proves that the file was kept.
    EXPECT_EQ(1u, aside.size());
    EXPECT_EQ((Lists{"a"}), EventStore(folder.path()).getEventsCached()) << "the fresh file is used from then on";
}

TEST_F(EventStoreTest, AFileWithADamagedIndexIsKeptAsideAsFoundAndTheListsStartEmpty)
{
    {
        EventStore store(folder.path());
        store.addEventCached("a");
        store.addEventCached("b");
    }
    ASSERT_TRUE(testsupport::damageFirstIndexEntry(file, "event_lists_order"));
    // Taken after the damage and before the store opens the file, so the comparison below catches
    // a change made by opening it.
    const std::string damaged = bytesOf(file);
    statstest::LogCapture log;
    {
        EventStore store(folder.path());
        EXPECT_TRUE(store.getEventsCached().empty());
        store.addEventCached("c");
        EXPECT_EQ((Lists{"c"}), store.getEventsCached());
    }
    EXPECT_TRUE(log.contains("EventStore: " + file + " is damaged"));
    const std::vector<std::string> aside = keptAside();
    for (const std::string& path : aside) {
        EXPECT_EQ(damaged, bytesOf(path)) << "the damaged file is kept as it was";
    }
    EXPECT_EQ(1u, aside.size());
}

// A child appends envelopes as fast as it can until it is killed mid-write.
TEST(EventStoreCrashChild, AppendsUntilKilled)
{
    const std::string folder = statstest::environment(kCrashFolderVariable);
    if (folder.empty()) {
        GTEST_SKIP() << "runs only as the child of the crash test";
    }
    EventStore store(folder);
    // Has no end condition: the parent's SIGKILL ends it. The numbers run without gaps from 0,
    // which lets the parent check each event against its index.
    for (int i = 0;; ++i) {
        store.addEventCached(R"({"method":"apk_time","time":)" + std::to_string(i) + "}");
        // Twenty-one events are committed by now: they must all be there after the kill.
        if (i == 20) {
            std::ofstream(folder + "started") << "1";
        }
    }
}

TEST_F(EventStoreTest, AKillMidWriteLosesNoCommittedEventAndLeavesNoHalfElement)
{
    // A killed process runs no destructors, so the child gets a temporary base that the parent
    // owns and cleans up.
    const testsupport::TemporaryFolder childsOwn("stats-crash-child");
    const int child = statstest::spawnChild(
        "EventStoreCrashChild.AppendsUntilKilled",
        {{kCrashFolderVariable, folder.path()}, {testsupport::TemporaryFolder::kBaseVariable, childsOwn.path()}});
    ASSERT_GT(child, 0);
    // Waits at most about 20 seconds, in 2000 steps of 10 ms, for the child's marker file.
    for (int i = 0; i < 2000 && !std::filesystem::exists(folder.path() + "started"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(child, SIGKILL);
    // The sum is 137, the usual shell value for death by signal 9, and shows that the child was
    // killed and didn't exit by itself.
    ASSERT_EQ(128 + SIGKILL, statstest::waitChild(child));

    EventStore store(folder.path());
    const Lists events = store.getEventsCached();
    ASSERT_GT(events.size(), 20u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        // With exceptions off, a half-written text gives a discarded value and a readable failure
        // instead of a throw.
        const nlohmann::json event = nlohmann::json::parse(events[i], nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << events[i];
        EXPECT_EQ(static_cast<int>(i), event["time"]) << "no event lost or out of order";
    }
}

} // namespace
