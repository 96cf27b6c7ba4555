// The lobby's cost: building it anew (it is rebuilt after every table) with all twenty dialogs,
// and one idle frame (update, render and read-back at 1024 x 614), headless.
//   bench_lobby --benchmark_filter=HallLayerCreate   (target: under 20 ms)
// Fonts remember the line widths they measured; the cold variant forgets them before each build.
//   bench_lobby --benchmark_filter=IdleLobbyFrame    (target: under 6 ms)
#include <benchmark/benchmark.h>

#include <memory>

#include "app/LobbyDialogBuilders.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hall/HallLayer.h"
#include "manager/HallManager.h"
#include "model/GameModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/RUtils.h"
#include "support/PhoneWindow.h"
#include "support/TemporaryFolder.h"
#include "utils/Screen.h"

namespace {

engine::Scene* stage()
{
    static engine::Scene* scene = [] {
        // The settings file goes to a folder of its own, not wherever the benchmark was started.
        static const testsupport::TemporaryFolder folder("quintara-lobby-bench");
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        LobbyDialogBuilders::install();
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director, "bench");
        Screen::init(1024, 614);
        UserModel::getInstance()->initUser(77, "bench");
        User* user = UserModel::getInstance()->getUser();
        user->setUserName("Rowan");
        user->setCoin(1234567);
        user->setUserLevelInfo(12, 340, 1000);
        engine::Scene* running = engine::Scene::create();
        director->runWithScene(running);
        director->mainLoop(0);
        return running;
    }();
    return scene;
}

void createHallLayer(benchmark::State& state, bool cold)
{
    stage();
    HallManager* hall = HallManager::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hall->getHallLayer());
        state.PauseTiming();
        hall->quit();
        engine::Director::getInstance()->mainLoop(0);
        if (cold) {
            engine::Font::forgetLineWidths();
        }
        state.ResumeTiming();
    }
}

void BM_HallLayerCreate(benchmark::State& state)
{
    createHallLayer(state, false);
}
BENCHMARK(BM_HallLayerCreate)->Unit(benchmark::kMillisecond);

void BM_HallLayerCreateCold(benchmark::State& state)
{
    createHallLayer(state, true);
}
BENCHMARK(BM_HallLayerCreateCold)->Unit(benchmark::kMillisecond);

// The lobby in normal mode with nothing queued and no dialog open.
void BM_IdleLobbyFrame(benchmark::State& state)
{
    engine::Scene* scene = stage();
    GameModel::getInstance()->setFinishFantasyTutorial(true);
    HallManager* hall = HallManager::getInstance();
    HallLayer* lobby = hall->getHallLayer();
    scene->addChild(lobby);
    lobby->showFinished();
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
        director->drawScene(*renderer);
        const engine::Image frame = renderer->readPixels();
        benchmark::DoNotOptimize(frame.getData());
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
    lobby->removeFromParent();
    hall->quit();
}
BENCHMARK(BM_IdleLobbyFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
