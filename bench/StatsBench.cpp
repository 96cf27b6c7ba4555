// The analytics store at length (one append and one removal with 10,000 stored events, each
// committed with a full sync) and the sender draining 1,000 envelopes to a loopback collector.

#include <benchmark/benchmark.h>

#include "peer/CollectorPeer.h"
#include "stats/EventProcessor.h"
#include "stats/EventStore.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

const std::string kEvent = R"({"method":"apk_time","time":42})";
const std::string kEnvelope =
    R"({"adid":"-1","data":[{"method":"game_open"},{"method":"apk_time","time":42}],"device_info":"Pixel 9 / 15",)"
    R"("game":"com.example.game","uuid":"0b7c6f0e-4a1d-4c1e-9a7e-6c2f6d1c9a11","version_code":7,)"
    R"("version_number":"1.2.3","sign":"0123456789abcdef0123456789abcdef"})";

std::string freshFile()
{
    // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
    // array and not a literal pointer. The caller removes the folder.
    char pattern[] = "/tmp/stats-bench-XXXXXX";
    return std::string(::mkdtemp(pattern)) + "/";
}

void BM_AppendAndRemoveAtLength(benchmark::State& state)
{
    const std::string folder = freshFile();
    {
        // The inner block destroys the store before its folder is deleted.
        EventStore store(folder);
        for (int64_t i = 0; i < state.range(0); ++i) {
            // The number at the end makes each stored text unique and different from the plain
            // kEvent that the loop adds and removes.
            store.addEventCached(kEvent + std::to_string(i));
        }
        for (auto _ : state) {
            store.addEventCached(kEvent);
            store.removeEventCached(kEvent);
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(folder);
}
// Real time is used because waiting for the disk takes hardly any CPU time.
BENCHMARK(BM_AppendAndRemoveAtLength)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SenderDrainsThousandEnvelopes(benchmark::State& state)
{
    const std::string folder = freshFile();
    for (auto _ : state) {
        state.PauseTiming();
        {
            EventStore store(folder);
            // The folder is shared by all iterations, so leftovers are cleared first.
            store.clear();
            for (int i = 0; i < 1000; ++i) {
                store.addEventToSend(kEnvelope + std::to_string(i));
            }
            peer::CollectorPeer collector("0123456789abc");
            // Declared last and so destroyed first, while the store and the collector it works
            // with still exist.
            EventProcessor sender;
            state.ResumeTiming();
            sender.init(&store, collector.url());
            // The store is polled every millisecond, so the end is noticed up to about that much
            // late.
            while (!store.isEventsToSendEmpty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Keeps the teardown of sender, collector and store out of the time; the timer runs
            // again before the next pass.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SenderDrainsThousandEnvelopes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
