#include <benchmark/benchmark.h>

#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

// A 24-character name cut to fit 120 design pixels: every step sets and measures the text again.
void BM_LimitNameLongName(benchmark::State& state) {
    engine::Label* label = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 22, -1));
    label->retain();
    const std::string name = "Alexandria Montgomery-Sm";
    for (auto _ : state) {
        VespraUtil::limitName(label, name, 120);
        benchmark::DoNotOptimize(label->getContentSize());
    }
    label->release();
}
BENCHMARK(BM_LimitNameLongName);

// What a list cell's layout costs: 20 children placed in their parent and beside each other.
void BM_LayoutTwentyChildren(benchmark::State& state) {
    engine::Node* parent = engine::Node::create();
    parent->retain();
    parent->setContentSize(engine::Size(600, 80));
    for (int i = 0; i < 20; ++i) {
        engine::Node* child = engine::Node::create();
        child->setContentSize(engine::Size(20, 20));
        child->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        parent->addChild(child);
    }
    for (auto _ : state) {
        const auto& children = parent->getChildren();
        LayoutUtil::layoutParentLeft(children[0], 10, 0);
        for (size_t i = 1; i < children.size(); ++i) {
            LayoutUtil::layoutRight(children[i], children[i - 1], 8, 0);
        }
        benchmark::DoNotOptimize(children.back()->getPosition());
    }
    parent->release();
}
BENCHMARK(BM_LayoutTwentyChildren);

} // namespace

BENCHMARK_MAIN();
