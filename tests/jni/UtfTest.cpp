/*
 * Checks that valid text passes from UTF-8 to UTF-16 and back unchanged, and that malformed input
 * turns into U+FFFD in either direction.
 */
#include "platform/Utf.h"

#include <gtest/gtest.h>

using platform::Utf;

TEST(Utf, ValidTextSurvivesBothWays) {
    for (const std::string text : {"", "plain", "h\xC3\xA9llo", "\xE4\xB8\xAD\xE6\x96\x87", "\xF0\x9F\x83\x8F ace"}) {
        EXPECT_EQ(text, Utf::toUtf8(Utf::toUtf16(text))) << text;
    }
    // Past U+FFFF one character takes two UTF-16 units, here 0xD83C 0xDCCF.
    EXPECT_EQ(u"\U0001F0CF", Utf::toUtf16("\xF0\x9F\x83\x8F"));
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // A whole bad sequence gives one replacement, not one per byte: the three bytes ED A0 80
    // become a single U+FFFD.
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},          // byte that never starts a sequence
        {"\xC3", u"\uFFFD"},                  // cut-off sequence
        {"\xC0\xAF", u"\uFFFD"},              // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD"},          // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},      // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utf16, Utf::toUtf16(c.utf8));
    }
    // Surrogates without their partner; EF BF BD is U+FFFD in UTF-8.
    EXPECT_EQ("x\xEF\xBF\xBDy", Utf::toUtf8(std::u16string(u"x") + char16_t(0xD800) + u"y"));
    EXPECT_EQ("\xEF\xBF\xBD", Utf::toUtf8(std::u16string(1, char16_t(0xDC00))));
}
