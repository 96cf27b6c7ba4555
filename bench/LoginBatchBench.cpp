// The stall before the lobby slides in: the main-thread handling of the login batch reply (parse,
// URL-decode, the eight reply handlers, the change flags and the lobby entry) with a realistic
// configuration: 50 table kinds, 100 gifts, 50 chat lines, 10 events and 200 friends.
//   bench_login --benchmark_filter=LoginBatch
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LayerSwitchManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/UserModel.h"
#include "net/GeneralRequestTask.h"
#include "net/RequestController.h"
#include "net/RequestResult.h"
#include "resources/RUtils.h"
#include "utils/LocalDataManager.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"
#include "support/PhoneWindow.h"
#include "support/TemporaryFolder.h"

using nlohmann::ordered_json;

namespace {

// The one clock of the benchmark: the server time, the reply's own time, the event windows and the
// gift times all derive from it, so they stay consistent whenever the benchmark is run.
constexpr int kNow = 1800000000;
constexpr float kFrame = 1.0f / 60;

// Walks the tree and replaces each string value in place by its URL-encoded form. Object keys,
// numbers and empty containers stay as they are, so the handlers still find their fields by name.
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

ordered_json configuration()
{
    ordered_json desks = ordered_json::array();
    for (int i = 0; i < 50; ++i) {
        // The amounts grow with the index: the last desk, i = 49, has did 50, small blind 500 and
        // buy-ins from 50000 to 500000.
        desks.push_back({{"did", i + 1}, {"type", 1 + i % 4}, {"seat", 2 + i % 2}, {"level", i % 10},
                         {"smallblind", 10 * (i + 1)}, {"minbuyin", 1000 * (i + 1)}, {"maxbuyin", 10000 * (i + 1)},
                         {"fee", 5}, {"validate", 1}});
    }
    ordered_json gifts = ordered_json::array();
    for (int i = 0; i < 100; ++i) {
        // The order value runs against the gid: gift 1 has order 100 and gift 100 has order 1, so
        // the list arrives in descending order.
        gifts.push_back({{"gid", i + 1}, {"level", i % 5}, {"order", 100 - i}, {"price", 100 * i},
                         {"imageid", "gift_" + std::to_string(i)}, {"validate", 1}});
    }
    ordered_json messages = ordered_json::array();
    for (int i = 0; i < 50; ++i) {
        messages.push_back({{"mid", i + 1}, {"msg", "Nice hand, well played! #" + std::to_string(i)},
                            {"validate", 1}, {"revision", 1}});
    }
    // The data version 3 is what the cached version passed to runLoginBatch is set against: 3
    // matches it, 2 is older.
    return {{"dataversion", 3},
            {"constants", {{"url", {{"gift", "http://cdn.example/gift/"}, {"usericon", "http://cdn.example/icon/"}}}}},
            {"data", {{"cfg_message", messages}, {"cfg_gift", gifts}, {"cfg_desk", desks}}}};
}

ordered_json events()
{
    // Builds an event whose window is open at kNow: it began 100 seconds earlier and ends 86400
    // seconds, one day, later. The priority also names the poster, so the six events below have
    // six different poster addresses.
    const auto timed = [](int type, int priority) {
        return ordered_json{{"type", type}, {"starttime", kNow - 100}, {"endtime", kNow + 86400}, {"discount", 20},
                            {"poster", "http://cdn.example/poster/" + std::to_string(priority) + ".png"},
                            {"interval", 0}, {"priority", priority}};
    };
    // Types 3 and 6 occur more than once and the priorities come unsorted. With the four entries
    // pushed below, the list has ten events.
    ordered_json list = {timed(1, 5), timed(3, 2), timed(3, 7), timed(3, 9), timed(6, 1), timed(6, 4)};
    list.push_back({{"type", 2}, {"version", 99}, {"poster", "http://cdn.example/update.png"}, {"priority", 3}});
    list.push_back({{"type", 4}, {"productid", "daily.1"}, {"price", 199}, {"coin", 5000000}, {"oprice", 499},
                    {"image", "http://cdn.example/offer.png"}, {"show", 1}, {"nexttime", kNow + 3600},
                    {"poster", "http://cdn.example/daily.png"}, {"interval", 0}, {"priority", 6}});
    list.push_back({{"type", 5}, {"poster", "http://cdn.example/30min.png"}, {"length", 1800}});
    // An entry with a type that no other event here uses, and no further fields.
    list.push_back({{"type", 99}});
    return list;
}

ordered_json friends()
{
    ordered_json list = ordered_json::array();
    for (int i = 0; i < 200; ++i) {
        // The pairs under "besthand" begin with numbers, so the JSON library keeps them as an
        // array of arrays; pairs that begin with a string become object members. With i % 3 == 0,
        // 67 of the 200 friends are online.
        list.push_back({{"userid", 1000 + i}, {"idcode", "ID" + std::to_string(i)}, {"name", "Friend number " + std::to_string(i)},
                        {"icon", i % 30}, {"facebookid", ""}, {"coin", 100000 + i}, {"level", i % 40},
                        {"exp", i * 10}, {"exptonext", 5000}, {"win", i}, {"hand", 3 * i}, {"fantasy", i % 7},
                        {"biggestwin", 25000}, {"giftflag", i % 2}, {"online", i % 3 == 0 ? 1 : 0},
                        {"besthand", {{2, 14}, {1, 14}, {3, 13}, {0, 12}, {2, 11}}}});
    }
    return list;
}

// The eight replies in command order.
std::vector<ordered_json> replies()
{
    // The daily reward agrees with itself: day 3 of the table pays 300, which is also the reward
    // given beside logindays 3.
    ordered_json beforeIn = {
        {"userinfo", {{"name", "Player One"}, {"icon", 3}, {"gender", 1}, {"idcode", "P1"}, {"coin", 250000},
                      {"guide1", 1}, {"guide2", 1}, {"bankruptcyleft", 2}, {"bankruptcyreward", 2000}}},
        {"config", configuration()},
        {"dailyreward", {{"rewards", {{"1", 100}, {"2", 200}, {"3", 300}, {"4", 400}, {"5", 500}}},
                         {"logindays", 3}, {"reward", 300}}},
        {"events", events()},
        {"table2p", 1}};
    ordered_json gifts = ordered_json::array();
    for (int i = 0; i < 30; ++i) {
        // The senders 1000 to 1029 are the first thirty ids of friends(). The times step back a
        // minute per gift, so the newest comes first and the oldest is 29 minutes before kNow. The
        // icon is a string here but a number in the friend list.
        gifts.push_back({{"type", 1}, {"fromuid", 1000 + i}, {"coin", 500}, {"name", "Friend " + std::to_string(i)},
                         {"time", kNow - i * 60}, {"icon", "4"}, {"facebookid", ""}});
    }
    // The position in this list is what ties a reply to its command, because makeLoginReply pairs
    // the two by index. A change in the order of the batch's commands needs the same change here.
    return {beforeIn,
            {{"mission", ordered_json::array()}},
            {{"friends", friends()}},
            {{"requests", ordered_json::array()}},
            {{"gifts", gifts}},
            {{"type", 4}},
            {{"messages", ordered_json::array()}},
            {{"handresult", ordered_json::array()}}};
}

// Sets up the process once, through the initialiser of a static: later benchmarks call it again
// and find the window, scene and user in place. Log lines go to an empty sink, so writing them
// costs no measured time. The temporary folder is static too and so outlives every benchmark that
// writes into it.
void prepare()
{
    static const bool done = [] {
        engine::Log::setSink([](const std::string&) {});
        static const testsupport::TemporaryFolder folder("quintara-login-bench");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(folder.path());
        files->setAssetRoot(QUINTARA_ASSET_DIR);
        RUtils::getInstance()->init();
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director);
        Screen::init(1024, 614);
        director->runWithScene(engine::Scene::create());
        director->mainLoop(0);
        UserModel::getInstance()->initUser(77, "bench-session");
        RequestController::getInstance()->setServerTime(kNow);
        return true;
    }();
    (void)done;
}

// One login's batch task and its reply body, keyed by the commands' own ids.
std::unique_ptr<RequestResult> makeLoginReply(const std::vector<ordered_json>& results)
{
    std::unique_ptr<GeneralRequestTask> owned = LoginManager::createLoginDataBatch();
    // The plain pointer stays usable for reading the commands, while ownership remains with the
    // unique_ptr until release() below.
    GeneralRequestTask* batch = owned.get();
    ordered_json perCommand = ordered_json::object();
    size_t index = 0;
    for (const auto& command : batch->getCommands()) {
        // at() throws if the batch holds more commands than there are replies; surplus replies
        // would be left out silently.
        perCommand[command->getCommandID()] = results.at(index++);
    }
    ordered_json envelope = {{"errorcode", 0}, {"noticeevent", 0}, {"time", kNow}, {"result", perCommand}};
    encodeStrings(envelope);
    // The encoded envelope is wrapped in a second one with its own errorcode, so a command's reply
    // lies under result, result, command id. release() gives up the task to the RequestResult.
    return std::make_unique<RequestResult>(0, owned.release(), ordered_json{{"errorcode", 0}, {"result", envelope}}.dump());
}

// The lobby slid in by the last login leaves; the session's data goes, as on a return to login.
void backToLogin(engine::Director* director)
{
    // Forty frames of 1/60 second give the lobby's transition about 0.67 seconds before the hall
    // is quit and the game data cleared. This also runs ahead of the first reply, when no login
    // has been handled yet.
    for (int i = 0; i < 40; ++i) {
        LayerSwitchManager::getInstance()->update(kFrame);
        director->mainLoop(kFrame);
    }
    HallManager::getInstance()->quit();
    GameModel::getInstance()->clearAllGameData();
    HallAutoShowManager::getInstance()->leaveHall();
}

// cold: the fonts forget the line widths they remember before each reply, as at a first login.
void runLoginBatch(benchmark::State& state, int cachedVersion, bool cold = false)
{
    prepare();
    engine::Director* director = engine::Director::getInstance();
    const std::vector<ordered_json> results = replies();
    for (auto _ : state) {
        state.PauseTiming();
        backToLogin(director);
        // Stored anew for each pass, so that every reply meets the same cached version even if
        // handling the previous one changed it.
        LocalDataManager::getInstance()->saveConfigVersion(cachedVersion);
        std::unique_ptr<RequestResult> reply = makeLoginReply(results);
        if (cold) {
            // Comes last in the setup, since the frames run by backToLogin could measure text
            // again.
            engine::Font::forgetLineWidths();
        }
        state.ResumeTiming();
        // The timed part is this call and the destruction of the reply at the end of the pass;
        // building the reply and leaving the lobby fall within the pause.
        RequestController::getInstance()->handleResponseInGLThread(reply.get());
    }
    // Shows the state after the last pass, which is still there because the data is cleared before
    // a reply, not after it.
    state.counters["posters"] = double(GameModel::getInstance()->getPosterCount());
}

// The cached configuration is current: its tables are read from the reply, no cache file written.
void BM_LoginBatchReplyCachedConfig(benchmark::State& state)
{
    runLoginBatch(state, 3);
}
// The count is fixed because the library would otherwise choose it from the timed part alone,
// while each pass also runs forty untimed frames: 200 passes make 8000 of them.
BENCHMARK(BM_LoginBatchReplyCachedConfig)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_LoginBatchReplyCachedConfigCold(benchmark::State& state)
{
    runLoginBatch(state, 3, true);
}
BENCHMARK(BM_LoginBatchReplyCachedConfigCold)->Unit(benchmark::kMillisecond)->Iterations(200);

// A newer configuration: the cache file is written as well.
void BM_LoginBatchReplyNewConfig(benchmark::State& state)
{
    // Version 2 is below the reply's 3, and runLoginBatch restores it before each pass, so the
    // configuration counts as new all 200 times.
    runLoginBatch(state, 2);
}
BENCHMARK(BM_LoginBatchReplyNewConfig)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
