// Main-thread cost of one web-service reply: parse, URL-decode and dispatch of a 50-command batch
// whose first command carries a 200 KB server configuration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/UserModel.h"
#include "net/GeneralRequestTask.h"
#include "net/RequestController.h"
#include "net/RequestControllerObserver.h"
#include "utils/LocalDataManager.h"
#include "utils/VespraUtil.h"
#include "support/TemporaryFolder.h"

using nlohmann::ordered_json;

namespace {

// Stands in as the receiver for the 49 small commands of the batch and does next to nothing with a
// reply, so the time measured is that of the dispatch and not of a consumer.
class NullObserver : public RequestControllerObserver {
public:
    void requestResponsed(const Command*, const ordered_json& result, int, int) override
    {
        benchmark::DoNotOptimize(result.size());
    }
    void requestFailed(const Command*) override {}
};

// Walks the tree depth first and replaces each string value in place with its URL-encoded form.
// Iterating an object yields its values, so keys stay as they are, as do numbers; an empty array
// or object ends the recursion.
void encodeStrings(ordered_json& node)
{
    if (node.is_string()) {
        node = VespraUtil::UrlEncode(node.get<std::string>());
    } else if (node.is_structured()) {
        for (auto& child : node) {
            encodeStrings(child);
        }
    }
}

// Builds three tables of 720 rows from the row index, so two calls differ only in dataversion. For
// i = 13 the desk has type 1 + 13 % 4 = 2, level 3, small blind 130 and buy-ins from 13000 to
// 130000, and the gift has level 3 and order 707.
ordered_json configuration(int version)
{
    ordered_json desks = ordered_json::array();
    ordered_json gifts = ordered_json::array();
    ordered_json messages = ordered_json::array();
    for (int i = 0; i < 720; ++i) {
        desks.push_back({{"did", i}, {"type", 1 + i % 4}, {"seat", 3}, {"level", i % 10}, {"smallblind", 10 * i},
                         {"minbuyin", 1000 * i}, {"maxbuyin", 10000 * i}, {"fee", 5}, {"validate", 1}});
        gifts.push_back({{"gid", i}, {"level", i % 5}, {"order", 720 - i}, {"price", i}, {"imageid", "gift_" + std::to_string(i)},
                         {"validate", 1}});
        messages.push_back({{"mid", i}, {"msg", "Nice hand, well played! #" + std::to_string(i)}, {"validate", 1},
                            {"revision", 1}});
    }
    return {{"dataversion", version},
            {"constants", {{"url", {{"gift", "http://cdn.example/gift/"}, {"usericon", "http://cdn.example/icon/"}}}}},
            {"data", {{"cfg_message", messages}, {"cfg_gift", gifts}, {"cfg_desk", desks}}}};
}

// Holds the reply text, built once, and the observer whose address goes into the commands. It must
// therefore outlive every result made from it, which is why the benchmarks declare it before their
// loop.
struct Fixture {
    NullObserver observer;
    std::string body;

    explicit Fixture(int version)
    {
        ordered_json perCommand = ordered_json::object();
        // The keys follow the order in which makeResult adds its commands: "1" carries the large
        // configuration, "2" to "50" a short reply each.
        perCommand["1"] = {{"userinfo", {{"name", "Player One"}, {"coin", 123456}}}, {"config", configuration(version)}};
        for (int i = 2; i <= 50; ++i) {
            perCommand[std::to_string(i)] = {{"coin", i}, {"text", "some reply text " + std::to_string(i)}};
        }
        ordered_json result = {{"errorcode", 0}, {"noticeevent", 0}, {"time", 1700000000}, {"result", perCommand}};
        // Encoding has to come before dump(), while values can still be told from JSON syntax;
        // done on the finished text it would encode the quotes and braces too.
        encodeStrings(result);
        body = ordered_json{{"errorcode", 0}, {"result", result}}.dump();
    }

    // Makes a new batch for every iteration, one command from GameModel plus 49 bound to the
    // observer, to match the 50 keys of the body. The caller owns the returned result.
    RequestResult* makeResult()
    {
        auto* batch = new GeneralRequestTask(RequestController::BATCH_COMMAND);
        batch->addCommand(GameModel::getInstance()->getLoadBeforeInCommand());
        for (int i = 2; i <= 50; ++i) {
            batch->addCommand(new Command(&observer, "User", "loadUserCoin", ordered_json::object()));
        }
        return new RequestResult(0, batch, body);
    }
};

void setUpFolder()
{
    // The library may call a benchmark function several times while it settles the iteration
    // count, and both benchmarks come through here, so the flag keeps the setup to one run.
    static bool done = false;
    if (done) {
        return;
    }
    // Log lines are dropped so that printing them does not count in the timings.
    engine::Log::setSink([](const std::string&) {});
    // Static, so that the folder object lives until the program ends and serves both benchmarks.
    // The writable path is set before the two models are initialised, so they already run with it.
    static const testsupport::TemporaryFolder folder("quintara-net-bench");
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    UserModel::getInstance()->initUser();
    ConfigModel::getInstance()->init();
    done = true;
}

// The server's version equals the cached one: the tables stay, only the URLs are rebuilt.
void BM_DispatchBatchReplySameConfigVersion(benchmark::State& state)
{
    setUpFolder();
    Fixture fixture(1);
    LocalDataManager::getInstance()->saveConfigVersion(1);
    std::printf("reply body: %zu bytes\n", fixture.body.size());
    for (auto _ : state) {
        // Creating the 50 commands is kept out of the timing; the result is freed at the end of
        // the loop body, with the timer running.
        state.PauseTiming();
        std::unique_ptr<RequestResult> result(fixture.makeResult());
        state.ResumeTiming();
        RequestController::getInstance()->handleResponseInGLThread(result.get());
    }
}
BENCHMARK(BM_DispatchBatchReplySameConfigVersion)->Unit(benchmark::kMillisecond);

// A newer version: the tables are rebuilt and the cache file is written and synced to disk.
void BM_DispatchBatchReplyNewConfigVersion(benchmark::State& state)
{
    setUpFolder();
    Fixture fixture(2);
    for (auto _ : state) {
        state.PauseTiming();
        // Put back before each dispatch, because a reply of version 2 counts as newer only while
        // the cached version is 1; without it, later iterations could take the cheaper path of the
        // benchmark above.
        LocalDataManager::getInstance()->saveConfigVersion(1);
        std::unique_ptr<RequestResult> result(fixture.makeResult());
        state.ResumeTiming();
        RequestController::getInstance()->handleResponseInGLThread(result.get());
    }
}
BENCHMARK(BM_DispatchBatchReplyNewConfigVersion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
