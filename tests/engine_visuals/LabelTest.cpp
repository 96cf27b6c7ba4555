/*
 * Measures labels made from TrueType fonts, system fonts and character maps, and checks when their
 * text is drawn anew. Most expectations compare one label with another or with a sum of line
 * heights and kerning, because exact glyph sizes depend on the font in use. Only character maps,
 * whose cells have a fixed size, are held to exact widths.
 */
#include <gtest/gtest.h>

#include "VisualTestSupport.h"
#include "engine/Font.h"
#include "engine/Label.h"

using namespace engine;

namespace {

// Among these tests only FontFileUnderTheAssetRootWins puts a file of its own at this path.
const char* const kTrueType = "fonts/swissb.ttf";

class LabelTest : public visuals::AssetTest {};

TEST_F(LabelTest, TrueTypeWidthGrowsWithTheTextAndIsRepeatable) {
    Label* shorter = Label::createWithTTF("Player", kTrueType, 22);
    Label* longer = Label::createWithTTF("Player Name", kTrueType, 22);
    Label* again = Label::createWithTTF("Player Name", kTrueType, 22);
    ASSERT_NE(shorter, nullptr);
    ASSERT_NE(longer, nullptr);
    EXPECT_GT(shorter->getContentSize().width, 30);
    EXPECT_GT(longer->getContentSize().width, shorter->getContentSize().width);
    EXPECT_EQ(longer->getContentSize(), again->getContentSize());
    EXPECT_GT(shorter->getContentSize().height, 20);
    EXPECT_EQ(shorter->getStringNumLines(), 1);

    // The bold TrueType stand-in and the regular system face measure differently.
    Label* system = Label::createWithSystemFont("Player Name", "arial", 22);
    ASSERT_NE(system, nullptr);
    EXPECT_NE(system->getContentSize().width, longer->getContentSize().width);

    // An empty TrueType label has no height either, unlike a character map, which keeps its cell
    // height.
    longer->setString("");
    EXPECT_EQ(longer->getContentSize(), Size(0, 0));
}

TEST_F(LabelTest, FontFileUnderTheAssetRootWins) {
    // Made before the font file is copied, so it is measured with the face used when the file is
    // absent.
    Label* fallback = Label::createWithTTF("iiiiii", kTrueType, 20);
    std::system(("mkdir -p '" + root_ + "fonts' && cp /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf '" + root_ +
                 "fonts/swissb.ttf'").c_str());
    Label* own = Label::createWithTTF("iiiiii", kTrueType, 21);  // another size: a new face is opened
    ASSERT_NE(own, nullptr);
    // Going from size 20 to 21 widens text by only about 5 percent, so a factor of 1.5 must come
    // from the other face.
    EXPECT_GT(own->getContentSize().width, fallback->getContentSize().width * 1.5f) << "monospace i is wide";
}

TEST_F(LabelTest, KerningWrapLineHeightAndOutline) {
    Label* plain = Label::createWithTTF("ABCDE", kTrueType, 18);
    Label* tight = Label::createWithTTF("ABCDE", kTrueType, 18);
    tight->setAdditionalKerning(-2);
    // Five letters have four gaps: 4 * -2 = -8, with some room for rounding.
    EXPECT_NEAR(tight->getContentSize().width, plain->getContentSize().width - 8, 2.0f);

    Label* wrapped = Label::createWithTTF("one two three four five six seven", kTrueType, 18, Size(90, 0));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GE(wrapped->getStringNumLines(), 3);
    // The width is that of the wrapping box, not of the longest line; a height of 0 leaves the
    // height to the text.
    EXPECT_EQ(wrapped->getContentSize().width, 90);
    const float oneLine = plain->getContentSize().height;
    EXPECT_GT(wrapped->getContentSize().height, 2 * oneLine);

    Label* lines = Label::createWithTTF("a\nb\nc", kTrueType, 18);
    lines->setLineHeight(40);
    EXPECT_EQ(lines->getStringNumLines(), 3);
    // Line height is the distance from one line to the next: two steps of 40, plus the height of
    // the last line.
    EXPECT_FLOAT_EQ(lines->getContentSize().height, 80 + oneLine);
    Label* fixedBox = Label::createWithTTF("a", kTrueType, 18, Size(120, 50), TextHAlignment::CENTER,
                                           TextVAlignment::CENTER);
    EXPECT_EQ(fixedBox->getContentSize(), Size(120, 50));

    Label* system = Label::createWithSystemFont("a\nb", "arial", 18);
    const float before = system->getContentSize().height;
    system->setLineHeight(60);
    system->enableOutline(Color4B(0, 0, 0, 255), 2);
    EXPECT_EQ(system->getContentSize().height, before) << "line height is for TrueType labels";
    EXPECT_FALSE(system->isOutlineEnabled());
    plain->enableOutline(Color4B(0, 0, 0, 255), 1);
    EXPECT_TRUE(plain->isOutlineEnabled());
}

TEST_F(LabelTest, CharMapWidthIsGlyphsPlusKerning) {
    // Sixteen cells of 18 pixels, starting at '0', reach '?' and so include the ':' and '=' used
    // below.
    picture("digits.png", 16 * 18, 22, Color4B(255, 255, 255, 255));
    EXPECT_EQ(Label::createWithCharMap("missing.png", 18, 22, '0'), nullptr);
    Label* digits = Label::createWithCharMap("digits.png", 18, 22, '0');
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getContentSize(), Size(0, 22));
    struct Case {
        const char* text;
        float kerning;
        float width;
    } cases[] = {{"0", -3, 18}, {"12345", 0, 90}, {"12345", -3, 90 - 12}, {"=1:", 2, 54 + 4}};
    for (const Case& c : cases) {
        digits->setAdditionalKerning(c.kerning);
        digits->setString(c.text);
        EXPECT_FLOAT_EQ(digits->getContentSize().width, c.width) << c.text << " kerning " << c.kerning;
        EXPECT_EQ(digits->getContentSize().height, 22);
    }
}

TEST_F(LabelTest, TextIsRasterisedOnlyWhenItChanges) {
    Label* label = Label::createWithTTF("1,000", kTrueType, 20);
    auto first = label->getTextTexture();
    ASSERT_NE(first, nullptr);
    // Read after the first texture exists, so that drawing is not counted; the counter covers all
    // fonts, so only its change matters.
    const uint64_t renders = Font::getRenderCount();
    label->setString("1,000");
    label->setPosition(40, 40);
    label->setOpacity(100);
    EXPECT_EQ(label->getTextTexture(), first);
    EXPECT_EQ(Font::getRenderCount(), renders);

    label->setString("2,000");
    auto second = label->getTextTexture();
    EXPECT_NE(second, first);
    EXPECT_GT(Font::getRenderCount(), renders);
    // A texture has whole pixels, so a fractional text width is rounded up.
    EXPECT_EQ(second->getPixelsWide(), int(std::ceil(label->getContentSize().width)));
}

} // namespace
