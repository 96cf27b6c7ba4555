/*
 * Measures headless drawing: a whole table-like frame, the same frame with its pixels read back,
 * and a single label with unchanged or changing text. The two frame benchmarks share TableFrame,
 * which puts a scene into the global Director and draws it once before the timing starts, so the
 * loops see only repeated frames. The label benchmarks skip the Director and draw straight to a
 * small offscreen renderer. Differences of the global text render count show how much rasterising
 * happened inside a loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Font.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace {

// Makes a 94 by 138 picture whose colour depends on shade, so the five cards differ: shade 20
// gives red 20, green 235, blue 200. The image is moved into the texture and not used afterwards.
std::shared_ptr<Texture2D> card(uint8_t shade) {
    Image image;
    image.initWithSize(94, 138, Color4B(shade, 255 - shade, 200, 255));
    for (int x = 0; x < 94; ++x) {
        image.setPixel(x, 0, Color4B(0, 0, 0, 0));  // a transparent edge, as card pictures have
    }
    return Texture2D::create(std::move(image));
}

// A table-like frame: 300 card sprites at the board scales, some faded, and 40 labels.
Scene* tableScene() {
    Scene* scene = Scene::create();
    std::shared_ptr<Texture2D> textures[5] = {card(20), card(70), card(120), card(170), card(220)};
    // The multipliers and remainders scatter the sprites the same way on every run, x from 40 to
    // 999 and y from 60 to 559. Sprite 30 lands at x = 40 + 1110 % 960 = 190 and y = 60 + 1590 %
    // 500 = 150, with scale 0.76 and full opacity. Neighbours in drawing order never share a
    // texture, as i % 5 changes each time.
    for (int i = 0; i < 300; ++i) {
        Sprite* sprite = Sprite::createWithTexture(textures[i % 5]);
        sprite->setPosition(float(40 + (i * 37) % 960), float(60 + (i * 53) % 500));
        sprite->setScale(i % 3 == 0 ? 0.76f : 0.5f);
        if (i % 7 == 0) sprite->setOpacity(160);
        scene->addChild(sprite);
    }
    for (int i = 0; i < 40; ++i) {
        Label* label = Label::createWithTTF("Player " + std::to_string(i) + " $1.5K", "fonts/swissb.ttf", 18);
        label->setPosition(float(80 + (i * 97) % 880), float(40 + (i * 61) % 540));
        scene->addChild(label);
    }
    return scene;
}

// Owns the Director's state for one benchmark run: the constructor installs view and scene, the
// destructor takes them down. As the Director is global, two of these must not be alive together.
class TableFrame {
public:
    TableFrame() {
        GLView* view = GLView::create("bench");
        view->setFrameSize(1024, 614);
        view->setDesignResolutionSize(1024, 614, ResolutionPolicy::NO_BORDER);
        Director::getInstance()->setView(view);
        Director::getInstance()->runWithScene(tableScene());
        // One loop pass with zero elapsed time lets the Director take up the scene before it is
        // drawn.
        Director::getInstance()->mainLoop(0);
        renderer_ = Renderer::createOffscreen(1024, 614);
        Director::getInstance()->drawScene(*renderer_);  // first frame: text rasterised, textures uploaded
    }
    ~TableFrame() {
        // The destructor body runs before renderer_ is destroyed, so the Director is purged while
        // the renderer still exists; the pool is cleared after that to release what is left in it.
        Director::getInstance()->purge();
        AutoreleasePool::getInstance()->clear();
    }
    Renderer& renderer() { return *renderer_; }

private:
    std::unique_ptr<Renderer> renderer_;
};

// One 1024x614 frame of 300 sprites and 40 labels, drawn headless.
void BM_RenderTableFrame(benchmark::State& state) {
    TableFrame frame;
    // Read after the constructor's first frame, so the counter below covers only rasterising done
    // in the loop. It is a total over all iterations, not a figure per frame.
    const uint64_t renders = Font::getRenderCount();
    for (auto _ : state) {
        Director::getInstance()->drawScene(frame.renderer());
    }
    state.counters["draw_calls"] = frame.renderer().getDrawCallCount();
    state.counters["text_renders"] = double(Font::getRenderCount() - renders);
}
BENCHMARK(BM_RenderTableFrame)->Unit(benchmark::kMillisecond);

// The same frame read back as an RGBA image (what renderToImage adds).
void BM_RenderTableFrameToImage(benchmark::State& state) {
    TableFrame frame;
    for (auto _ : state) {
        Director::getInstance()->drawScene(frame.renderer());
        benchmark::DoNotOptimize(frame.renderer().readPixels());
    }
}
BENCHMARK(BM_RenderTableFrameToImage)->Unit(benchmark::kMillisecond);

// A label whose text is set again unchanged: no rasterising, only its quad.
void BM_UnchangedLabel(benchmark::State& state) {
    auto renderer = Renderer::createOffscreen(256, 64);
    Label* label = Label::createWithTTF("$12,345,678", "fonts/swissb.ttf", 22);
    // The label belongs to no scene, so the benchmark keeps a reference of its own until the
    // release at the end.
    label->retain();
    // Asks for the text's texture before the count is read, so that the first rasterising is not
    // counted in the loop.
    label->getTextTexture();
    const uint64_t renders = Font::getRenderCount();
    for (auto _ : state) {
        label->setString("$12,345,678");
        label->draw(*renderer, AffineTransform::identity());
    }
    state.counters["text_renders"] = double(Font::getRenderCount() - renders);
    label->release();
}
BENCHMARK(BM_UnchangedLabel);

// For contrast: a label whose text changes every time.
void BM_ChangingLabel(benchmark::State& state) {
    auto renderer = Renderer::createOffscreen(256, 64);
    Label* label = Label::createWithTTF("$0", "fonts/swissb.ttf", 22);
    label->retain();
    int n = 0;
    for (auto _ : state) {
        // Incrementing first makes the first text "$1", which already differs from the "$0" the
        // label was created with.
        label->setString("$" + std::to_string(++n));
        label->draw(*renderer, AffineTransform::identity());
    }
    renderer->endFrame();
    label->release();
}
BENCHMARK(BM_ChangingLabel);

} // namespace

BENCHMARK_MAIN();
