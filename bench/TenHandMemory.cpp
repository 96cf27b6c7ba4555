// Peak memory of a session of ten whole hands at the three-seat table against the loopback game
// server, headless on the stepped clock: each hand dealt, arranged by touch, sent, settled.
//   bench_ten_hands
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "TableBenchSession.h"

using tablebench::TableBenchSession;

namespace {

constexpr int kHands = 10;

double peakResidentMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Plays one hand; false, with the step that failed, when the table did not follow.
bool playHand(TableBenchSession& session, int hand, benchmark::State& state)
{
    const tablebench::HandCards cards = tablebench::shuffledHand(unsigned(hand));
    if (!session.startHand(hand)) {
        state.SkipWithError("a hand did not start");
        return false;
    }
    for (int round = 1; round <= 5; ++round) {
        if (!session.playRound(round, cards)) {
            state.SkipWithError("a deal was not played through");
            return false;
        }
    }
    if (!session.finishHand()) {
        state.SkipWithError("a hand result was not settled");
        return false;
    }
    return true;
}

void BM_TenHandSession(benchmark::State& state)
{
    int played = 0;
    for (auto _ : state) {
        TableBenchSession session;
        if (!session.join()) {
            state.SkipWithError("the table did not come up");
            return;
        }
        for (int hand = 1; hand <= kHands; ++hand) {
            if (!playHand(session, hand, state)) {
                return;
            }
            ++played;
        }
    }
    state.counters["hands"] = played;
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
}
BENCHMARK(BM_TenHandSession)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
