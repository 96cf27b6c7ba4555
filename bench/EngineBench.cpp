// One frame of a 2,000-node scene in which 500 nodes run actions (the engine core's budget: 0.5 ms).
// Wrapping a 2,000-character paragraph at 400 px against measuring it once in the same face
// (wrapping's budget: three measures; its "measures" counter is the ratio, timed alternately). Both
// start with no line widths remembered, so each shapes its text as the first time.

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/FadeTo.h"
#include "engine/Font.h"
#include "engine/GLView.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/TextWrap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using namespace engine;

// Cycles through four kinds of action by i, so 500 actions make 125 of each. Each one ends where a
// repeat can start again: the moves cancel out, the turn is a full circle, and the fade and scale
// return to 255 and 1.0. Repeating them forever therefore never drifts.
ActionInterval* busyAction(int i) {
    switch (i % 4) {
    case 0:
        return Sequence::create(MoveBy::create(0.5f, Vec2(40, 0)), MoveBy::create(0.5f, Vec2(-40, 0)));
    case 1:
        return RotateBy::create(1.0f, 360);
    case 2:
        return Sequence::create(FadeTo::create(0.4f, 60), FadeTo::create(0.4f, 255));
    default:
        return EaseExponentialInOut::create(
            Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.0f)));
    }
}

// The benchmark library may call this function several times while it settles on an iteration
// count, so each call builds its own view and scene and purges the director at the end.
void BM_FrameOf2000NodesWith500Actions(benchmark::State& state) {
    Director* director = Director::getInstance();
    GLView* view = GLView::create("bench");
    view->setDesignResolutionSize(1024, 614, ResolutionPolicy::NO_BORDER);
    director->setView(view);
    Scene* scene = Scene::create();
    int made = 0;
    int busy = 0;
    for (int group = 0; group < 40; ++group) {
        Node* parent = Node::create();
        parent->setCascadeOpacityEnabled(true);
        scene->addChild(parent, group % 3);
        ++made;
        // Each group adds one parent and 49 children, so 40 groups give exactly 2000 nodes, the
        // scene itself not counted.
        for (int child = 0; child < 49 && made < 2000; ++child, ++made) {
            Node* node = Node::create();
            node->setContentSize(Size(20, 30));
            node->setPosition(float(child * 20), float(group * 15));
            parent->addChild(node, child % 5);
            // Every third child is busy, 17 in a group. After 29 groups that makes 493, and the
            // thirtieth supplies the last 7; the remaining groups stand still.
            if (child % 3 == 0 && busy < 500) {
                node->runAction(RepeatForever::create(busyAction(busy++)));
            }
        }
    }
    director->runWithScene(scene);
    // One frame with a zero time step runs before the timed loop, keeping the scene's first-frame
    // work out of the result.
    director->mainLoop(0);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
    }
    state.counters["nodes"] = made;
    // Read while the scene still runs, before purge() below.
    state.counters["actions"] = double(director->getActionManager()->getNumberOfRunningActions());
    director->purge();
}
BENCHMARK(BM_FrameOf2000NodesWith500Actions)->Unit(benchmark::kMicrosecond);

const std::string& paragraph() {
    static const std::string text = [] {
        const char* const sentences[] = {
            "Place thirteen cards in three rows: five at the bottom, five in the middle and three on top. ",
            "The bottom row must beat the middle row, and the middle row must beat the top, or the hand fouls. ",
            "Queens or better on top take you to Fantasyland, where all fourteen cards come at once. ",
            "Royalties are paid for strong rows: a straight flush in the middle is worth thirty points. ",
        };
        // Numbered, so that no line comes back word for word: a font remembers the lines it measured.
        std::string out;
        // Appends whole sentences until there are at least 2000 characters; the resize then cuts
        // to exactly 2000, even within a word. The static keeps the finished text, so later calls
        // cost no building.
        for (size_t i = 0; out.size() < 2000; ++i) out += std::to_string(i + 1) + ". " + sentences[i % 4];
        out.resize(2000);
        return out;
    }();
    return text;
}

// Both benchmarks take their font from here, because the ratio between them only means something
// for the same face and size.
std::shared_ptr<Font> paragraphFont() { return Font::get("fonts/swissb.ttf", 22); }

void BM_MeasureParagraphOnce(benchmark::State& state) {
    const auto font = paragraphFont();
    for (auto _ : state) {
        // Inside the timed loop, so the cost of forgetting is part of this benchmark's reported
        // time, unlike in the paired rounds further down.
        Font::forgetLineWidths();
        benchmark::DoNotOptimize(font->measure(paragraph(), 0));
    }
}
BENCHMARK(BM_MeasureParagraphOnce)->Unit(benchmark::kMicrosecond);

void BM_WrapParagraphAt400(benchmark::State& state) {
    const auto font = paragraphFont();
    size_t lines = 0;
    for (auto _ : state) {
        Font::forgetLineWidths();
        lines = TextWrap::lines(*font, paragraph(), 400, 0).size();
    }
    state.counters["lines"] = double(lines);
    // The two side by side, alternating, so that the machine's load weighs on both alike.
    double wrapBest = 1e30, measureBest = 1e30;
    for (int round = 0; round < 40; ++round) {
        // Forgetting comes before each clock reading, so neither side is charged for it, and the
        // measure cannot profit from widths the wrap has just remembered.
        Font::forgetLineWidths();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(TextWrap::lines(*font, paragraph(), 400, 0));
        const auto t1 = std::chrono::steady_clock::now();
        Font::forgetLineWidths();
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(font->measure(paragraph(), 0));
        const auto t3 = std::chrono::steady_clock::now();
        // Keeps the shortest of the 40 rounds, since interruptions can only lengthen a run. The
        // huge starting value gives way to the first round.
        wrapBest = std::min(wrapBest, std::chrono::duration<double>(t1 - t0).count());
        measureBest = std::min(measureBest, std::chrono::duration<double>(t3 - t2).count());
    }
    // A best wrap of 0.6 ms against a best measure of 0.25 ms gives 2.4, within the budget of
    // three. These rounds run after the state loop and so do not enter its reported time.
    state.counters["measures"] = wrapBest / measureBest;
}
BENCHMARK(BM_WrapParagraphAt400)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
