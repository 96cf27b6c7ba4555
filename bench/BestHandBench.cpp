// Building the miniature best-hand board of thirteen cards, as a player card or a friend row does.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "hall/BestHandNode.h"
#include "support/PhoneWindow.h"

namespace {

void stage() {
    static const bool ready = [] {
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director, "bench");
        director->runWithScene(engine::Scene::create());
        director->mainLoop(0);
        return true;
    }();
    static_cast<void>(ready);
}

void BM_BestHandCreate(benchmark::State& state) {
    stage();
    std::vector<Poker> cards;
    for (int i = 0; i < BestHandNode::CELL_COUNT; ++i) {
        cards.emplace_back(i % 4, 2 + i, i);
    }
    for (auto _ : state) {
        BestHandNode* board = BestHandNode::create(cards, 0, 0.31f, 3);
        benchmark::DoNotOptimize(board);
        engine::Director::getInstance()->mainLoop(0); // the autorelease pool lets it go
    }
}
BENCHMARK(BM_BestHandCreate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
