/*
 * Checks how picture files become images and cached textures, and how the placeholder tool fills
 * the asset root. Some tests write their own files under a test root, while others read the
 * pictures the build has made. Damaged, oversized or foreign files must fail without leaving a
 * texture behind, and for refused files the exact log line shows at which stage they were stopped.
 * The last test runs the tool twice over the same folder to show which files it may replace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PlaceholderWriter.h"
#include "VisualTestSupport.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

using engine::TextureCache;

namespace {

class PictureTest : public visuals::AssetTest {};

TEST_F(PictureTest, MissingPictureGivesNullptrAndCachesNothing) {
    EXPECT_EQ(TextureCache::getInstance()->addImage("image/en/none/missing.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);

    // A file that is not a picture behaves the same.
    ASSERT_EQ(writePlaceholders(root_, {}), 0);
    // This file can be opened, so the failure comes from its content; that too must leave no cache
    // entry.
    std::ofstream(root_ + "broken.png") << "not a png";
    EXPECT_EQ(TextureCache::getInstance()->addImage("broken.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST_F(PictureTest, PlaceholdersHaveTheirTableSizeAndAreCachedByPath) {
    ASSERT_EQ(writePlaceholders(root_, {"image/en/poker/poker_bg.png", "image/tw/poker/back_02.png",
                                        "image/en/misc/anything.png", "image/en/loginscene/bg_1.jpg"}),
              0);
    // The expected size follows from the path. The "anything" picture gets 128 by 128, as does
    // image/en/b.png in the last test.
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
    // This lookup does not load: the file is still on disk, yet the removed key gives nullptr.
    // Four textures less one leaves three.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("image/en/poker/poker_bg.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 3u);
}

TEST_F(PictureTest, TheBuildWritesAPlaceholderForEveryPicturePath) {
    engine::FileUtils::getInstance()->setAssetRoot(QUINTARA_ASSET_DIR);
    auto card = TextureCache::getInstance()->addImage("image/en/poker/poker_bg.png");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize(), engine::Size(94, 138));
    // Shows that the build root does not answer every path, so the success above means something.
    EXPECT_EQ(TextureCache::getInstance()->addImage("image/en/poker/no_such_card.png"), nullptr);
}

// The parts a card node composes carry their rank and suit in the suit's colour, on a white face.
TEST_F(PictureTest, CardPlaceholdersShowRankAndSuitInTheSuitsColour) {
    struct Case {
        const char* path;
        bool red;
    } cases[] = {{"image/en/poker/red_01.png", true},        {"image/en/poker/black_10.png", false},
                 {"image/en/poker/type_heart.png", true},    {"image/en/poker/type_spade.png", false},
                 {"image/en/poker/character_12_diamond.png", true}, {"image/en/poker/character_13_club.png", false}};
    for (const Case& c : cases) {
        engine::Image picture;
        // Loaded as an image, not through the texture cache, because the pixels are needed.
        ASSERT_TRUE(picture.initWithFile(std::string(QUINTARA_ASSET_DIR) + "/" + c.path)) << c.path;
        int red = 0, dark = 0;
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                const engine::Color4B p = picture.getPixel(x, y);
                // Only clear cases count. White and the blended edges of glyphs, such as (230,
                // 150, 150), fall into neither group, so smooth edges do not break the zero check
                // below.
                if (p.a > 200 && p.r > 150 && p.g < 80 && p.b < 90) {
                    ++red;
                } else if (p.a > 200 && p.r < 60 && p.g < 60 && p.b < 60) {
                    ++dark;
                }
            }
        }
        const int area = picture.getWidth() * picture.getHeight();
        // Enough ink to read, all of it in the one colour.
        EXPECT_GT(c.red ? red : dark, area / 20) << c.path;
        EXPECT_EQ(c.red ? dark : red, 0) << c.path;
    }
    engine::Image face;
    ASSERT_TRUE(face.initWithFile(std::string(QUINTARA_ASSET_DIR) + "/image/en/poker/poker_bg.png"));
    const engine::Color4B middle = face.getPixel(face.getWidth() / 2, face.getHeight() / 2);
    // No channel exceeds 255, so the sum reaches 765 only if all three are full.
    EXPECT_EQ(middle.r + middle.g + middle.b, 3 * 255);
}

// A few bytes of header claiming more pixels than memory holds, or a format pictures never come in,
// are refused before any decoding.
TEST_F(PictureTest, APictureClaimingTooManyPixelsOrOfAnotherFormatIsNotDecoded) {
    using Bytes = std::vector<unsigned char>;
    // The 29 bytes stop after the header fields, so there is nothing to decode. Width and height
    // are big-endian: 0x4e20 is 20000, which makes 400 million pixels.
    const Bytes pngHeader = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                             0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20, 8, 6, 0, 0, 0};           // 20000 x 20000
    Bytes pngHuge = pngHeader; // 3523877631 x 4278207501: the product overflows 64 bits
    // Width and height start at byte 16, after 8 bytes of signature, 4 of length and 4 of chunk
    // name. Their product is about 1.5e19, above the signed 64-bit limit of about 9.2e18; wrapped
    // around it would be negative and slip under a plain upper bound.
    std::copy_n(Bytes{0xd2, 0x0a, 0x1a, 0xff, 0xff, 0x00, 0x44, 0x0d}.begin(), 8, pngHuge.begin() + 16);
    // GIF sizes are little-endian: cc 34 is 0x34cc, or 13516.
    const Bytes gifScreen = {'G', 'I', 'F', '8', '9', 'a', 0xcc, 0x34, 0xcc, 0x34, 0, 0, 0, 0x3b}; // 13516 x 13516
    // The screen claims just 1 by 1; the image block behind the extension claims 20000 by 20000.
    // Checking the screen alone would let it through.
    const Bytes gifImage = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0,
                            0x21, 0xf9, 4, 1, 0, 0, 0, 0,                                    // an extension first
                            0x2c, 0, 0, 0, 0, 0x20, 0x4e, 0x20, 0x4e, 0, 2, 2, 0x44, 1, 0, 0x3b};
    // The size sits in the frame segment, so the check has to step over the segment before it,
    // using that segment's length.
    const Bytes jpegFrame = {0xff, 0xd8, 0xff, 0xe0, 0, 4, 0, 0,                                // a segment first
                             0xff, 0xc0, 0, 11, 8, 0x75, 0x30, 0x75, 0x30, 1, 1, 0x11, 0};    // 30000 x 30000
    std::vector<std::string> lines;
    // The sink writes to a local vector, so it must be taken off again before this test returns.
    engine::Log::setSink([&lines](const std::string& line) { lines.push_back(line); });
    const Bytes svg = {'<', 's', 'v', 'g', '>', '<', '/', 's', 'v', 'g', '>'};
    // The bound is 4096 * 4096 pixels, on the product and not on either side.
    const std::string tooMany = "claims more than 16777216 pixels";
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {pngHeader, tooMany}, {pngHuge, tooMany}, {gifScreen, tooMany}, {gifImage, tooMany}, {jpegFrame, tooMany},
        {svg, "is not a PNG, JPEG or GIF picture"}};
    for (const auto& [bytes, reason] : cases) {
        // The name has no extension, so the format can be told only from the content.
        const std::string path = root_ + "claim";
        // The temporary stream closes at the end of this statement, so the whole file is written
        // before it is read.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        engine::Image picture;
        lines.clear();
        EXPECT_FALSE(picture.initWithFile(path)) << bytes.size();
        // Comparing the whole list proves that one line was logged, with no decoder message beside
        // it.
        EXPECT_EQ(lines, std::vector<std::string>{"Image: " + path + " " + reason + ", not decoded"});
    }
    // A GIF header around an SVG text goes to the GIF decoder, which refuses it; the library's own
    // guess would have handed it to its SVG reader.
    const std::string gifAroundSvg("GIF8<svg\0\1\0\x80\0\4\0\0\0\0,\0\0\0\0\2\2D\1\0;", 29);
    std::ofstream(root_ + "claim", std::ios::binary) << gifAroundSvg;
    lines.clear();
    engine::Image gif;
    EXPECT_FALSE(gif.initWithFile(root_ + "claim"));
    // The text in brackets comes from the decoder, which shows that the file got past the format
    // and size checks: read as a GIF screen it is 26486 by 256, about 6.8 million pixels.
    EXPECT_EQ(lines, std::vector<std::string>{"Image: cannot load " + root_ +
                                              "claim (bad version number, not '87a' or '89a')"});
    // Done before the ASSERTs below, which could leave the test with the sink still set.
    engine::Log::setSink(nullptr);
    engine::Image small;
    ASSERT_TRUE(small.initWithSize(4096, 2, engine::Color4B(1, 2, 3, 255)));
    ASSERT_TRUE(small.saveToPNG(root_ + "wide.png"));
    engine::Image wide;
    EXPECT_TRUE(wide.initWithFile(root_ + "wide.png")) << "a real picture within the bound still loads";
}

TEST_F(PictureTest, RealArtIsNeverOverwrittenButPlaceholdersAreRefreshed) {
    ASSERT_EQ(writePlaceholders(root_, {"image/en/a.png", "image/en/b.png"}), 0);
    engine::Image art;
    // At 7 by 5 it cannot be mistaken for a 128 by 128 placeholder, so the width tells who wrote a
    // file.
    ASSERT_TRUE(art.initWithSize(7, 5, engine::Color4B(1, 2, 3, 255)));
    ASSERT_TRUE(art.saveToPNG(root_ + "image/en/a.png"));          // art copied over a placeholder
    ASSERT_TRUE(art.saveToPNG(root_ + "image/en/c.png"));          // art the tool never wrote
    std::remove((root_ + "image/en/b.png").c_str());               // a placeholder that went away

    // The second run meets three cases: a path it wrote before that now holds art, one whose file
    // is gone, and one that is new to it but already has art. Only the missing file may be
    // written, so having once written a path does not entitle the tool to replace it.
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
