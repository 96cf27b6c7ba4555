// The poster picture lookup and the login reward dialog's build.
//   bench_rewards --benchmark_filter=IsPostPicExit     (a poster folder of 1,000 files)
//   bench_rewards --benchmark_filter=LoginRewardBuild  (five day cards, panel, title and OK)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "hall/LoginRewardDialog.h"
#include "model/GameModel.h"
#include "resources/Constants.h"
#include "resources/RUtils.h"
#include "support/PhoneWindow.h"
#include "utils/MD5.h"
#include "utils/Screen.h"
#include "utils/VespraUtil.h"

namespace {

void prepare()
{
    static const bool done = [] {
        char pattern[] = "/tmp/rewards-bench-XXXXXX";
        engine::FileUtils::getInstance()->setWritablePath(std::string(::mkdtemp(pattern)) + "/");
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        Screen::init(1024, 614);
        testsupport::PhoneWindow::open(engine::Director::getInstance(), "bench");
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }();
    (void)done;
}

// The lookup of a cached notice poster among 999 cached pictures of the other kinds, which it
// leaves alone; the wanted file is met wherever the listing puts it.
void BM_IsPostPicExitThousandFiles(benchmark::State& state)
{
    prepare();
    const std::string folder = VespraUtil::getExternalPath() + Constants::FOLDER_POST;
    std::filesystem::create_directories(folder);
    const char* const kinds[] = {"post_discount_", "post_update_", "post_dailyoffer_"};
    for (int i = 0; i < 999; ++i) {
        std::ofstream(folder + kinds[i % 3] + md5("http://pictures/" + std::to_string(i))) << "x";
    }
    const std::string url = "http://pictures/notice.png";
    std::ofstream(folder + "post_normal_" + md5(url)) << "x";
    for (auto _ : state) {
        benchmark::DoNotOptimize(VespraUtil::isPostPicExit(url, "post_normal"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IsPostPicExitThousandFiles)->Unit(benchmark::kMicrosecond);

void BM_LoginRewardBuild(benchmark::State& state)
{
    prepare();
    GameModel* model = GameModel::getInstance();
    model->setLoginDays(3);
    model->setLoginRewards({1000, 2000, 3000, 5000, 10000});
    for (auto _ : state) {
        LoginRewardDialog* dialog = LoginRewardDialog::create();
        benchmark::DoNotOptimize(dialog);
        dialog->retain();
        dialog->release();
    }
}
BENCHMARK(BM_LoginRewardBuild)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
