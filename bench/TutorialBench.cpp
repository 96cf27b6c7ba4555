// The lesson table headless at 1024 x 614 on the stepped clock: a whole Pineapple lesson from its
// first step to its close, driven by injected touches as a player would (a figure to keep), and one
// frame of the lesson table mid-comparison with every board full, drawn offscreen and read back as
// an image (within the table's frame figure, under 8 ms).
//   taskset -c 2 bench_tutorial
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/BaseButton.h"
#include "common/OnOffBtn.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "gamedialog/ResultDetailDialog.h"
#include "gamescene/PokerNode.h"
#include "gamescene/PokerTypeBtnBar.h"
#include "model/GameModel.h"
#include "model/User.h"
#include "model/UserModel.h"
#include "resources/RUtils.h"
#include "tutorial/TutorialDialog.h"
#include "tutorial/TutorialFantasyLayer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTipNode.h"
#include "utils/Screen.h"
#include "support/PhoneWindow.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::Vec2;

constexpr float kFrame = 1.0f / 60;

void prepareProcess()
{
    static const bool done = [] {
        static const testsupport::TemporaryFolder folder("tutorial-bench");
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
        RUtils::getInstance()->init();
        Screen::init(1024, 614);
        return true;
    }();
    (void)done;
}

// A window whose running scene holds one layer standing in for the lobby, with a replayed lesson
// (a replay reports nothing, so no server is needed).
class LessonTable {
public:
    LessonTable()
    {
        prepareProcess();
        director_ = engine::Director::getInstance();
        testsupport::PhoneWindow::open(director_);
        engine::Scene* scene = engine::Scene::create();
        lobby_ = engine::Layer::create();
        scene->addChild(lobby_);
        director_->runWithScene(scene);
        director_->mainLoop(0);
        UserModel::getInstance()->initUser(1000, "sess-1000");
        UserModel::getInstance()->getUser()->setCoin(5000);
        GameModel::getInstance()->setFinishPineappleTutorial(true);
        GameModel::getInstance()->setFinishFantasyTutorial(true);
    }
    ~LessonTable()
    {
        TutorialManager::getInstance()->quit();
        director_->purge();
    }
    LessonTable(const LessonTable&) = delete;
    LessonTable& operator=(const LessonTable&) = delete;

    TutorialDialog* open()
    {
        TutorialManager::getInstance()->initTutorialiDalog(TUTORIAL_TYPE_PINEAPPLE, lobby_);
        frames(30);
        return TutorialManager::getInstance()->getDialog();
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            director_->mainLoop(kFrame);
        }
    }
    // One input the lesson waits for, when there is one; false while it only waits for time.
    bool act(TutorialDialog* dialog)
    {
        TutorialTipNode* tip = dialog->getTipNode();
        if (dialog->getIsDragArmed()) {
            drag(dialog->getCurCard());
            return true;
        }
        std::vector<BaseButton*> buttons = {dialog->getOkBtn(), dialog->getDetailBtn()};
        if (tip->isVisible()) {
            buttons.push_back(tip->getNextButton());
            buttons.push_back(tip->getOkButton());
        }
        for (BaseButton* button : buttons) {
            if (button->isVisible() && button->isEnabled()) {
                tap(world(button));
                return true;
            }
        }
        ResultDetailDialog* detail = dialog->getResultDetailDialog();
        if (detail->isVisible() && detail->getCloseBtn()->isEnabled() && dialog->getStep() == 17) {
            tap(world(detail->getCloseBtn()));
            return true;
        }
        if (dialog->getFantasyLayer()->isVisible()) {
            return pressFantasyControl(dialog->getFantasyLayer());
        }
        return false;
    }

private:
    static Vec2 world(engine::Node* node)
    {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }
    void tap(const Vec2& at)
    {
        engine::EventDispatcher* events = director_->getEventDispatcher();
        events->dispatchTouchBegan(1, at);
        frames(1);
        events->dispatchTouchEnded(1, at);
        frames(1);
    }
    void drag(engine::Node* card)
    {
        engine::EventDispatcher* events = director_->getEventDispatcher();
        events->dispatchTouchBegan(1, world(card));
        frames(1);
        events->dispatchTouchMoved(1, Vec2(500, 300));
        frames(1);
        events->dispatchTouchEnded(1, Vec2(500, 300));
        frames(1);
    }
    bool pressFantasyControl(TutorialFantasyLayer* layer)
    {
        std::vector<BaseButton*> controls(layer->getTypeBar()->getButtons().begin(),
                                          layer->getTypeBar()->getButtons().end());
        controls.insert(controls.end(), layer->getPutButtons().begin(), layer->getPutButtons().end());
        controls.push_back(layer->getOkButton());
        for (BaseButton* button : controls) {
            if (button->isVisible() && button->isEnabled()) {
                tap(world(button));
                return true;
            }
        }
        OnOffBtn* sort = layer->getSortButton();
        auto* menu = static_cast<engine::Menu*>(sort->getOnButton()->getParent());
        if (sort->isVisible() && menu->isVisible() && menu->isEnabled()) {
            tap(world(sort));
            return true;
        }
        return false;
    }

    engine::Director* director_ = nullptr;
    engine::Layer* lobby_ = nullptr;
};

// From the greeting to the slide-out after the last OK: every card dragged, every button tapped, one
// frame at a time; about 90 s of lesson time.
void BM_TutorialWholePineappleLesson(benchmark::State& state)
{
    LessonTable table;
    int frames = 0;
    for (auto _ : state) {
        TutorialDialog* dialog = table.open();
        frames = 0;
        while (!dialog->getIsFinished() && frames < 20000) {
            if (!table.act(dialog)) {
                table.frames(1);
            }
            ++frames;
        }
        table.frames(30);
        if (!dialog->getIsFinished()) {
            state.SkipWithError("the lesson stalled");
            return;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_TutorialWholePineappleLesson)->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

// One lesson table frame at a step: drawn offscreen and read back as an image.
void drawFrames(benchmark::State& state, int step)
{
    LessonTable table;
    TutorialDialog* dialog = table.open();
    while (dialog->getStep() < step) {
        if (!table.act(dialog)) {
            table.frames(1);
        }
    }
    table.frames(30);
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::createOffscreen(1024, 614);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->mainLoop(kFrame);
        director->drawScene(*renderer);
        const engine::Image frame = renderer->readPixels();
        benchmark::DoNotOptimize(frame.getData());
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
}

// The third turn: the opponent's cards flying in, the user's board half full, the fold pile started.
void BM_TutorialTableFrameMidHand(benchmark::State& state)
{
    drawFrames(state, 9);
}
BENCHMARK(BM_TutorialTableFrameMidHand)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The comparison: both boards full, the full-window shade up, the compare frames blinking, the row
// marks rising, the fold pile full, the tip's Next pulsing.
void BM_TutorialTableFrameMidComparison(benchmark::State& state)
{
    drawFrames(state, 13);
}
BENCHMARK(BM_TutorialTableFrameMidComparison)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
