/*
 * Draws small one-colour and two-colour textures into a 100x80 offscreen renderer and checks
 * chosen pixels for placement, mirroring, rotation, blending, clipping and masks. The fixture
 * opens a frame on black before a test body runs, draw() sends a whole texture through a world
 * transform, and pixel() reads the frame back, turning a y-up point into a top-down image row: y
 * 20 reads row 59. Clip rectangles are pushed and popped in pairs, and a mask runs as
 * beginStencil, stencil draws, beginMaskedContent, content draws, endMask.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::Image;
using engine::Rect;
using engine::Renderer;
using engine::Size;
using engine::Texture2D;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kBlack(0, 0, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

std::shared_ptr<Texture2D> solid(int w, int h, const Color4B& c) {
    Image image;
    image.initWithSize(w, h, c);
    return Texture2D::create(std::move(image));
}

// Left half red, right half blue.
std::shared_ptr<Texture2D> halves(int w, int h) {
    Image image;
    image.initWithSize(w, h, kRed);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) image.setPixel(x, y, kBlue);
    return Texture2D::create(std::move(image));
}

AffineTransform at(float x, float y) { return {1, 0, 0, 1, x, y}; }

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer_ = Renderer::createOffscreen(100, 80);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use renderer_
        // without checking it.
        ASSERT_NE(renderer_, nullptr);
        renderer_->beginFrame(kBlack);
    }
    // Design point (x, y), y up, as a frame pixel.
    Color4B pixel(float x, float y) { return renderer_->readPixels().getPixel(int(x), 79 - int(y)); }
    // The source is the whole texture and the quad has its content size, so the quad's local
    // origin lands on the transform's translation.
    void draw(const Texture2D& t, const AffineTransform& world, const Color4B& color = kWhite) {
        renderer_->drawTexture(t, Rect(0, 0, t.getPixelsWide(), t.getPixelsHigh()), t.getContentSize(), world, color);
    }
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(RendererTest, QuadLandsWhereItsWorldTransformPutsIt) {
    auto red = solid(20, 10, kRed);
    draw(*red, at(10, 20));
    EXPECT_EQ(pixel(10, 20), kRed);
    // A 20x10 quad at (10, 20) covers x 10..29 and y 20..29, so this is its last pixel. The next
    // three probes lie one pixel beyond the right, top and bottom edges.
    EXPECT_EQ(pixel(29, 29), kRed);
    EXPECT_EQ(pixel(30, 25), kBlack);
    EXPECT_EQ(pixel(15, 30), kBlack);
    EXPECT_EQ(pixel(15, 19), kBlack);
    EXPECT_EQ(renderer_->readPixels().getWidth(), 100);
}

TEST_F(RendererTest, MirroringAndRotationFollowTheTransform) {
    auto tex = halves(20, 10);
    draw(*tex, {-1, 0, 0, 1, 40, 0});                         // mirrored: x 20..40, blue on the left
    EXPECT_EQ(pixel(22, 5), kBlue);
    EXPECT_EQ(pixel(38, 5), kRed);

    // Local (x, y) lands on (70 - y, 40 + x), so the red half, x 0..10, fills y 40..50 and the
    // blue half y 50..60.
    const float c = std::cos(float(M_PI) / 2), s = std::sin(float(M_PI) / 2);
    draw(*tex, {c, s, -s, c, 70, 40});                        // turned 90 degrees: x 60..70, y 40..60
    EXPECT_EQ(pixel(65, 44), kRed);
    EXPECT_EQ(pixel(65, 56), kBlue);
    EXPECT_EQ(pixel(72, 50), kBlack);
    EXPECT_EQ(pixel(58, 50), kBlack);
}

TEST_F(RendererTest, AlphaFadesAndTintMultiplies) {
    auto white = solid(10, 10, kWhite);
    // Over black, white at alpha 128 gives 255 * 128 / 255 = 128; the check leaves 2 for rounding
    // in the blend.
    draw(*white, at(0, 0), Color4B(255, 255, 255, 128));
    draw(*white, at(20, 0), Color4B(0, 255, 0, 255));
    EXPECT_NEAR(pixel(5, 5).r, 128, 2);
    EXPECT_EQ(pixel(25, 5), Color4B(0, 255, 0, 255));
}

TEST_F(RendererTest, ClipRectanglesIntersect) {
    auto red = solid(100, 80, kRed);
    // The first clip spans x 10..60, y 10..60 and the second x 30..130, y 0..40, so only x 30..60,
    // y 10..40 stays open. The black probes fail the second clip on the left, the second on top
    // and the first on the right.
    renderer_->pushClipRect(Rect(10, 10, 50, 50));
    renderer_->pushClipRect(Rect(30, 0, 100, 40));
    draw(*red, at(0, 0));
    renderer_->popClipRect();
    renderer_->popClipRect();
    EXPECT_EQ(pixel(35, 35), kRed);
    EXPECT_EQ(pixel(25, 35), kBlack);
    EXPECT_EQ(pixel(35, 45), kBlack);
    EXPECT_EQ(pixel(65, 35), kBlack);
    draw(*solid(5, 5, kBlue), at(80, 70));  // the clip is gone again
    EXPECT_EQ(pixel(82, 72), kBlue);
}

// Stencil 40x40 at the origin: the left half opaque, the right half alpha 50, the top row clear.
std::shared_ptr<Texture2D> stencilPicture() {
    Image image;
    image.initWithSize(40, 40, Color4B(255, 255, 255, 255));
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) image.setPixel(x, y, Color4B(255, 255, 255, 50));
    // Runs after the right half is written, so the cleared rows span both halves. Image row 0 is
    // the top, which puts them at y 30..40 once drawn.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 10; ++y) image.setPixel(x, y, Color4B(0, 0, 0, 0));
    return Texture2D::create(std::move(image));
}

TEST_F(RendererTest, MasksKeepContentByStencilAlpha) {
    struct Case {
        const char* name;
        bool coverage;
        float threshold;
        bool inverted;
        bool left, right, top, outside;  // red expected at each probe
    } cases[] = {
        {"threshold 0.4", false, 0.4f, false, true, false, false, false},
        {"threshold 0", false, 0.0f, false, true, true, false, false},
        {"inverted at 0", false, 0.0f, true, false, false, true, true},
        {"geometry", true, 1.0f, false, true, true, true, false},
    };
    auto stencil = stencilPicture();
    auto red = solid(60, 60, kRed);
    // Stencil alpha is 1 at the left probe, 50 / 255 = 0.196 at the right one and 0 at the top and
    // outside ones. Threshold 0.4 keeps the left alone; threshold 0 adds the right, as alpha must
    // be above the threshold. Inverting swaps the outcome, and coverage counts the whole stencil
    // quad whatever its alpha.
    for (const Case& c : cases) {
        renderer_->beginFrame(kBlack);
        renderer_->beginStencil(c.coverage);
        draw(*stencil, at(0, 0));
        renderer_->beginMaskedContent();
        draw(*red, at(0, 0));
        renderer_->endMask(c.threshold, c.inverted);
        EXPECT_EQ(pixel(10, 10) == kRed, c.left) << c.name;
        EXPECT_EQ(pixel(30, 10) == kRed, c.right) << c.name;
        EXPECT_EQ(pixel(10, 35) == kRed, c.top) << c.name;
        EXPECT_EQ(pixel(50, 50) == kRed, c.outside) << c.name;
    }
}

TEST_F(RendererTest, NestedMasksAndLayersComeBackClean) {
    auto red = solid(60, 60, kRed);
    auto square = solid(20, 20, kWhite);
    // The inner square moves from x 0..20 to x 20..40 for the second frame, so stencil or content
    // left over from the first would show red at (10, 10).
    for (int frame = 0; frame < 2; ++frame) {
        renderer_->beginFrame(kBlack);
        renderer_->beginStencil(true);
        draw(*solid(40, 40, kWhite), at(0, 0));
        renderer_->beginMaskedContent();
        renderer_->beginStencil(true);
        draw(*square, at(frame == 0 ? 0 : 20, 0));
        renderer_->beginMaskedContent();
        draw(*red, at(0, 0));
        renderer_->endMask(1.0f, false);
        renderer_->endMask(1.0f, false);
        const bool leftShown = frame == 0;
        EXPECT_EQ(pixel(10, 10) == kRed, leftShown) << "frame " << frame;
        EXPECT_EQ(pixel(30, 10) == kRed, !leftShown) << "frame " << frame;
        // Inside the outer 40x40 stencil but above the inner 20x20 one: content has to pass both.
        EXPECT_EQ(pixel(10, 30), kBlack);
    }
}

} // namespace
