/*
 * Times the poker rules: classifying a row, comparing two rows and sorting a fourteen-card hand
 * into groups. The random benchmarks prepare their hands before the loop and cycle through them,
 * so dealing is not timed and the input varies from call to call. The two sweeps instead run
 * through every five-card or three-card combination of the deck and report the time per row.
 * Results go to DoNotOptimize, so the compiler cannot drop the calls.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "utils/FantasyPokerTypeData.h"
#include "utils/PokerUtil.h"

namespace {

// Yields 52 cards in a fixed order, thirteen to a type, so a card sits at index type * 13 + num -
// 2; type 2 with num 5 is at 29. The sweeps rely on there being no duplicates.
std::vector<Poker> deck() {
    std::vector<Poker> cards;
    for (int type = 0; type < 4; ++type) {
        for (int num = 2; num <= 14; ++num) cards.emplace_back(type, num, -1);
    }
    return cards;
}

// Shuffles the whole deck for each hand and copies its first cards, so no card repeats within a
// hand, though different hands may share cards. The size must not exceed 52. The fixed seed gives
// the same hands on each run.
std::vector<std::vector<Poker>> randomHands(size_t count, size_t size) {
    std::mt19937 random(7);
    std::vector<Poker> cards = deck();
    std::vector<std::vector<Poker>> hands;
    for (size_t i = 0; i < count; ++i) {
        std::shuffle(cards.begin(), cards.end(), random);
        hands.emplace_back(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(size));
    }
    return hands;
}

// CPU time per row over every iteration of a whole-deck sweep.
benchmark::Counter perRow(long rows) {
    // kIsRate divides the rows by the measured seconds and kInvert turns that into seconds per
    // row: 2,598,960 rows in 0.26 s come out at about 100 ns.
    return benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GetPokerGroupTypeFiveCards(benchmark::State& state) {
    const auto rows = randomHands(1024, 5);
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index without a division and works only because the number of hands
        // is a power of two: 1024 & 1023 is 0 again. A different count needs a different mask.
        benchmark::DoNotOptimize(PokerUtil::getPokerGroupType(rows[i++ & 1023]));
    }
}
BENCHMARK(BM_GetPokerGroupTypeFiveCards);

void BM_ComparePokerFiveCards(benchmark::State& state) {
    const auto rows = randomHands(1024, 5);
    size_t i = 0;
    for (auto _ : state) {
        // Compares each row with the next, the last one (1023) with row 0. The index is used twice
        // here, so it is advanced in a statement of its own.
        benchmark::DoNotOptimize(PokerUtil::comparePoker(rows[i & 1023], rows[(i + 1) & 1023]));
        ++i;
    }
}
BENCHMARK(BM_ComparePokerFiveCards);

void BM_ClassifyTopRow(benchmark::State& state) {
    const auto rows = randomHands(1024, 3);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PokerUtil::getPokerGroupType(rows[i++ & 1023]));
    }
}
BENCHMARK(BM_ClassifyTopRow);

// A top row against a middle row of the same board, as the foul check compares them.
void BM_CompareTopWithMiddle(benchmark::State& state) {
    // All eight cards of a board come from one shuffle, so the three of the top and the five of
    // the middle never overlap.
    const auto boards = randomHands(1024, 8);
    std::vector<std::vector<Poker>> tops;
    std::vector<std::vector<Poker>> middles;
    for (const auto& board : boards) {
        tops.emplace_back(board.begin(), board.begin() + 3);
        middles.emplace_back(board.begin() + 3, board.end());
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PokerUtil::comparePoker(tops[i & 1023], middles[i & 1023]));
        ++i;
    }
}
BENCHMARK(BM_CompareTopWithMiddle);

void BM_GroupFourteenCards(benchmark::State& state) {
    const auto hands = randomHands(64, 14);
    FantasyPokerTypeData data;
    size_t i = 0;
    for (auto _ : state) {
        // The hand is copied in each time, so the prepared hands stay intact whatever the sort
        // does to its cards. The copy is part of the measured time, and the same data object is
        // reused throughout.
        data.pokers = hands[i++ & 63];
        data.startSortPokerType(0);
        benchmark::DoNotOptimize(data.groupCounts.data());
    }
}
BENCHMARK(BM_GroupFourteenCards)->Unit(benchmark::kMicrosecond);

void BM_ClassifyAllFiveCardRows(benchmark::State& state) {
    const std::vector<Poker> cards = deck();
    // Filled with five cards at the start only to give the row its size, since the loops assign by
    // index.
    std::vector<Poker> row(cards.begin(), cards.begin() + 5);
    long total = 0;
    for (auto _ : state) {
        long rows = 0;
        // Each card is set where its loop moves it, so the sweep times the rows, not their copies.
        for (int a = 0; a < 52; ++a) {
            // Each inner loop starts one past the outer index, so every set of five is visited
            // once, in one order: 52*51*50*49*48 / 120 = 2,598,960 rows. The last is 47, 48, 49,
            // 50, 51; for a larger a the inner loops find nothing.
            row[0] = cards[a];
            for (int b = a + 1; b < 52; ++b) {
                row[1] = cards[b];
                for (int c = b + 1; c < 52; ++c) {
                    row[2] = cards[c];
                    for (int d = c + 1; d < 52; ++d) {
                        row[3] = cards[d];
                        for (int e = d + 1; e < 52; ++e) {
                            row[4] = cards[e];
                            benchmark::DoNotOptimize(PokerUtil::getPokerGroupType(row));
                            ++rows;
                        }
                    }
                }
            }
        }
        state.counters["rows"] = static_cast<double>(rows);
        // The sum over all iterations is what perRow needs, because the time it is divided by also
        // covers all of them.
        total += rows;
    }
    state.counters["per_row"] = perRow(total);
}
BENCHMARK(BM_ClassifyAllFiveCardRows)->Unit(benchmark::kMillisecond);

// The same sweep for three cards, 52*51*50 / 6 = 22,100 rows per iteration.
void BM_ClassifyAllThreeCardRows(benchmark::State& state) {
    const std::vector<Poker> cards = deck();
    std::vector<Poker> row(cards.begin(), cards.begin() + 3);
    long total = 0;
    for (auto _ : state) {
        long rows = 0;
        for (int a = 0; a < 52; ++a) {
            row[0] = cards[a];
            for (int b = a + 1; b < 52; ++b) {
                row[1] = cards[b];
                for (int c = b + 1; c < 52; ++c) {
                    row[2] = cards[c];
                    benchmark::DoNotOptimize(PokerUtil::getPokerGroupType(row));
                    ++rows;
                }
            }
        }
        total += rows;
    }
    state.counters["per_row"] = perRow(total);
}
BENCHMARK(BM_ClassifyAllThreeCardRows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
