// Choosing a table, headless: the stake dialog's build (it is made with every lobby), and the frames
// from a play-now tap to the start of the table's slide against the loopback web service and dealer
// answering at once, with frames paced at 60 per second as on a phone.
//   bench_table_choice --benchmark_filter=StakeSelectDialogCreate   (target: under 5 ms)
//   bench_table_choice --benchmark_filter=PlayNowToTable            (frames: a figure to keep)
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/LobbyDialogBuilders.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "hall/HallLayer.h"
#include "hall/StakeSelectDialog.h"
#include "manager/HallManager.h"
#include "manager/MainGameManager.h"
#include "manager/StakeSelectManager.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "net/RequestController.h"
#include "peer/DealerPeer.h"
#include "peer/WebServicePeer.h"
#include "resources/RUtils.h"
#include "socket/RequestResponseManager.h"
#include "support/PhoneWindow.h"
#include "support/TemporaryFolder.h"
#include "utils/Screen.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr int kUserId = 1000;
constexpr float kFrame = 1.0f / 60;

Json desk(int did, int stake, int64_t minBuyIn)
{
    return {{"did", did},           {"type", 1},         {"seat", 3},     {"level", 2},
            {"smallblind", stake}, {"minbuyin", minBuyIn}, {"maxbuyin", 0}, {"fee", 0},
            {"validate", 1}};
}

engine::Scene* stage()
{
    static engine::Scene* scene = [] {
        // The settings file goes to a folder of its own, not wherever the benchmark was started.
        static const testsupport::TemporaryFolder folder("quintara-table-choice-bench");
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        LobbyDialogBuilders::install();
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director, "bench");
        Screen::init(1024, 614);
        UserModel::getInstance()->initUser(kUserId, "bench");
        UserModel::getInstance()->getUser()->setCoin(50000);
        GameModel::getInstance()->setFinishPineappleTutorial(true);
        GameModel::getInstance()->setFinishFantasyTutorial(true);
        // Six standard stakes: every stake button is filled.
        const Json desks = Json::array({desk(11, 50, 900), desk(12, 100, 2000), desk(13, 200, 4000),
                                        desk(14, 500, 9000), desk(15, 1000, 20000), desk(16, 5000, 90000)});
        ConfigModel::getInstance()->responseLoadConfigs(
            {{"dataversion", 2147483647}, {"constants", {{"url", Json::object()}}}, {"data", {{"cfg_desk", desks}}}});
        engine::Scene* running = engine::Scene::create();
        director->runWithScene(running);
        director->mainLoop(0);
        return running;
    }();
    return scene;
}

void BM_StakeSelectDialogCreate(benchmark::State& state)
{
    stage();
    StakeSelectManager::getInstance()->setEnableSelectSeat(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(StakeSelectDialog::create());
        state.PauseTiming();
        engine::Director::getInstance()->mainLoop(0); // the autorelease pool lets it go
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StakeSelectDialogCreate)->Unit(benchmark::kMillisecond);

// One frame at the phone's pace; the pump runs inside the engine's frame.
void paced(std::chrono::steady_clock::time_point& next)
{
    engine::Director::getInstance()->mainLoop(kFrame);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
}

void BM_PlayNowToTable(benchmark::State& state)
{
    stage();
    engine::Director* director = engine::Director::getInstance();
    peer::WebServicePeer web;
    peer::DealerPeer::Options options;
    options.userId = kUserId;
    options.deskConfigId = 11;
    RequestController::TransferSettings transfer = RequestController::getInstance()->getTransferSettings();
    transfer.url = web.url();
    RequestController::getInstance()->setTransferSettings(transfer);
    RequestController::getInstance()->reset();
    UpdaterManager::getInstance()->start();
    MainGameManager* table = MainGameManager::getInstance();
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A dealer of its own each time: one that has seated the user answers the ping with the table.
        auto dealer = std::make_unique<peer::DealerPeer>(options);
        web.setResult("Game", "choseGameServer",
                      {{"errorcode", 0}, {"host", "127.0.0.1"}, {"port", dealer->port()}, {"inDesk", 0}});
        HallLayer* lobby = HallManager::getInstance()->getHallLayer();
        director->getRunningScene()->addChild(lobby);
        lobby->showFinished();
        state.ResumeTiming();
        auto next = std::chrono::steady_clock::now();
        StakeSelectManager::getInstance()->enterGame(0, 1); // the play-now card's own call
        while (VespraManager::getInstance()->getCurLayerId() != LAYER_ID_GAME) {
            paced(next);
            ++frames;
        }
        state.PauseTiming();
        table->quit();
        HallManager::getInstance()->quit();
        lobby->removeFromParent();
        RequestResponseManager::getInstance()->reset();
        while (RequestResponseManager::getInstance()->isConnected()) {
            director->mainLoop(kFrame);
        }
        VespraManager::getInstance()->setCurLayerId(LAYER_ID_HALL);
        director->mainLoop(kFrame);
        dealer.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    UpdaterManager::getInstance()->stop();
}
BENCHMARK(BM_PlayNowToTable)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
