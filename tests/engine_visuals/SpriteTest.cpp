/*
 * Checks how sprites, sprite frames and nine-slice sprites get their pictures and sizes, and what
 * happens when a picture is missing. Tests write PNGs into the asset root, load them by name
 * through the create functions and compare content sizes. The nine-slice test also draws into an
 * offscreen renderer of its own, without a Director or scene. The base fixture empties the texture
 * and frame caches around each test, which the counts of zero depend on.
 */
#include <gtest/gtest.h>

#include "VisualTestSupport.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

using namespace engine;

namespace {

class SpriteTest : public visuals::AssetTest {};

TEST_F(SpriteTest, MissingPictureGivesNoSpriteAndLeavesCachesEmpty) {
    EXPECT_EQ(Sprite::create("image/en/nothing.png"), nullptr);
    EXPECT_EQ(Sprite::create("image/en/nothing.png", Rect(0, 0, 4, 4)), nullptr);
    EXPECT_EQ(Scale9Sprite::create("image/en/nothing.png"), nullptr);
    EXPECT_EQ(SpriteFrame::create("image/en/nothing.png", Rect(0, 0, 4, 4)), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    // Failed loads must not leave entries behind, so both counts are still zero after five failed
    // creations.
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteTest, SizesComeFromThePictureOrFrameAndFollowSwaps) {
    picture("a.png", 30, 20, Color4B(255, 0, 0, 255));
    picture("b.png", 12, 40, Color4B(0, 255, 0, 255));
    Sprite* sprite = Sprite::create("a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // The frame cuts 8x16 out of a 12x40 picture, and sprites made from it take the cut's size,
    // not the picture's.
    SpriteFrame* frame = SpriteFrame::create("b.png", Rect(2, 4, 8, 16));
    ASSERT_NE(frame, nullptr);
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "b.png");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png"), frame);
    Sprite* framed = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), Size(8, 16));

    sprite->setSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 16));
    // Setting a texture by name goes back to the whole picture, so the size returns from 8x16 to
    // 30x20.
    sprite->setTexture("a.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    sprite->setTexture("missing.png");  // keeps its picture
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_NE(sprite->getTexture(), nullptr);

    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    // With no picture to supply a size, the sprite keeps the one it is given.
    empty->setContentSize(Size(50, 60));
    EXPECT_EQ(empty->getContentSize(), Size(50, 60));
    EXPECT_EQ(empty->getSpriteFrame(), nullptr);

    SpriteFrameCache::getInstance()->removeSpriteFrameByName("b.png");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png"), nullptr);
    EXPECT_EQ(framed->getContentSize(), Size(8, 16)) << "a sprite keeps the picture of a dropped frame";
}

// A 30x30 picture whose 10-pixel corners are red, edges green and centre blue.
Image ninePatch() {
    Image image;
    image.initWithSize(30, 30, Color4B(0, 255, 0, 255));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool midX = x >= 10 && x < 20, midY = y >= 10 && y < 20;
            // Edge pixels have exactly one of the two flags set, match neither test and keep the
            // green fill.
            if (midX && midY) image.setPixel(x, y, Color4B(0, 0, 255, 255));
            if (!midX && !midY) image.setPixel(x, y, Color4B(255, 0, 0, 255));
        }
    }
    return image;
}

TEST_F(SpriteTest, NineSliceKeepsItsCornersWhenResized) {
    Image patch = ninePatch();
    picture("nine.png", patch);
    // The second rectangle is the stretchable centre; it leaves caps of 10 pixels on all four
    // sides of the 30x30 picture.
    Scale9Sprite* nine = Scale9Sprite::create("nine.png", Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getContentSize(), Size(30, 30));
    EXPECT_EQ(nine->getOriginalSize(), Size(30, 30));
    nine->setPreferredSize(Size(100, 60));
    EXPECT_EQ(nine->getContentSize(), Size(100, 60));

    // The renderer is exactly as large as the resized node, so with the identity transform the
    // node fills the frame.
    auto renderer = Renderer::createOffscreen(100, 60);
    renderer->beginFrame(Color4B(0, 0, 0, 255));
    nine->draw(*renderer, AffineTransform::identity());
    const Image frame = renderer->readPixels();
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    // Corners stay 10 pixels; rows from the top.
    EXPECT_EQ(frame.getPixel(9, 9), red);
    // In a 100x60 box the columns split at 10 and 90 and the rows at 10 and 50. This is the first
    // pixel of the bottom-right corner; (89, 50) is the last of the bottom edge and (89, 49) the
    // last of the centre.
    EXPECT_EQ(frame.getPixel(90, 50), red);
    EXPECT_EQ(frame.getPixel(10, 9), green);
    EXPECT_EQ(frame.getPixel(89, 50), green);
    EXPECT_EQ(frame.getPixel(5, 30), green);
    EXPECT_EQ(frame.getPixel(50, 30), blue);
    EXPECT_EQ(frame.getPixel(89, 49), blue);

    // Smaller than both caps: the corners shrink together and nothing else shows.
    nine->setPreferredSize(Size(10, 10));
    renderer->beginFrame(Color4B(0, 0, 0, 255));
    nine->draw(*renderer, AffineTransform::identity());
    const Image small = renderer->readPixels();
    EXPECT_EQ(small.getPixel(2, 52), red);  // the node's box is the frame's bottom-left 10x10
    EXPECT_EQ(small.getPixel(7, 57), red);
    EXPECT_EQ(small.getPixel(12, 55), Color4B(0, 0, 0, 255));
}

} // namespace
