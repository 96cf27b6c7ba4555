// One frame of the full three-seat table mid-hand, headless at 1024 x 614: the frame pump's server
// steps, every scheduled call and action, then the scene drawn offscreen and read back as an image.
//   taskset -c 2 bench_table_frame
#include <memory>

#include <benchmark/benchmark.h>

#include "TableBenchSession.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "gamescene/MainGameLayer.h"
#include "gamescene/PokerSlotsNode.h"
#include "gamescene/PokerTypeNode.h"

using tablebench::TableBenchSession;

namespace {

constexpr int kUserSeat = 2;

// Every piece of the table the frame is meant to carry is there.
bool fullTable(const MainGameLayer* table)
{
    if (table->getUserPokers().size() != 3 || !table->getCanOperate()) {
        return false;
    }
    for (int seat = 0; seat < 3; ++seat) {
        if (seat != kUserSeat && table->getPokerSends(seat).size() != 3) {
            return false;
        }
        const PokerSlotsNode* board = table->getPokerSlotsNode(seat);
        if (!board->pokerIsVisible(0) || !board->pokerIsVisible(8) || !board->getPokerTypeNode(0)->isVisible()) {
            return false;
        }
    }
    return true;
}

// The second deal of a hand: five cards on each board (the top rows complete and labelled), the
// user's three new cards open, the others' three face down on their trays, every turn countdown
// running.
std::unique_ptr<TableBenchSession> midHand()
{
    auto session = std::make_unique<TableBenchSession>();
    const tablebench::HandCards cards = tablebench::shuffledHand(17);
    if (!session->join() || !session->startHand(1) || !session->playRound(1, cards) ||
        !session->deal(2, cards[0][1])) {
        return nullptr;
    }
    session->frames(2.0f); // the dealt cards have landed on the trays
    return fullTable(session->screen()) ? std::move(session) : nullptr;
}

void BM_TableFrameMidHand(benchmark::State& state)
{
    std::unique_ptr<TableBenchSession> session = midHand();
    if (!session) {
        state.SkipWithError("the table did not reach the middle of a hand");
        return;
    }
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        session->update(tablebench::kFrame);
        director->drawScene(*renderer);
        const engine::Image frame = renderer->readPixels();
        benchmark::DoNotOptimize(frame.getData());
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
}
// Ten seconds of frames at 60 a second, inside the fifteen-second turn.
BENCHMARK(BM_TableFrameMidHand)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
