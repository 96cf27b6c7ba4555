#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "peer/ClosedPort.h"
#include "peer/CollectorPeer.h"
#include "stats/EventProcessor.h"
#include "stats/EventStore.h"
#include "stats/Stats.h"
#include "stats/StatsSettings.h"
#include "stats/StatsTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using peer::CollectorPeer;
using Json = nlohmann::ordered_json;

namespace {

// Today's built-in key, now the default of its setting.
const char* const kDefaultKey = "dev-stats-key";
const char* const kChildFolder = "QUINTARA_STATS_CHILD_FOLDER";
const char* const kChildUrl = "QUINTARA_STATS_CHILD_URL";

// The sender looks at an empty list again after 5 s: a post that waited on that poll would make a
// wait for it a race with the poll's phase under load. Called after Stats is made, so that the
// sender, made later, is stopped at exit before the store it reads goes.
void usePromptSender()
{
    EventProcessor::getInstance()->setRetryPause(std::chrono::milliseconds(20));
}

Json dataOf(const CollectorPeer::Received& post)
{
    return post.json.is_object() ? post.json["data"] : Json();
}

class StatsFront : public ::testing::Test {
protected:
    void SetUp() override
    {
        statstest::loadStatisticsTwin();
        statstest::twinReset();
    }

    EventStore& lists()
    {
        static EventStore store;
        return store;
    }

    // The latest post, once it has arrived.
    CollectorPeer::Received nextPost(std::size_t count)
    {
        EXPECT_TRUE(collector.waitForPosts(count, 20000)) << "post " << count << " did not arrive";
        const std::vector<CollectorPeer::Received> posts = collector.received();
        return posts.size() >= count ? posts[count - 1] : CollectorPeer::Received{};
    }

    CollectorPeer collector{kDefaultKey};
    int64_t now = 1700000000000;
};

TEST_F(StatsFront, DropsEverythingBeforeInitThenFollowsTheLifecycleAndTheJavaSide)
{
    Stats* stats = Stats::getInstance();
    stats->setClock([this] { return now; });
    for (const char* method : {"getUUID", "getPackageName", "getDeviceInfo", "getVersionName"}) {
        statstest::twinAnswer(method, std::string(method) + ":value");
    }
    statstest::twinAnswer("getVersionCode", "12");

    stats->launch();
    stats->updateChannel("gp");
    stats->onPause();
    stats->onResume();
    stats->onExit();
    stats->setAdID("early");
    EXPECT_TRUE(lists().getEventsCached().empty());
    EXPECT_TRUE(lists().getEventsToSend().empty());
    EXPECT_TRUE(statstest::takeTwinCalls().empty());

    statstest::LogCapture log;
    engine::UserDefault::getInstance()->setStringForKey(StatsSettings::COLLECTOR_URL_KEY, collector.url());
    usePromptSender();
    stats->init(StatsSettings::getCollectorUrl(), StatsSettings::getSigningKey(), true);
    EXPECT_EQ((std::vector<std::string>{"getUUID", "getPackageName", "getDeviceInfo", "getVersionCode",
                                        "getVersionName", "getAdid", "checkReferrerAfterInit"}),
              statstest::takeTwinCalls());
    EXPECT_TRUE(lists().getEventsToSend().empty()) << "an empty cache makes no envelope";

    // The launch waits in the cache for the id and the next pause.
    stats->launch();
    EXPECT_EQ((std::vector<std::string>{R"({"method":"game_open"})"}), lists().getEventsCached());
    statstest::onJavaThread("onFetchAdid", "ad-7");
    EXPECT_EQ(1u, lists().getEventsCached().size());
    now += 2999;
    stats->onPause();
    const CollectorPeer::Received first = nextPost(1);
    EXPECT_TRUE(first.signatureValid) << first.body;
    EXPECT_TRUE(first.membersInOrder) << first.body;
    EXPECT_EQ(Json::parse(R"([{"method":"game_open"},{"method":"apk_time","time":2}])"), dataOf(first));
    EXPECT_EQ("ad-7", first.json["adid"]);
    EXPECT_EQ("getUUID:value", first.json["uuid"]);
    EXPECT_EQ("getPackageName:value", first.json["game"]);
    EXPECT_EQ("getDeviceInfo:value", first.json["device_info"]);
    EXPECT_EQ(12, first.json["version_code"]);
    EXPECT_EQ("getVersionName:value", first.json["version_number"]);
    EXPECT_TRUE(lists().getEventsCached().empty());

    // An exit right after the pause has no open span to record.
    statstest::onJavaThread("onExit");
    statstest::onJavaThread("endAfterClear");
    EXPECT_TRUE(lists().getEventsCached().empty());

    stats->onResume();
    now += 999;
    stats->onExit();
    EXPECT_EQ(Json::parse(R"([{"method":"apk_time","time":0}])"), dataOf(nextPost(2)));

    // A channel from the platform may hold the old list delimiter: it arrives whole.
    statstest::onJavaThread("updateChannel", "gp:::{\"method\":\"login\"}");
    const CollectorPeer::Received channel = nextPost(3);
    EXPECT_TRUE(channel.signatureValid);
    EXPECT_EQ(Json::parse(R"([{"method":"updateChannelOnline","channel":"gp:::{\"method\":\"login\"}"}])"),
              dataOf(channel));

    // A clock set back during the span gives a negative time.
    stats->onResume();
    now -= 5000;
    stats->onPause();
    EXPECT_EQ(-5, dataOf(nextPost(4))[0]["time"]);

    // A second start changes nothing: same collector, same flag.
    stats->init("http://127.0.0.1:1/", "another-key!!", false);
    stats->updateChannel("web");
    EXPECT_EQ("updateChannelOnline", dataOf(nextPost(5))[0]["method"]);
    EXPECT_TRUE(collector.received()[4].signatureValid);

    stats->login();
    stats->use("hint", 2, 1);
    stats->stage(3, 1, 0, 1, 95);
    stats->pay("o-1", "p-9", 199, 1700, 1, 5000, 4, 12);
    EXPECT_EQ("xpay", dataOf(nextPost(9))[0]["method"]);

    EXPECT_TRUE(log.contains("adid setted = ad-7"));
    EXPECT_TRUE(log.contains("deviceID = getUUID:value, packageName = getPackageName:value"));
    EXPECT_FALSE(log.contains(kDefaultKey)) << "the signing key is never logged";
    stats->setClock(nullptr);
}

// One run of the app on a shared settings folder, then the process ends.
TEST(StatsChild, RunsTheAppOnce)
{
    const std::string folder = statstest::environment(kChildFolder);
    if (folder.empty()) {
        GTEST_SKIP() << "runs only as a child of the restart test";
    }
    engine::FileUtils::getInstance()->setWritablePath(folder);
    Stats* stats = Stats::getInstance();
    usePromptSender();
    stats->init(statstest::environment(kChildUrl), kDefaultKey, true);
    stats->launch();
    stats->onPause();
    stats->onResume();
    // Stay until the collector has the envelopes when one listens; leave at once otherwise.
    EventStore lists;
    for (int i = 0; i < 1000 && !lists.isEventsToSendEmpty() &&
                    statstest::environment(kChildUrl).find(CollectorPeer::PATH) != std::string::npos;
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(StatsRestart, AnotherProcessOnTheSameSettingsPostsWhatTheFirstLeftWithoutAJavaSide)
{
    testsupport::TemporaryFolder folder{"stats-restart"};
    const std::string closed = "http://127.0.0.1:" + std::to_string(peer::closedLocalPort()) + "/stat/x";
    ASSERT_EQ(0, statstest::runChild("StatsChild.RunsTheAppOnce", {{kChildFolder, folder.path()}, {kChildUrl, closed}}));

    std::vector<std::string> left;
    {
        EventStore store(folder.path());
        left = store.getEventsToSend();
    }
    ASSERT_EQ(1u, left.size());
    const Json envelope = Json::parse(left[0]);
    EXPECT_EQ("-1", envelope["adid"]) << "no id arrived";
    EXPECT_EQ(1, envelope["version_code"]) << "no Java side: the defaults";
    EXPECT_EQ("", envelope["uuid"]);
    EXPECT_EQ("game_open", envelope["data"][0]["method"]);
    EXPECT_EQ("apk_time", envelope["data"][1]["method"]);

    CollectorPeer collector{kDefaultKey};
    ASSERT_EQ(0, statstest::runChild("StatsChild.RunsTheAppOnce",
                                     {{kChildFolder, folder.path()}, {kChildUrl, collector.url()}}));
    const std::vector<CollectorPeer::Received> posts = collector.received();
    ASSERT_GE(posts.size(), 2u);
    EXPECT_EQ(left[0], posts[0].body) << "the first run's envelope goes first";
    EXPECT_TRUE(posts[0].signatureValid);
    EXPECT_TRUE(posts[1].signatureValid);
}

} // namespace
