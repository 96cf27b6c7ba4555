/*
 * Builds small scenes through the engine's public nodes, renders them to an image and checks
 * pixels, covering placement, resolution scaling, opacity, tint, clipping, progress timers and
 * labels. SetUp writes the shared pictures into the test's asset root and then starts the Director
 * with a view and an empty scene. Tests add nodes to scene_, usually through add(), call
 * renderToImage() and read design points back with at(). The Director is shared between tests, so
 * TearDown purges it before the base fixture empties the pool and caches.
 */
#include <gtest/gtest.h>

#include "VisualTestSupport.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlack(0, 0, 0, 255);

class SceneRenderTest : public visuals::AssetTest {
protected:
    void SetUp() override {
        // Must come first: it creates the asset root that picture() saves into.
        AssetTest::SetUp();
        picture("red.png", 20, 20, kRed);
        picture("white.png", 20, 20, Color4B(255, 255, 255, 255));
        start(1024, 614);
    }
    void TearDown() override {
        // The running scene goes before the base class clears the autorelease pool and the caches
        // its sprites draw from.
        Director::getInstance()->purge();
        AssetTest::TearDown();
    }
    // Can be called again within a test after a purge, and then points scene_ at the new scene. A
    // frame of 1024x614 shows the design at scale 1 and 2048x1228 at scale 2; both keep the
    // design's proportions, so NO_BORDER has nothing to crop.
    void start(float frameWidth, float frameHeight) {
        GLView* view = GLView::create("test");
        view->setFrameSize(frameWidth, frameHeight);
        view->setDesignResolutionSize(1024, 614, ResolutionPolicy::NO_BORDER);
        Director::getInstance()->setView(view);
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        Director::getInstance()->mainLoop(0);
    }
    // A design point's pixel in the rendered frame (scale 1 unless given).
    Color4B at(const Image& frame, float x, float y, float scale = 1) {
        return frame.getPixel(int(x * scale), frame.getHeight() - 1 - int(y * scale));
    }
    // The picture must be saved beforehand, since Sprite::create gives null for one it can't find.
    // Sprites are anchored at their centre, so a 20x20 picture placed at (100, 100) covers 90..110
    // on both axes. Without a parent the sprite goes straight into the scene.
    Sprite* add(const std::string& file, float x, float y, Node* parent = nullptr) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, y);
        (parent ? parent : scene_)->addChild(s);
        return s;
    }
    Scene* scene_ = nullptr;
};

TEST_F(SceneRenderTest, RedSpriteShowsWhereItIsPlacedAndNowhereElse) {
    add("red.png", 100, 100);
    const Image frame = Director::getInstance()->renderToImage();
    ASSERT_EQ(frame.getWidth(), 1024);
    ASSERT_EQ(frame.getHeight(), 614);
    EXPECT_EQ(at(frame, 91, 91), kRed);
    EXPECT_EQ(at(frame, 109, 109), kRed);
    int red = 0;
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x) red += frame.getPixel(x, y) == kRed;
    // 20 * 20 pixels of exact red: fewer would mean blended or cut edges, more a second or
    // stretched copy.
    EXPECT_EQ(red, 400);
    EXPECT_TRUE(Director::getInstance()->saveFrameToPNG(root_ + "frame.png"));
}

TEST_F(SceneRenderTest, DesignResolutionScalesTheFrame) {
    // Drops the scene and view made by SetUp so that start() can set up a frame twice as large.
    Director::getInstance()->purge();
    start(2048, 1228);
    add("red.png", 100, 100);
    const Image frame = Director::getInstance()->renderToImage();
    ASSERT_EQ(frame.getWidth(), 2048);
    EXPECT_EQ(at(frame, 91, 91, 2), kRed);
    EXPECT_EQ(at(frame, 109, 109, 2), kRed);
    // At scale 2 the sprite spans pixels 180..220 across, and x 111 reads pixel 222, just past it.
    EXPECT_EQ(at(frame, 111, 100, 2), kBlack);
}

TEST_F(SceneRenderTest, CascadedOpacityHalvesTheChild) {
    Node* faded = Node::create();
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(128);
    scene_->addChild(faded);
    add("white.png", 100, 100, faded);
    Node* plain = Node::create();
    // Same opacity but without cascading, so the child keeps its full 255, while the child of the
    // cascading node fades to 128 over black.
    plain->setOpacity(128);
    scene_->addChild(plain);
    add("white.png", 200, 100, plain);
    const Image frame = Director::getInstance()->renderToImage();
    EXPECT_NEAR(at(frame, 100, 100).r, 128, 2);
    EXPECT_EQ(at(frame, 200, 100).r, 255);
}

TEST_F(SceneRenderTest, MirroredAndTintedSpritesDraw) {
    Image halves;
    halves.initWithSize(20, 10, kRed);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) halves.setPixel(x, y, Color4B(0, 0, 255, 255));
    picture("halves.png", halves);
    Sprite* mirrored = add("halves.png", 100, 100);
    // The flip turns about the centred anchor, so the sprite still covers x 90..110 and only its
    // halves change sides.
    mirrored->setScaleX(-1);
    Sprite* tinted = add("white.png", 300, 100);
    tinted->setColor(Color3B(0, 255, 0));
    const Image frame = Director::getInstance()->renderToImage();
    EXPECT_EQ(at(frame, 95, 100), Color4B(0, 0, 255, 255));
    EXPECT_EQ(at(frame, 105, 100), kRed);
    EXPECT_EQ(at(frame, 300, 100), Color4B(0, 255, 0, 255));
}

TEST_F(SceneRenderTest, ClippingNodesCut) {
    // A rectangle stencil, as the shared clipping helper builds it.
    DrawNode* rect = DrawNode::create();
    rect->drawPolygon({{0, 0}, {50, 0}, {50, 50}, {0, 50}}, Color4B(255, 255, 255, 255), 1, Color4B(255, 255, 255, 255));
    ClippingNode* clip = ClippingNode::create(rect);
    clip->setPosition(200, 200);
    scene_->addChild(clip);
    // Scaled by 5 from its lower-left corner, the sprite would fill 200..300 on both axes, and the
    // stencil leaves 200..250. The black probes at 260 and 290 therefore lie within the sprite and
    // are dark only because of the clip.
    Sprite* big = add("red.png", 0, 0, clip);
    big->setAnchorPoint(Vec2(0, 0));
    big->setScale(5);

    // A picture stencil with an alpha threshold: only its opaque left half lets the child through.
    Image mask;
    mask.initWithSize(40, 40, Color4B(255, 255, 255, 255));
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) mask.setPixel(x, y, Color4B(255, 255, 255, 60));
    picture("mask.png", mask);
    ClippingNode* round = ClippingNode::create(Sprite::create("mask.png"));
    round->setAlphaThreshold(0.4f);
    round->setPosition(600, 300);
    scene_->addChild(round);
    // The child is 60x60 around (600, 300) and the mask 40x40, covering 580..620 by 280..320. At
    // (590, 325) the child reaches beyond the mask. At (610, 300) the mask's alpha is 60 / 255 =
    // 0.235, below the threshold of 0.4.
    Sprite* inside = add("red.png", 0, 0, round);
    inside->setScale(3);

    const Image frame = Director::getInstance()->renderToImage();
    EXPECT_EQ(at(frame, 210, 210), kRed);
    EXPECT_EQ(at(frame, 249, 249), kRed);
    EXPECT_EQ(at(frame, 260, 220), kBlack);
    EXPECT_EQ(at(frame, 220, 260), kBlack);
    EXPECT_EQ(at(frame, 290, 290), kBlack);
    EXPECT_EQ(at(frame, 590, 300), kRed);
    EXPECT_EQ(at(frame, 610, 300), kBlack);
    EXPECT_EQ(at(frame, 590, 325), kBlack);

    // Now content shows where the stencil's alpha is not above 0, which leaves the part of the
    // child outside the mask.
    round->setInverted(true);
    round->setAlphaThreshold(0.0f);
    mask.initWithSize(40, 40, Color4B(0, 0, 0, 0));
    const Image inverted = Director::getInstance()->renderToImage();
    EXPECT_EQ(at(inverted, 590, 300), kBlack);
    EXPECT_EQ(at(inverted, 610, 300), kBlack) << "alpha 60 is above threshold 0";
    EXPECT_EQ(at(inverted, 590, 325), kRed) << "outside the stencil, inverted shows";
}

TEST_F(SceneRenderTest, ProgressTimersShowTheirShare) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("white.png"));
    bar->setType(ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x alone make the bar grow rightwards:
    // 50 percent of x 90..110 lights 90..100.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setPosition(100, 100);
    scene_->addChild(bar);
    // No type is set, so this one uses the default, a sweep around the centre that starts at the
    // top.
    ProgressTimer* ring = ProgressTimer::create(Sprite::create("white.png"));
    ring->setPercentage(25);
    ring->setPosition(300, 100);
    scene_->addChild(ring);
    ProgressTimer* reversed = ProgressTimer::create(Sprite::create("white.png"));
    reversed->setPercentage(25);
    reversed->setReverseDirection(true);
    reversed->setPosition(500, 100);
    scene_->addChild(reversed);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);

    const Image frame = Director::getInstance()->renderToImage();
    EXPECT_EQ(at(frame, 95, 100).r, 255);
    EXPECT_EQ(at(frame, 105, 100).r, 0);
    EXPECT_EQ(at(frame, 305, 105).r, 255) << "the first quarter clockwise is top right";
    EXPECT_EQ(at(frame, 295, 105).r, 0);
    EXPECT_EQ(at(frame, 305, 95).r, 0);
    EXPECT_EQ(at(frame, 495, 105).r, 255) << "reversed, it is top left";
    EXPECT_EQ(at(frame, 505, 105).r, 0);
}

TEST_F(SceneRenderTest, LabelsDrawTheirTextAndShadow) {
    Label* label = Label::createWithTTF("HHHH", "fonts/swissb.ttf", 30);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 100);
    label->setTextColor(Color4B(255, 0, 0, 255));
    // The shadow is shifted 3 right and 3 down, so blue stays visible only where the red letters
    // don't cover it.
    label->enableShadow(Color4B(0, 0, 255, 255), Size(3, -3));
    scene_->addChild(label);
    const Image frame = Director::getInstance()->renderToImage();
    const Size size = label->getContentSize();
    int red = 0, blue = 0;
    // The scan reaches 5 beyond the label's box on each side to take in the shifted shadow.
    for (int y = 95; y < 100 + int(size.height) + 5; ++y) {
        for (int x = 95; x < 100 + int(size.width) + 5; ++x) {
            const Color4B p = at(frame, float(x), float(y));
            // The limits leave out blended edge pixels, and the minimum counts below are low so
            // that the exact glyph shapes don't matter.
            red += p.r > 200 && p.b < 50;
            blue += p.b > 200 && p.r < 50;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 10);
    // Ten to the right of the text is well past the shadow's 3.
    EXPECT_EQ(at(frame, 100 + size.width + 10, 110), kBlack);
}

} // namespace
