// Start-up and the idle frame pump.
//   bench_app --benchmark_filter=StartHook   (one cold start: hook, launch, first logo frame)
#include <benchmark/benchmark.h>

#include "app/StartHook.h"
#include "app/UpdaterManager.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"

#include <cstdlib>
#include <string>

namespace {

void prepareFolders()
{
    static const bool done = [] {
        char pattern[] = "/tmp/app-bench-XXXXXX";
        engine::FileUtils::getInstance()->setWritablePath(std::string(::mkdtemp(pattern)) + "/");
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        return true;
    }();
    (void)done;
}

// From the start hook to the first rendered frame of the logo screen, headless. Cold: once per
// process, as on a phone.
void BM_StartHookToFirstLogoFrame(benchmark::State& state)
{
    prepareFolders();
    for (auto _ : state) {
        quintaraStartHook();
        engine::Application* app = engine::Application::getInstance();
        app->initGLContextAttrs();
        app->applicationDidFinishLaunching();
        engine::Director::getInstance()->mainLoop();
        const engine::Image frame = engine::Director::getInstance()->renderToImage();
        benchmark::DoNotOptimize(frame.isValid());
    }
}
BENCHMARK(BM_StartHookToFirstLogoFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame of the pump with every queue empty.
void BM_IdlePumpFrame(benchmark::State& state)
{
    prepareFolders();
    UpdaterManager* pump = UpdaterManager::getInstance();
    for (auto _ : state) {
        pump->update(1.0f / 60);
    }
}
BENCHMARK(BM_IdlePumpFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
