#include <benchmark/benchmark.h>

#include <string>

#include "utils/JSONHelper.h"
#include "utils/MD5.h"

namespace {

void BM_Md5OfUrl(benchmark::State& state) {
    const std::string url = "https://img.example.com/avatars/" + std::string(68, 'x');  // 100 bytes
    for (auto _ : state) {
        benchmark::DoNotOptimize(md5(url));
    }
}
BENCHMARK(BM_Md5OfUrl);

// A reply of 1,000 members; the lookup goes for the last one, the slowest case of the member search.
void BM_OptInt64OnLargeReply(benchmark::State& state) {
    JSONHelper::Node reply = JSONHelper::Node::object();
    for (int i = 0; i < 1000; ++i) {
        reply["member" + std::to_string(i)] = 9007199254740993LL + i;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(JSONHelper::optInt64(reply, "member999", -1));
    }
}
BENCHMARK(BM_OptInt64OnLargeReply);

} // namespace

BENCHMARK_MAIN();
