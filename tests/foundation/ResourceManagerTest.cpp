/*
 * Checks how ResourceManager picks a picture for the language, makes sprites and frames from it,
 * and keeps account of who asked for it. Each request is entered in the ResourceHolder of the node
 * passed in and raises that picture's use count. The account closes in two ways: releaseResources
 * removes the record and drops a picture from the texture cache once its count reaches zero, while
 * destroying the node removes the record and its counts but leaves the cache alone. The manager
 * and the caches are shared by all the tests.
 */
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "resources/ResourceManager.h"
#include "resources/TextureConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace en = TextureConstants::image::en;

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
        engine::Application::setCurrentLanguageCode("en");
    }
    // The language is set for the whole process, so a test that ends in another one would change
    // what later tests load.
    void TearDown() override { engine::Application::setCurrentLanguageCode("en"); }

    // A node that outlives the test, so its address is never reused as another node's key.
    static engine::Node* keptNode() {
        // Whatever a kept node still has on record at the end of a test stays counted, which is
        // why each test that checks counts uses pictures no other test here asks for.
        engine::Node* node = engine::Node::create();
        node->retain();
        return node;
    }

    ResourceManager& resources = *ResourceManager::getInstance();
};

TEST_F(ResourceManagerTest, LanguageSwapOnlyForChinesePicturesThatExist) {
    struct Case {
        const char* language;
        std::string path;
        std::string expected;
    };
    // Only zh swaps the en part of an image path for tw, and only if the swapped file exists: the
    // store background has no such file and keeps its en path. Sound and font paths come back
    // unchanged, as does a bare "image/" with no language part to swap.
    const std::vector<Case> cases = {
        {"en", en::loginscene::BG_1, "image/en/loginscene/bg_1.jpg"},
        {"zh", en::loginscene::BG_1, "image/tw/loginscene/bg_1.jpg"},
        {"fr", en::loginscene::BG_1, "image/en/loginscene/bg_1.jpg"},
        {"zh", en::store::BG, "image/en/store/bg.jpg"},
        {"zh", en::hallscene::rules::FANTASYRULES, "image/tw/hallscene/rules/fantasyRules.png"},
        {"zh", TextureConstants::sound::READY, "sound/ready.mp3"},
        {"zh", TextureConstants::fonts::SWISSB, "fonts/swissb.ttf"},
        {"zh", "image/", "image/"},
    };
    for (const Case& c : cases) {
        engine::Application::setCurrentLanguageCode(c.language);
        EXPECT_EQ(resources.getFileNameByLanguage(c.path), c.expected) << c.language << " " << c.path;
    }
}

TEST_F(ResourceManagerTest, EveryRequestIsRecordedAndCounted) {
    engine::Node* node = keptNode();
    engine::Sprite* first = resources.createSprite(node, en::btn::BLUE_A);
    engine::Sprite* second = resources.createSprite(node, en::btn::BLUE_A);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The node passed in only identifies the record; the sprite is not attached to it, and the
    // caller still has to add it somewhere.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_GT(first->getContentSize().width, 0);

    const ResourceHolder* holder = resources.getResourceHolder(node);
    ASSERT_NE(holder, nullptr);
    // The list is not reduced to distinct names: two requests give two entries and a count of 2,
    // so that releasing the node takes off exactly what it added.
    EXPECT_EQ(holder->getTextures(), (std::vector<std::string>{en::btn::BLUE_A, en::btn::BLUE_A}));
    EXPECT_EQ(resources.getTextureUseCount(en::btn::BLUE_A), 2);

    // The last argument marks the picture as global, which keeps it out of the holder's list as
    // well as out of the count.
    resources.createSprite(node, en::btn::BLUE_B, true);
    EXPECT_EQ(resources.getTextureUseCount(en::btn::BLUE_B), 0) << "global pictures are never counted";
    EXPECT_EQ(holder->getTextures().size(), 2u);
}

TEST_F(ResourceManagerTest, MissingPictureGivesNothingButIsStillCounted) {
    engine::Node* node = keptNode();
    const std::string missing = "image/en/store/no_such_picture.png";
    const size_t frames = engine::SpriteFrameCache::getInstance()->getSpriteFrameCount();
    EXPECT_EQ(resources.createFrame(node, missing), nullptr);
    EXPECT_EQ(resources.createSprite(node, missing), nullptr);
    // A failed load must not leave an entry in the frame cache under the missing name.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount(), frames);
    // One count from createFrame and one from createSprite: a request is counted whether or not it
    // yields a picture.
    EXPECT_EQ(resources.getTextureUseCount(missing), 2);
}

// The frame is stored in the frame cache under the picture's path, so a second request returns the
// same pointer. It covers the whole texture from the origin, and a sprite made later shares that
// texture.
TEST_F(ResourceManagerTest, FrameIsMadeOnceAndServesLaterSprites) {
    engine::Node* node = keptNode();
    engine::SpriteFrame* frame = resources.createFrame(node, en::btn::GREEN_A);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(en::btn::GREEN_A), frame);
    EXPECT_EQ(frame->getRect().origin, engine::Vec2(0, 0));
    EXPECT_EQ(frame->getRect().size, frame->getTexture()->getContentSize());
    EXPECT_EQ(resources.createFrame(node, en::btn::GREEN_A), frame);

    engine::Sprite* sprite = resources.createSprite(node, en::btn::GREEN_A);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), frame->getTexture());
}

TEST_F(ResourceManagerTest, TexturesStayCachedUntilTheirLastHolderReleases) {
    engine::Node* first = keptNode();
    engine::Node* second = keptNode();
    engine::Node* never = keptNode();
    // A node that never asked for anything has no record, and releasing it must pass without
    // effect.
    resources.releaseResources(never);

    ASSERT_NE(resources.createSprite(first, en::btn::BACK_A), nullptr);
    ASSERT_NE(resources.createSprite(second, en::btn::BACK_A), nullptr);
    auto* textures = engine::TextureCache::getInstance();
    ASSERT_NE(textures->getTextureForKey(en::btn::BACK_A), nullptr);

    // Two nodes hold the picture, so the count goes from 2 to 1 here and the texture stays; the
    // second release takes it to 0 and removes it from the cache.
    resources.releaseResources(first);
    EXPECT_EQ(resources.getResourceHolder(first), nullptr);
    EXPECT_EQ(resources.getTextureUseCount(en::btn::BACK_A), 1);
    EXPECT_NE(textures->getTextureForKey(en::btn::BACK_A), nullptr);

    resources.releaseResources(second);
    EXPECT_EQ(resources.getTextureUseCount(en::btn::BACK_A), 0);
    EXPECT_EQ(textures->getTextureForKey(en::btn::BACK_A), nullptr);

    // Releasing a picture nobody asked for leaves its count at 0 and does not push it below.
    resources.releaseTextures({"image/en/never/asked.png"});
    EXPECT_EQ(resources.getTextureUseCount("image/en/never/asked.png"), 0);
}

TEST_F(ResourceManagerTest, DestroyedNodesRecordGoesWithItButThePictureStaysCached) {
    const std::string picture = en::btn::BLUE_1_A;
    engine::Node* keeper = keptNode();
    ASSERT_NE(resources.createSprite(keeper, picture), nullptr);
    // Made with new: its one reference is ours, so the release below destroys it.
    engine::Node* node = new engine::Node();
    ASSERT_NE(resources.createSprite(node, picture), nullptr);
    ASSERT_NE(resources.createFrame(node, picture), nullptr);
    // One sprite for keeper plus a sprite and a frame for node. Destroying node takes off its two
    // and leaves keeper's one.
    EXPECT_EQ(resources.getTextureUseCount(picture), 3);

    // After the release this pointer is used only as a lookup key and must not be dereferenced.
    const engine::Node* address = node;
    node->release();
    EXPECT_EQ(resources.getResourceHolder(address), nullptr);
    EXPECT_EQ(resources.getTextureUseCount(picture), 1);

    const std::string alone = en::btn::BLUE_1_B;
    engine::Node* last = new engine::Node();
    ASSERT_NE(resources.createSprite(last, alone), nullptr);
    // The count falls to 0 here as well, yet the texture stays, unlike after releaseResources.
    last->release();
    EXPECT_EQ(resources.getTextureUseCount(alone), 0);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(alone), nullptr)
        << "only an explicit release drops a picture from the cache";
}

} // namespace
