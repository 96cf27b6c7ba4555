// The friends page's rebuild, which every friend-list reload runs: one row per friend with its
// best-hand board and about ten labels. Args: the number of friends. Fonts remember the widths of the
// lines they measured, so a rebuild after the first finds its captions and numbers measured; the cold
// variant forgets them before each rebuild, as the page's first build finds them.
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Font.h"
#include "engine/Scene.h"
#include "friend/FriendsListTab.h"
#include "model/FriendModel.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "resources/RUtils.h"
#include "resources/ServerInterfaces.h"
#include "support/PhoneWindow.h"
#include "support/TemporaryFolder.h"
#include "utils/Screen.h"

namespace {

using Json = nlohmann::ordered_json;

engine::Scene* stage()
{
    static engine::Scene* scene = [] {
        // The settings file goes to a folder of its own, not wherever the benchmark was started.
        static const testsupport::TemporaryFolder folder("quintara-friend-bench");
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        Screen::init(1024, 614);
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director, "bench");
        engine::Scene* running = engine::Scene::create();
        director->runWithScene(running);
        director->mainLoop(0);
        UserModel::getInstance()->initUser(4242, "bench");
        return running;
    }();
    return scene;
}

void loadFriends(int count)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        Json cards = Json::array();
        for (int c = 0; c < 13; ++c) {
            cards.push_back((i + c) % 4);
            cards.push_back(2 + (i + c) % 13);
        }
        rows.push_back({{"userid", 1000 + i}, {"idcode", "QX" + std::to_string(i)}, {"name", "Friend " + std::to_string(i)},
                        {"icon", i % 8},      {"coin", 1234567},  {"level", 12},     {"exp", 350},
                        {"exp2next", 1000},   {"win", 12},        {"hand", 30},      {"fantasy", 2},
                        {"biggestwin", 250000}, {"giftflag", i % 2}, {"online", i % 3 != 0}, {"besthand", cards}});
    }
    const char* method = ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND;
    Command command(FriendModel::getInstance(), ServerInterfaces::Classes::PHP_SOCIAL, method, Json::object());
    FriendModel::getInstance()->processResult(method, rows, &command);
}

// One rebuild of the page, then the frame's pool releases the rows it dropped.
void rebuildFriendsPage(benchmark::State& state, bool cold)
{
    engine::Scene* scene = stage();
    loadFriends(int(state.range(0)));
    FriendsListTab* page = FriendsListTab::create();
    scene->addChild(page);
    for (auto _ : state) {
        if (cold) {
            engine::Font::forgetLineWidths();
        }
        page->refreshList();
        engine::AutoreleasePool::getInstance()->clear();
    }
    page->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    FriendModel::getInstance()->clearData();
}

void BM_RebuildFriendsPage(benchmark::State& state)
{
    rebuildFriendsPage(state, false);
}
BENCHMARK(BM_RebuildFriendsPage)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RebuildFriendsPageCold(benchmark::State& state)
{
    rebuildFriendsPage(state, true);
}
BENCHMARK(BM_RebuildFriendsPageCold)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
