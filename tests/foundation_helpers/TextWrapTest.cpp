/*
 * Checks that TextWrap::lines() breaks paragraphs exactly as a slow, simple reference does, and
 * that the line widths Font remembers equal those SDL_ttf shapes. referenceLines() states the
 * rule, countDifferences() compares both wrappings of one paragraph, and shapedWidths() asks the
 * library directly. The tests apply them to the UI texts in both languages and to a set of awkward
 * paragraphs.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/TextWrap.h"
#include "engine/Utf8.h"
#include "resources/Constants.h"
#include "resources/RUtils.h"
#include "resources/TextureConstants.h"

namespace {

using engine::Font;
using engine::TextWrap;

// Wrapping as it was first written, measuring the line again for every character: the rule the
// fast wrapping must keep.
std::vector<std::string> referenceLines(const Font& font, const std::string& paragraph, float maxWidth, float kerning) {
    std::vector<std::string> lines;
    std::string line;
    size_t lastSpace = std::string::npos;
    for (const std::string& ch : engine::Utf8::characters(paragraph)) {
        const std::string longer = line + ch;
        // A space never starts a new line, so blanks may hang over the edge. The first character
        // of a line is taken whatever its width, so a narrow limit cannot push out an empty line
        // in its place.
        if (!line.empty() && ch != " " && font.measure(longer, kerning) > maxWidth) {
            if (lastSpace != std::string::npos) {
                // The line is cut at its last space, which belongs to neither part. If the 'd' of
                // "ab cd" no longer fits, line is "ab c" and lastSpace is 2, so "ab" is finished
                // and the next line starts as "cd".
                lines.push_back(line.substr(0, lastSpace));
                line = line.substr(lastSpace + 1) + ch;
            } else {
                // Without a space the break falls between two characters, as happens in long words
                // and in Chinese text.
                lines.push_back(line);
                line = ch;
            }
            // The old index pointed into the finished line. The new line holds no space yet,
            // because its text came from behind the last one.
            lastSpace = std::string::npos;
            continue;
        }
        if (ch == " ") {
            // The space is appended just below, so the present size is its index. In a run of
            // spaces the last one counts, and the earlier ones stay at the end of the finished
            // line.
            lastSpace = line.size();
        }
        line = longer;
    }
    // The rest is added without a check, so an empty paragraph still gives one empty line.
    lines.push_back(line);
    return lines;
}

std::vector<std::string> paragraphsOf(const std::string& text) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    // Including the end position keeps the empty paragraph behind a final newline: "a\n" gives "a"
    // and "". An empty text gives one empty paragraph.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        paragraphs.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return paragraphs;
}

struct Style {
    const char* font;
    float size;
    float kerning;
};

// Expects the same lines as the reference, each with the width the font measures for it.
int countDifferences(const Font& font, const std::string& paragraph, float width, float kerning) {
    const std::vector<std::string> expected = referenceLines(font, paragraph, width, kerning);
    const std::vector<TextWrap::Line> lines = TextWrap::lines(font, paragraph, width, kerning);
    std::vector<std::string> texts;
    for (const TextWrap::Line& line : lines) {
        texts.push_back(line.text);
        // The comparison is exact, without a tolerance: the width stored with a line must be the
        // very number measure() returns for its text.
        EXPECT_EQ(font.measure(line.text, kerning), line.width) << '"' << line.text << '"';
    }
    EXPECT_EQ(expected, texts) << "at " << width << " px: \"" << paragraph << '"';
    // Counts a paragraph at most once, however many of its lines differ. A wrong width alone fails
    // the test but is not counted.
    return expected == texts ? 0 : 1;
}

} // namespace

// Every UI text in both languages, in both faces at the sizes the screens use, at every width a
// screen wraps at (dialog bodies, tips, chat, rules pages, hand names).
TEST(TextWrapTest, EveryUiTextBreaksAsTheLineByLineRule) {
    RUtils english;
    english.init_en();
    RUtils chinese;
    chinese.init_tw();
    std::vector<std::string> paragraphs;
    for (const RUtils* table : {&english, &chinese}) {
        for (int id = 0; id < RUtils::TEXT_COUNT; ++id) {
            for (std::string& paragraph : paragraphsOf(table->getString(static_cast<R::string::name>(id)))) {
                // Empty paragraphs are left out here because CornersOfTheRule covers that case.
                if (!paragraph.empty()) paragraphs.push_back(std::move(paragraph));
            }
        }
    }
    const Style styles[] = {{TextureConstants::fonts::SWISSB, 18, 0}, {TextureConstants::fonts::SWISSB, 22, 0},
                            {TextureConstants::fonts::SWISSB, 24, 0}, {TextureConstants::fonts::SWISSB, 32, 0},
                            {Constants::DEFAULT_FONT, 20, 0},         {Constants::DEFAULT_FONT, 24, 0},
                            {TextureConstants::fonts::SWISSB, 24, 2}};
    const float widths[] = {89, 205, 320, 340, 370, 395, 420, 425, 440, 510, 640, 800, 927};
    int differences = 0;
    for (const Style& style : styles) {
        const auto font = Font::get(style.font, style.size);
        ASSERT_NE(font, nullptr);
        for (float width : widths) {
            for (const std::string& paragraph : paragraphs) {
                differences += countDifferences(*font, paragraph, width, style.kerning);
                // Each paragraph is wrapped in 7 styles at 13 widths, 91 times in all, so one
                // broken rule could flood the output. FAIL() also returns from the test.
                if (differences > 5) FAIL() << "stopped after five differences";
            }
        }
    }
}

// The widths a face gives the lines, shaped by the library itself with nothing remembered.
std::vector<float> shapedWidths(const Font& font, int size, const std::vector<std::string>& texts) {
    std::vector<float> widths;
    // Opens a face of its own from the same file, so nothing that Font has stored can reach the
    // expected widths.
    TTF_Font* face = TTF_OpenFont(font.getFile().c_str(), size);
    // A face that does not open gives an empty list, which the caller notices when it compares the
    // sizes.
    if (face == nullptr) return widths;
    TTF_SetFontOutline(face, font.getOutline());
    for (const std::string& text : texts) {
        int w = 0;
        if (!text.empty()) TTF_SizeUTF8(face, text.c_str(), &w, nullptr);
        // The outline widens the text on both sides and is taken off again: with an outline of 2,
        // a shaped width of 50 counts as 46. The lower bound keeps a tiny width from going
        // negative.
        widths.push_back(text.empty() ? 0.0f : float(std::max(0, w - 2 * font.getOutline())));
    }
    TTF_CloseFont(face);
    return widths;
}

// A remembered width is the width the face shapes: every UI text in three faces and sizes and an
// outline, interleaved so that one font's widths cannot stand in for another's, twice over, with
// more numbered captions than a font keeps, so that it starts over on the way. Wrapping gives the
// same lines from memory as afresh.
TEST(TextWrapTest, RememberedWidthsAndLinesAreTheShapedOnes) {
    RUtils english;
    english.init_en();
    RUtils chinese;
    chinese.init_tw();
    std::vector<std::string> texts;
    for (const RUtils* table : {&english, &chinese}) {
        for (int id = 0; id < RUtils::TEXT_COUNT; ++id) {
            for (std::string& paragraph : paragraphsOf(table->getString(static_cast<R::string::name>(id)))) {
                texts.push_back(std::move(paragraph));
            }
        }
    }
    // Marks where the UI texts end, so that the wrapping check at the bottom can leave out the
    // numbered captions added next.
    const size_t uiTexts = texts.size();
    for (int n = 0; n < 5000; ++n) texts.push_back(english.getString(R::string::hands) + std::to_string(n));
    struct Face {
        const char* file;
        int size;
        int outline;
    };
    const Face faces[] = {{TextureConstants::fonts::SWISSB, 22, 0}, {TextureConstants::fonts::SWISSB, 24, 0},
                          {Constants::DEFAULT_FONT, 24, 0}, {TextureConstants::fonts::SWISSB, 24, 2}};
    std::vector<std::shared_ptr<Font>> fonts;
    std::vector<std::vector<float>> shaped;
    for (const Face& face : faces) {
        fonts.push_back(Font::get(face.file, float(face.size), face.outline));
        ASSERT_NE(fonts.back(), nullptr);
        shaped.push_back(shapedWidths(*fonts.back(), face.size, texts));
        ASSERT_EQ(shaped.back().size(), texts.size());
    }
    // Drops widths left by earlier tests, so the first pass starts with nothing remembered.
    Font::forgetLineWidths();
    int differences = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t f = 0; f < fonts.size(); ++f) {
                const float measured = fonts[f]->measure(texts[i], 0);
                // The comparison adds 1 for a mismatch and 0 otherwise. It is exact because a
                // remembered width has to be the same number, not a close one.
                differences += measured != shaped[f][i];
                EXPECT_EQ(shaped[f][i], measured) << "face " << f << ", pass " << pass << ": \"" << texts[i] << '"';
                if (differences > 5) FAIL() << "stopped after five differences";
            }
        }
    }

    const Font& font = *fonts[0];
    for (float width : {89.0f, 340.0f, 640.0f}) {
        for (size_t i = 0; i < uiTexts; ++i) {
            // Forgetting before every text makes the first call work without help from earlier
            // texts, while the second can use what the first has just stored.
            Font::forgetLineWidths();
            const std::vector<TextWrap::Line> afresh = TextWrap::lines(font, texts[i], width, 0);
            const std::vector<TextWrap::Line> again = TextWrap::lines(font, texts[i], width, 0);
            // The loop below indexes both lists by the size of the first, so unequal sizes have to
            // end the test here.
            ASSERT_EQ(afresh.size(), again.size()) << '"' << texts[i] << '"';
            for (size_t l = 0; l < afresh.size(); ++l) {
                EXPECT_EQ(afresh[l].text, again[l].text);
                EXPECT_EQ(afresh[l].width, again[l].width) << '"' << afresh[l].text << '"';
            }
        }
    }
}

// Spaces, long words, widths under one character and kernings, where the rule has corners.
TEST(TextWrapTest, CornersOfTheRule) {
    // Each paragraph strains one part of the rule: runs of spaces, words too long for a line,
    // letter pairs such as "AV" whose joint width can differ from the sum of the two, Chinese
    // without spaces, and bytes that are not valid UTF-8, ending in a cut-off character.
    const std::string paragraphs[] = {
        "",
        " ",
        "   leading spaces and trailing spaces   ",
        "two  spaces  between  words  and   three",
        "Antidisestablishmentarianism-is-one-long-word-with-no-room-to-break-anywhere then short",
        "short Pneumonoultramicroscopicsilicovolcanoconiosis short",
        "AVATAR WAVE To Yo LT AV VA Te Wo",
        "\xe6\xaf\x8f\xe6\x89\x8b\xe7\x89\x8c\xe5\x88\x86\xe4\xb8\x89\xe6\x8e\x92\xef\xbc\x8c\xe4\xb8\x8b\xe6\x8e\x92\xe4"
        "\xba\x94\xe5\xbc\xb5\xe3\x80\x81\xe4\xb8\xad\xe6\x8e\x92\xe4\xba\x94\xe5\xbc\xb5\xe3\x80\x81\xe4\xb8\x8a\xe6\x8e"
        "\x92\xe4\xb8\x89\xe5\xbc\xb5",
        "broken \xff\xfe bytes \xe6\xaf",
    };
    const auto font = Font::get(TextureConstants::fonts::SWISSB, 22);
    ASSERT_NE(font, nullptr);
    for (float kerning : {0.0f, 3.0f, -2.0f}) {
        // The smallest widths, even a negative one, leave no room for a character. The reference
        // still uses up one character per step and so comes to an end, and the fast wrapping must
        // give the same lines.
        for (float width : {-5.0f, 0.0f, 1.0f, 12.0f, 40.0f, 97.0f, 150.0f, 333.0f}) {
            for (const std::string& paragraph : paragraphs) {
                // The returned count is not needed, since the function reports each mismatch
                // through its own expectations.
                countDifferences(*font, paragraph, width, kerning);
            }
        }
    }
}
