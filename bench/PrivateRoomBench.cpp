// The room list's rebuild, which every load of the friends' rooms and every filter change runs: one
// row per room with its avatar, icons, four labels, three buttons and a password box. Args: the
// number of rooms.
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "privateroom/RoomListTab.h"
#include "resources/RUtils.h"
#include "resources/ServerInterfaces.h"
#include "support/PhoneWindow.h"
#include "support/TemporaryFolder.h"
#include "utils/Screen.h"

namespace {

using Json = nlohmann::ordered_json;

Json desk(int did, int type, int stake)
{
    return {{"did", did},           {"type", type},     {"seat", 3},  {"level", 2}, {"smallblind", stake},
            {"minbuyin", 2000},     {"maxbuyin", 0},    {"fee", 10},  {"validate", 1}};
}

engine::Scene* stage()
{
    static engine::Scene* scene = [] {
        // The settings file goes to a folder of its own, not wherever the benchmark was started.
        static const testsupport::TemporaryFolder folder("quintara-private-room-bench");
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
        ConfigModel::getInstance()->responseLoadConfigs(
            {{"dataversion", 1},
             {"constants", {{"url", Json::object()}}},
             {"data", {{"cfg_desk", Json::array({desk(11, 1, 100), desk(31, 3, 0), desk(41, 4, 0)})}}}});
        return running;
    }();
    return scene;
}

void loadRooms(int count)
{
    Json rooms = Json::array();
    for (int i = 0; i < count; ++i) {
        rooms.push_back({{"userid", 1000 + i}, {"name", "Host " + std::to_string(i)}, {"icon", i % 8},
                         {"gender", 1}, {"facebookid", ""}, {"host", "10.0.0.1"}, {"port", 7000},
                         {"did", i % 2 == 0 ? 31 : 41}, {"deskid", 5000 + i}, {"playercount", 1 + i % 3},
                         {"cipherneed", i % 3 == 0 ? 1 : 0}, {"smallblind", 100 * (1 + i % 5)}});
    }
    const char* method = ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND_DESK;
    Command command(GameModel::getInstance(), ServerInterfaces::Classes::PHP_SOCIAL, method, Json::object());
    GameModel::getInstance()->processResult(method, rooms, &command);
}

// One rebuild of the list, then the frame's pool releases the rows it dropped.
void BM_RebuildRoomList(benchmark::State& state)
{
    engine::Scene* scene = stage();
    loadRooms(int(state.range(0)));
    RoomListTab* list = RoomListTab::create();
    scene->addChild(list);
    for (auto _ : state) {
        list->refreshList();
        engine::AutoreleasePool::getInstance()->clear();
    }
    list->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    GameModel::getInstance()->clearData();
}
BENCHMARK(BM_RebuildRoomList)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
