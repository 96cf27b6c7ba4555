#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "gamescene/FantasyArrangement.h"

namespace {

std::vector<std::vector<Poker>> randomHands(size_t count, size_t size) {
    std::vector<Poker> deck;
    for (int type = 0; type < 4; ++type) {
        for (int num = 2; num <= 14; ++num) deck.emplace_back(type, num, -1);
    }
    std::mt19937 random(11);
    std::vector<std::vector<Poker>> hands;
    for (size_t i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        hands.emplace_back(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
    }
    return hands;
}

// A fourteen-card hand loaded and filled by the timeout, as the screen does when the time runs out.
void BM_TimeoutFill(benchmark::State& state) {
    const auto hands = randomHands(256, 14);
    FantasyArrangement board;
    size_t i = 0;
    for (auto _ : state) {
        board.resetAll();
        board.setHand(hands[i++ & 255]);
        board.pokerChange();
        board.fillRows();
        board.repairFoul();
        benchmark::DoNotOptimize(board.getRow(0).data());
    }
}
BENCHMARK(BM_TimeoutFill)->Unit(benchmark::kMicrosecond);

// The three comparisons of a full board, on boards the timeout filled (some of them fouled).
void BM_CheckFoul(benchmark::State& state) {
    const auto hands = randomHands(256, 14);
    std::vector<FantasyArrangement> boards(hands.size());
    for (size_t i = 0; i < hands.size(); ++i) {
        boards[i].setHand(hands[i]);
        boards[i].pokerChange();
        boards[i].fillRows();
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[i++ & 255].checkFoul());
    }
}
BENCHMARK(BM_CheckFoul);

// The regrouping of what a put leaves: 11 cards after the top, 9 after a five-card row; 14 after a
// reselect of every row.
void BM_GroupingAfterPut(benchmark::State& state) {
    const auto hands = randomHands(256, static_cast<size_t>(state.range(0)));
    FantasyArrangement board;
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board.setHand(hands[i++ & 255]);
        state.ResumeTiming();
        board.pokerChange();
        benchmark::DoNotOptimize(board.getGroups(0).data());
    }
}
BENCHMARK(BM_GroupingAfterPut)->Arg(9)->Arg(11)->Arg(14)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
