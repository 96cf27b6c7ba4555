/*
 * Supplies the base fixture for tests that load pictures from disk: it gives the engine a fresh
 * asset folder, empties the shared caches before and after the test, and offers picture() to write
 * PNGs that the engine then finds by name.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace visuals {

// Each test gets its own asset root with pictures it writes itself, and empty caches.
class AssetTest : public ::testing::Test {
protected:
    // A fixture that overrides this must call it before saving pictures, since root_ is set here.
    // The folder carries the test's name and is emptied first, so files from an earlier run can't
    // be picked up.
    void SetUp() override {
        root_ = ::testing::TempDir() + "visuals_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::system(("rm -rf '" + root_ + "' && mkdir -p '" + root_ + "'").c_str());
        engine::FileUtils::getInstance()->setAssetRoot(root_);
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    void TearDown() override {
        // Pending objects are let go before the caches that served them are emptied.
        engine::AutoreleasePool::getInstance()->clear();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    // A picture of one colour, saved under the asset root.
    std::string picture(const std::string& name, int w, int h, const engine::Color4B& color) {
        engine::Image image;
        image.initWithSize(w, h, color);
        return picture(name, image);
    }
    std::string picture(const std::string& name, engine::Image& image) {
        const size_t slash = name.find_last_of('/');
        // A name such as "ui/a.png" needs its folder before the PNG can be written.
        if (slash != std::string::npos) std::system(("mkdir -p '" + root_ + name.substr(0, slash) + "'").c_str());
        // A failed save marks the test as failed but doesn't stop it, and the name is still
        // returned.
        EXPECT_TRUE(image.saveToPNG(root_ + name));
        return name;
    }
    std::string root_;
};

} // namespace visuals
