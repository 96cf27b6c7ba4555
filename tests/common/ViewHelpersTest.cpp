/*
 * Pins down the view helpers: cutting names to a width, choosing fonts and colours for labels,
 * building nodes of a given size, naming and tidying downloaded posters, and sorting avatars into
 * kinds. The cases read results back from the nodes or from the disk. Name cutting is covered
 * three ways: exact cases on digits of known width, a check of byte boundaries in multi-byte text,
 * and a comparison with a slow reference that measures prefix after prefix. The poster and
 * language cases change state outside the node under test, the writable folder and the current
 * language, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ToolkitFixture.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "net/DynamicImage.h"
#include "resources/Constants.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/MD5.h"
#include "utils/VespraUtil.h"

namespace {

namespace fs = std::filesystem;
using engine::Size;
using engine::Vec2;

namespace account = TextureConstants::image::en::gamescene::account;

class ViewHelpersTest : public toolkit::ToolkitFixture {
protected:
    // Glyphs 18 wide from "0": every digit adds 18 to the width.
    engine::Label* digitsLabel() {
        return VespraUtil::createLabelWithCharMap("", account::CHIPS_NUM, 18, 22, '0', 0);
    }
};

// The prefixes of "1234" measure 18, 36, 54 and 72. At a limit of 40 the first to reach it is 54,
// so three digits stay and the dots follow; the dots themselves are not counted against the limit.
TEST_F(ViewHelpersTest, LimitNameKeepsWholeCharactersUpToTheOneThatReachesTheWidth) {
    engine::Label* label = digitsLabel();
    struct Case {
        std::string name;
        float maxWidth;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"1234", 100, "1234"},    // fits
        {"1234", 40, "123..."},   // two fit, the third reaches the width
        {"1234", 36, "12..."},    // exactly reaching counts as reached
        {"1234", 72, "1234"},     // the last character reaching the width is no cut
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        VespraUtil::limitName(label, c.name, c.maxWidth);
        EXPECT_EQ(label->getString(), c.shown) << c.name << " in " << c.maxWidth;
    }
    // The limit applies to the name alone, before it goes into the format: "123456" is cut to
    // "123..." at 40 just as above, and the text around it may run far past the limit.
    VespraUtil::limitNameInStr(label, "123456", 40, "%s sent you a gift!");
    EXPECT_EQ(label->getString(), "123... sent you a gift!");
    VespraUtil::limitNameAddStr(label, "123456", 40, "!");
    EXPECT_EQ(label->getString(), "123...!");
}

TEST_F(ViewHelpersTest, LimitNameNeverCutsInsideACharacter) {
    engine::Label* label = VespraUtil::createLabel(LabelData("", TextureConstants::fonts::SWISSB, 20, -1));
    // Mixes characters of one, two, three and four bytes, so a cut counted in bytes would land
    // inside one of them at some width.
    const std::string name = "\xCE\xB1\xCE\xB2\xE2\x82\xAC\xF0\x9F\x98\x80xyz\xCE\xB3\xCE\xB4";  // ab, euro, emoji ...
    label->setString(name);
    const float full = label->getContentSize().width;
    // Steps of 3 from 1 up to the full width move the cut through the name without measuring at
    // each unit.
    for (float width = 1; width < full; width += 3) {
        VespraUtil::limitName(label, name, width);
        const std::string shown = label->getString();
        if (shown == name) {
            continue;  // the last character reached the width: no cut
        }
        // Must come before the substr calls below, because size() - 3 is unsigned and would wrap
        // on a shorter string.
        ASSERT_GE(shown.size(), 3u);
        ASSERT_EQ(shown.substr(shown.size() - 3), "...");
        const std::string kept = shown.substr(0, shown.size() - 3);
        // What precedes the dots has to be an unchanged prefix of the name; its length then serves
        // as the index of the first dropped byte.
        ASSERT_EQ(name.compare(0, kept.size(), kept), 0);
        // The next byte of the name starts a character.
        ASSERT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80) << width;
    }
}

// The cut measured prefix by prefix, as the rule reads, against the helper's shortcut for names
// that fit whole: kerned pairs, ligature candidates, spaces and Chinese, in both faces.
TEST_F(ViewHelpersTest, LimitNameMatchesTheCutMeasuredPrefixByPrefix) {
    // The length k is counted in bytes. The inner loop moves it over continuation bytes (10xxxxxx)
    // to the end of the current character before measuring. A break leaves k at the character that
    // reached the width; running out leaves it at size + 1, which the min below brings back. If
    // the last character is the one that reaches the width, k equals the size and no dots are
    // added.
    const auto reference = [](engine::Label* label, const std::string& name, float maxWidth) {
        size_t k = 1;
        while (k <= name.size()) {
            while (k < name.size() && (static_cast<unsigned char>(name[k]) & 0xC0) == 0x80) {
                ++k;
            }
            label->setString(name.substr(0, k));
            if (label->getContentSize().width >= maxWidth) {
                break;
            }
            ++k;
        }
        k = std::min(k, name.size());
        return name.substr(0, k) + (k < name.size() ? "..." : "");
    };
    const std::vector<std::string> names = {"AVAWAY To", "Ty.Yo, fi ffl", "Friend number 12", "  W  ",
                                            "\xE7\x8E\xA9\xE5\xAE\xB6\xE4\xB8\x80 A", "iiiiiiii"};
    for (const char* font : {TextureConstants::fonts::SWISSB, Constants::DEFAULT_FONT}) {
        engine::Label* label = VespraUtil::createLabel(LabelData("", font, 25, -1));
        // A second label with the same style, since the reference overwrites the text of the label
        // it measures with and must not disturb the result under test.
        engine::Label* measured = VespraUtil::createLabel(LabelData("", font, 25, -1));
        for (const std::string& name : names) {
            measured->setString(name);
            // Read before the width loop, because the reference leaves a shorter prefix in this
            // label.
            const float full = measured->getContentSize().width;
            // Runs a few units past the full width, so names that fit whole are compared as well
            // as names that are cut.
            for (float width = 1; width < full + 4; width += 1) {
                VespraUtil::limitName(label, name, width);
                ASSERT_EQ(label->getString(), reference(measured, name, width)) << font << " " << name << " " << width;
            }
        }
    }
}

TEST_F(ViewHelpersTest, IsShowNeedsEveryAncestorVisible) {
    engine::Node* grandparent = engine::Node::create();
    engine::Node* parent = engine::Node::create();
    engine::Node* node = engine::Node::create();
    grandparent->addChild(parent);
    parent->addChild(node);
    EXPECT_TRUE(VespraUtil::IsShow(node));
    // Hides the node two levels up while the node and its parent stay visible, so looking just at
    // the node and its direct parent would give the wrong answer.
    grandparent->setVisible(false);
    EXPECT_FALSE(VespraUtil::IsShow(node));
    EXPECT_FALSE(VespraUtil::IsShow(nullptr));
}

TEST_F(ViewHelpersTest, LabelStyleChoosesTheFontByLanguage) {
    // The outline width 1.9 is cut down to 1, not rounded to 2. In the colour 0xFFFFFF80 the low
    // three bytes are red, green and blue, giving 255, 255, 128; read as RGBA it would give 255,
    // 255, 255 instead.
    const LabelData outlined("Gift", TextureConstants::fonts::SWISSB, 18, 0x202020, 1.9f, -2, 0xFFFFFF80);
    EXPECT_EQ(outlined.outlineSize, 1);
    const LabelData shadowless("Gift", TextureConstants::fonts::SWISSB, 18, Size(0, 0), 0x000000, 0x00FF00);
    const LabelData shadowed("Gift", TextureConstants::fonts::SWISSB, 18, Size(2, -2), 0x000000, 0x00FF00);

    engine::Label* english = VespraUtil::createLabel(outlined);
    EXPECT_TRUE(english->isTrueType());
    EXPECT_TRUE(english->isOutlineEnabled());
    EXPECT_EQ(english->getTextColor(), engine::Color4B(255, 255, 128, 255));
    EXPECT_FLOAT_EQ(english->getAdditionalKerning(), -2);
    // With an outline the colour goes into the text colour and the node's own colour stays white,
    // so the two are not multiplied together.
    EXPECT_EQ(english->getColor(), engine::Color3B::WHITE);

    EXPECT_FALSE(VespraUtil::createLabel(shadowless)->isShadowEnabled());
    engine::Label* shadow = VespraUtil::createLabel(shadowed);
    EXPECT_TRUE(shadow->isShadowEnabled());
    EXPECT_EQ(shadow->getColor(), engine::Color3B(0, 255, 0));

    // Another font is the system font whatever the language.
    EXPECT_FALSE(VespraUtil::createLabel(LabelData("x", "fonts/other.ttf", 18, -1))->isTrueType());

    // The same LabelData is used again, so the language is the one difference. The Chinese label
    // falls back to the system font, loses the outline and carries the colour as node colour,
    // where the English one had white.
    engine::Application::setCurrentLanguageCode("zh");
    engine::Label* chinese = VespraUtil::createLabel(outlined);
    EXPECT_FALSE(chinese->isTrueType());
    EXPECT_FALSE(chinese->isOutlineEnabled());
    EXPECT_EQ(chinese->getColor(), engine::Color3B(255, 255, 128));
}

TEST_F(ViewHelpersTest, BuildersTakeTheirSizes) {
    const std::string bar = picture("helpers_bar.png", 60, 20);
    // A width of 0 means the picture's own size on both axes: the height of 50 is ignored too and
    // the result is 60 x 20.
    engine::Scale9Sprite* kept = VespraUtil::createScale9Sprite(bar, 0, 50, engine::Rect(4, 4, 4, 4));
    EXPECT_EQ(kept->getContentSize(), Size(60, 20));
    engine::Scale9Sprite* sized = VespraUtil::createScale9Sprite(bar, 200, 50, engine::Rect(4, 4, 4, 4));
    EXPECT_EQ(sized->getContentSize(), Size(200, 50));

    engine::Menu* menu = VespraUtil::createMenu(Size(300, 100));
    EXPECT_FALSE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(menu->getContentSize(), Size(300, 100));

    engine::ClippingNode* clip = VespraUtil::createClipingNode(Size(80, 40));
    EXPECT_EQ(clip->getContentSize(), Size(80, 40));
    EXPECT_FALSE(clip->isInverted());
    EXPECT_NE(clip->getStencil(), nullptr);

    engine::Layer* layer = engine::Layer::create();
    engine::Scene* built = VespraUtil::scene(layer);
    EXPECT_EQ(layer->getParent(), built);
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(0, 0));
}

TEST_F(ViewHelpersTest, AppFolderFallsBackToTheWritableFolder) {
    // No Java side in this binary.
    const std::string root = engine::FileUtils::getInstance()->getWritablePath() + "tarnwick/Quintara/";
    EXPECT_EQ(VespraUtil::getExternalPath(), root);
    // The file name is the type's prefix, an underscore and the MD5 of the URL, so the same URL
    // maps to the same file. Type 5 has no prefix and gives an empty string.
    EXPECT_EQ(VespraUtil::getPostPicFullPath("http://p/x.png", 4),
              root + "PostIcon/post_dailyoffer_" + md5("http://p/x.png"));
    EXPECT_EQ(VespraUtil::getPostTypeString(1), "post_discount");
    EXPECT_EQ(VespraUtil::getPostTypeString(5), "");
}

TEST_F(ViewHelpersTest, PosterCheckKeepsOnlyTheWantedPictureOfItsType) {
    const fs::path folder = VespraUtil::getExternalPath() + "PostIcon/";
    // Files left by an earlier run would upset the count of four below.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<std::string> files = {
        "post_normal_" + md5("old"),        // outdated: goes
        "post_normal",                       // no digest at all: goes
        "post_normal_" + md5("new") + ".temp",  // still downloading: stays
        "post_discount_" + md5("old"),      // another type: stays
    };
    for (const std::string& name : files) {
        std::ofstream(folder / name) << "x";
    }
    // An empty type matches nothing for deletion, so all four files must survive the call.
    EXPECT_FALSE(VespraUtil::isPostPicExit("new", ""));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);

    // The check also tidies: it deletes outdated files of the type while looking. The ".temp" file
    // carries the right digest but does not count as the finished picture, hence false.
    EXPECT_FALSE(VespraUtil::isPostPicExit("new", "post_normal"));
    EXPECT_FALSE(fs::exists(folder / files[0]));
    EXPECT_FALSE(fs::exists(folder / files[1]));
    EXPECT_TRUE(fs::exists(folder / files[2]));
    EXPECT_TRUE(fs::exists(folder / files[3]));

    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the next check.
    std::ofstream(folder / ("post_normal_" + md5("new"))) << "x";
    EXPECT_TRUE(VespraUtil::isPostPicExit("new", "post_normal"));
    EXPECT_TRUE(VespraUtil::isFileExist((folder / files[3]).string()));
    EXPECT_FALSE(VespraUtil::isFileExist((folder / "missing").string()));

    // With the folder gone the check has to answer false rather than throw.
    fs::remove_all(folder);
    EXPECT_FALSE(VespraUtil::isPostPicExit("new", "post_normal"));
}

// A Facebook id decides the kind whatever the icon says: "5" alone is 0, but "5" with an id is 1.
// Without an id, "1000" gives 2 and an empty icon gives -1.
TEST_F(ViewHelpersTest, AvatarKinds) {
    struct Case {
        const char* icon;
        const char* facebookId;
        int kind;
    };
    const Case cases[] = {
        {"5", "", 0}, {"99", "", 0}, {"1000", "", 2}, {"", "", -1}, {"5", "1234", 1}, {"", "1234", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VespraUtil::getHeadIconType(c.icon, c.facebookId), c.kind) << c.icon << "/" << c.facebookId;
    }
    EXPECT_EQ(VespraUtil::getNormalHeadIconStr(7), "image/en/head/head_7.jpg");
}

TEST_F(ViewHelpersTest, BuiltInAvatarWithoutAPictureKeepsWhatIsShown) {
    DynamicImage* image = DynamicImage::createDynamicImage(TextureConstants::image::en::head::HEAD_99, 0.5f);
    // The size at the start is the yardstick for the calls that follow; none of them may change
    // it.
    const Size shown = image->getContentSize();
    VespraUtil::showHeadIcon(image, "5", "", 0);
    EXPECT_EQ(image->getContentSize(), shown);
    // There is no picture for avatar 500: nothing is dereferenced, the old picture stays.
    VespraUtil::showHeadIcon(image, "500", "", 0);
    EXPECT_EQ(image->getContentSize(), shown);
    // No icon and no id is kind -1, which leaves the image as it is. The null image after it must
    // be tolerated as well.
    VespraUtil::showHeadIcon(image, "", "", 0);
    VespraUtil::showHeadIcon(nullptr, "5", "", 0);
    EXPECT_EQ(image->getContentSize(), shown);
}

} // namespace
