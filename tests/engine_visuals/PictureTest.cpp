#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "PlaceholderWriter.h"
#include "VisualTestSupport.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"

using engine::TextureCache;

namespace {

class PictureTest : public visuals::AssetTest {};

TEST_F(PictureTest, MissingPictureGivesNullptrAndCachesNothing) {
    EXPECT_EQ(TextureCache::getInstance()->addImage("image/en/none/missing.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);

    // A file that is not a picture behaves the same.
    ASSERT_EQ(writePlaceholders(root_, {}), 0);
    std::ofstream(root_ + "broken.png") << "not a png";
    EXPECT_EQ(TextureCache::getInstance()->addImage("broken.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST_F(PictureTest, PlaceholdersHaveTheirTableSizeAndAreCachedByPath) {
    ASSERT_EQ(writePlaceholders(root_, {"image/en/poker/poker_bg.png", "image/tw/poker/back_02.png",
                                        "image/en/misc/anything.png", "image/en/loginscene/bg_1.jpg"}),
              0);
    struct Case {
        const char* path;
        float width, height;
    } cases[] = {{"image/en/poker/poker_bg.png", 94, 138},
                 {"image/tw/poker/back_02.png", 94, 138},
                 {"image/en/misc/anything.png", 128, 128},
                 {"image/en/loginscene/bg_1.jpg", 1024, 614}};
    for (const Case& c : cases) {
        auto texture = TextureCache::getInstance()->addImage(c.path);
        ASSERT_NE(texture, nullptr) << c.path;
        EXPECT_EQ(texture->getContentSize(), engine::Size(c.width, c.height)) << c.path;
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.path), texture) << "read once, then cached";
    }
    TextureCache::getInstance()->removeTextureForKey("image/en/poker/poker_bg.png");
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("image/en/poker/poker_bg.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 3u);
}

TEST_F(PictureTest, TheBuildWritesAPlaceholderForEveryPicturePath) {
    engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
    auto card = TextureCache::getInstance()->addImage("image/en/poker/poker_bg.png");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize(), engine::Size(94, 138));
    EXPECT_EQ(TextureCache::getInstance()->addImage("image/en/poker/no_such_card.png"), nullptr);
}

TEST_F(PictureTest, RealArtIsNeverOverwrittenButPlaceholdersAreRefreshed) {
    ASSERT_EQ(writePlaceholders(root_, {"image/en/a.png", "image/en/b.png"}), 0);
    engine::Image art;
    ASSERT_TRUE(art.initWithSize(7, 5, engine::Color4B(1, 2, 3, 255)));
    ASSERT_TRUE(art.saveToPNG(root_ + "image/en/a.png"));          // art copied over a placeholder
    ASSERT_TRUE(art.saveToPNG(root_ + "image/en/c.png"));          // art the tool never wrote
    std::remove((root_ + "image/en/b.png").c_str());               // a placeholder that went away

    ASSERT_EQ(writePlaceholders(root_, {"image/en/a.png", "image/en/b.png", "image/en/c.png"}), 0);
    engine::Image a, b, c;
    ASSERT_TRUE(a.initWithFile(root_ + "image/en/a.png"));
    ASSERT_TRUE(b.initWithFile(root_ + "image/en/b.png"));
    ASSERT_TRUE(c.initWithFile(root_ + "image/en/c.png"));
    EXPECT_EQ(a.getWidth(), 7);
    EXPECT_EQ(c.getPixel(3, 3), engine::Color4B(1, 2, 3, 255));
    EXPECT_EQ(b.getWidth(), 128);
}

} // namespace
