// The board's cost: building one (every card, frame, effect and mark is made once), and one hand on
// it (thirteen cards put face up, labels and marks shown and settled, then everything cleared).
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "gamescene/PokerSlotsNode.h"
#include "utils/PokerUtil.h"
#include "support/PhoneWindow.h"

namespace {

engine::Scene* stage() {
    static engine::Scene* scene = [] {
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director, "bench");
        engine::Scene* running = engine::Scene::create();
        director->runWithScene(running);
        director->mainLoop(0);
        return running;
    }();
    return scene;
}

void BM_BoardCreate(benchmark::State& state) {
    engine::Scene* scene = stage();
    for (auto _ : state) {
        PokerSlotsNode* board = PokerSlotsNode::create(0, int(state.range(0)));
        scene->addChild(board);
        board->removeFromParent();
        engine::Director::getInstance()->mainLoop(0);
    }
}
BENCHMARK(BM_BoardCreate)->Arg(0)->Arg(1);

void BM_BoardHand(benchmark::State& state) {
    engine::Scene* scene = stage();
    PokerSlotsNode* board = PokerSlotsNode::create(0, 0);
    scene->addChild(board);
    std::vector<Poker> cards;
    for (int pos = 0; pos < PokerSlotsNode::CELL_COUNT; ++pos) {
        cards.emplace_back(pos % 4, 2 + pos, pos);
    }
    for (auto _ : state) {
        board->showPoker(cards, true, false, false);
        for (int row = 0; row < PokerSlotsNode::ROW_COUNT; ++row) {
            board->showPokerTypeNode(row, POKER_TYPE_FLUSH, 4);
        }
        board->showRowWin(1, 0, -1, 0, 0);
        board->showScoop(3, 0);
        // One long frame ends the rises and the badge's pop, so no actions pile up.
        engine::Director::getInstance()->mainLoop(1.0f);
        board->hideALl();
    }
    board->removeFromParent();
}
BENCHMARK(BM_BoardHand);

} // namespace

BENCHMARK_MAIN();
