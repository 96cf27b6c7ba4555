// One frame of a 2,000-node scene in which 500 nodes run actions (the engine core's budget: 0.5 ms).

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EaseExponentialInOut.h"
#include "engine/FadeTo.h"
#include "engine/GLView.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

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
        for (int child = 0; child < 49 && made < 2000; ++child, ++made) {
            Node* node = Node::create();
            node->setContentSize(Size(20, 30));
            node->setPosition(float(child * 20), float(group * 15));
            parent->addChild(node, child % 5);
            if (child % 3 == 0 && busy < 500) {
                node->runAction(RepeatForever::create(busyAction(busy++)));
            }
        }
    }
    director->runWithScene(scene);
    director->mainLoop(0);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
    }
    state.counters["nodes"] = made;
    state.counters["actions"] = double(director->getActionManager()->getNumberOfRunningActions());
    director->purge();
}
BENCHMARK(BM_FrameOf2000NodesWith500Actions)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
