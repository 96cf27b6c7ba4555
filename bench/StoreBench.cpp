// The store's costs: building the dialog over a full catalogue, one refresh of its rows, and the
// header countdown's frame (the text unchanged on most frames, a new second on the others).
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "model/DailyOfferData.h"
#include "model/DiscountData.h"
#include "model/ProductItemData.h"
#include "model/StoreModel.h"
#include "net/RequestController.h"
#include "resources/RUtils.h"
#include "store/ExtraChipsCountdownNode.h"
#include "store/StoreDialog.h"
#include "support/PhoneWindow.h"
#include "utils/Screen.h"

namespace {

constexpr int kNow = 1700000000;
// The multiplication is done in 64 bits because 1700000000 * 1000 does not fit in a 32-bit int.
// The clock given to RequestController reads this variable on each call, so adding 1000 moves it
// on by one second. It is not set back between runs.
int64_t clockMs = int64_t(kNow) * 1000;

// The static local runs its lambda on the first call and later calls return the same scene. The
// benchmarks call this before their timed loops, so the setup stays out of the figures.
engine::Scene* stage()
{
    static engine::Scene* scene = [] {
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        Screen::init(1024, 614);
        engine::Director* director = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director, "bench");
        engine::Scene* running = engine::Scene::create();
        director->runWithScene(running);
        director->mainLoop(0);
        RequestController::getInstance()->setClock([] { return clockMs; });
        RequestController::getInstance()->setServerTime(kNow);
        // A full store: the offers, the gift pack, seven packs with extras and a running discount.
        StoreModel* store = StoreModel::getInstance();
        store->addProductItem(new ProductItemData("month_1", 999, 3000000, 0, PRODUCT_TYPE_MONTH_OFFER, 100000));
        store->addProductItem(new ProductItemData("gift_1", 299, 1000000, 0, PRODUCT_TYPE_NEW_GIFT_PACKAGE, 0));
        for (int i = 0; i < 7; ++i) {
            // The numbers grow with i: pack_0 gets 499, 100000 and 0, pack_6 gets 3499, 700000 and
            // 300000.
            store->addProductItem(new ProductItemData("pack_" + std::to_string(i), 499 + 500 * i,
                                                      100000 * (i + 1), 50000 * i, PRODUCT_TYPE_NORMAL, 0));
        }
        store->setNewGiftPackageEnable(true);
        store->setHaveDailySpecialOffer(true);
        store->setDailySpecialOfferData(DailySpecialOfferData("daily_1", 199, 10000000, 1999, ""));
        // The window opens ten seconds before kNow and closes two hours after it, so the clock's
        // starting time lies inside.
        store->setDiscountData(DiscountData(kNow - 10, kNow + 7200, 50));
        return running;
    }();
    return scene;
}

void BM_StoreDialogBuild(benchmark::State& state)
{
    stage();
    for (auto _ : state) {
        StoreDialog* dialog = StoreDialog::create();
        benchmark::DoNotOptimize(dialog);
        // Clearing the pool inside the timed loop counts its cost in each iteration and keeps
        // released objects from piling up.
        engine::AutoreleasePool::getInstance()->clear();
    }
}
BENCHMARK(BM_StoreDialogBuild)->Unit(benchmark::kMillisecond);

void BM_StoreRefreshNewGiftAndNormalData(benchmark::State& state)
{
    engine::Scene* scene = stage();
    StoreDialog* dialog = StoreDialog::create();
    scene->addChild(dialog);
    for (auto _ : state) {
        dialog->refreshNewGiftAndNormalData();
    }
    // The scene is shared by the benchmarks, so the dialog has to leave it before the next one
    // runs.
    scene->removeChild(dialog, true);
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_StoreRefreshNewGiftAndNormalData)->Unit(benchmark::kMillisecond);

// Arg 0: the same second (most frames); arg 1: a second passes every frame.
void BM_ExtraChipsCountdownFrame(benchmark::State& state)
{
    engine::Scene* scene = stage();
    ExtraChipsCountdownNode* countdown = ExtraChipsCountdownNode::create();
    scene->addChild(countdown);
    // The end lies 2,592,000 seconds after kNow, so a ticking run can take that many one-second
    // steps from the clock's first value before reaching it.
    countdown->setExtraChipsDate(50, kNow + 30 * 86400);
    const bool ticking = state.range(0) == 1;
    for (auto _ : state) {
        if (ticking) {
            clockMs += 1000;
        }
        // The step is 1/60 in both cases, so the two runs differ only in the clock, which is moved
        // before the update.
        countdown->update(1.0f / 60);
    }
    scene->removeChild(countdown, true);
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_ExtraChipsCountdownFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
