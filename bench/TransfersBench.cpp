// The main thread's share of the transfer workers: announcing one finished download to every
// picture node on screen (each compares id and path), as the pump does once per finished job.

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "net/DownLoadManager.h"
#include "net/DownLoadTask.h"
#include "net/DynamicImage.h"

namespace {

void BM_AnnounceDownloadToPictureNodes(benchmark::State& state)
{
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("bench");
    view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
    director->setView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0);
    const int nodes = static_cast<int>(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        DynamicImage* image = DynamicImage::createDynamicImage();
        image->setCurTaskPath("/cache/TaskIcon/" + std::to_string(i));
        scene->addChild(image);
    }
    DownLoadTask job("http://pictures.example/a.png", "/cache/TaskIcon/none", 1, -1);
    DownLoadManager* manager = DownLoadManager::getInstance();
    for (auto _ : state) {
        manager->dealResult(&job);
    }
    state.SetItemsProcessed(state.iterations());
    director->purge();
}
BENCHMARK(BM_AnnounceDownloadToPictureNodes)->Arg(10)->Arg(100)->Arg(500);

} // namespace

BENCHMARK_MAIN();
