// The missions' per-frame and per-reload costs: the event page's countdown over a hundred rows, and
// the dialog rebuilding its three pages of a hundred missions each.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/LobbyDialogBuilders.h"
#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "manager/MissionManager.h"
#include "mission/EventListTab.h"
#include "mission/MissionDialog.h"
#include "model/MissionModel.h"
#include "net/RequestController.h"
#include "resources/RUtils.h"
#include "support/PhoneWindow.h"
#include "utils/LayoutUtil.h"
#include "utils/Screen.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kRows = 100;
constexpr int kNow = 1700000000;
int64_t clockMs = int64_t(kNow) * 1000;

engine::Scene* stage()
{
    static engine::Scene* scene = [] {
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        LobbyDialogBuilders::install();
        Screen::init(1024, 614);
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director, "bench");
        engine::Scene* running = engine::Scene::create();
        director->runWithScene(running);
        director->mainLoop(0);
        RequestController::getInstance()->setClock([] { return clockMs; });
        RequestController::getInstance()->setServerTime(kNow);
        return running;
    }();
    return scene;
}

Json missions(int firstId, bool event)
{
    Json list = Json::array();
    for (int i = 0; i < kRows; ++i) {
        Json node = {{"mid", firstId + i}, {"curnum", 150000}, {"neednum", 200000}, {"state", 1 + i % 3},
                     {"rewardtype", 1},    {"reward", 25000},  {"shareward", 0},    {"desc", "Win 200K chips"}};
        if (event) {
            // Days ahead, each row a different time left.
            node["expire"] = kNow + 5 * 86400 + i * 3671;
            node["showtime"] = 1;
        }
        list.push_back(node);
    }
    return list;
}

void loadThreeLists()
{
    MissionModel::getInstance()->responseLoadMission({{"daily", missions(1, false)},
                                                      {"event", missions(1001, true)},
                                                      {"common", missions(2001, false)},
                                                      {"dailyexpire", kNow + 86400}});
}

// One frame's countdown pass over 100 shown event rows. Arg 0: the time texts stay as they are (most
// frames); arg 1: a minute passes every frame, so every row rewrites and places its label.
void BM_EventCountdownHundredRows(benchmark::State& state)
{
    engine::Scene* scene = stage();
    loadThreeLists();
    EventListTab* page = EventListTab::create();
    scene->addChild(page);
    page->startCountdown();
    int step = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            clockMs += (++step % 2 == 0 ? -60000 : 60000);
        }
        page->update(1.0f / 60);
    }
    page->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    MissionModel::getInstance()->clearData();
}
BENCHMARK(BM_EventCountdownHundredRows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole reload reaching the dialog: three pages rebuild a hundred rows each, then the frame's
// pool releases what they dropped.
void BM_RefreshAllMission(benchmark::State& state)
{
    engine::Scene* scene = stage();
    loadThreeLists();
    MissionDialog* dialog = MissionDialog::create();
    scene->addChild(dialog, 1);
    LayoutUtil::layoutParentCenter(dialog);
    MissionManager::getInstance()->initMissionDialog(dialog);
    for (auto _ : state) {
        MissionManager::getInstance()->refreshAllMission();
        engine::AutoreleasePool::getInstance()->clear();
    }
    MissionManager::getInstance()->quit();
    dialog->removeFromParent();
    engine::AutoreleasePool::getInstance()->clear();
    MissionModel::getInstance()->clearData();
}
BENCHMARK(BM_RefreshAllMission)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
