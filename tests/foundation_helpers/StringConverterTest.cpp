/*
 * Checks the StringConverter helpers that turn text into numbers, numbers into text, and trim,
 * split and replace strings. The tests are independent of each other and mostly run small tables
 * of inputs and results. Several helpers work on the caller's string or list itself, so the tests
 * look at that object as well as at the returned value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "utils/StringConverter.h"

namespace {

TEST(StringConverterTest, ReadsNumbersFromTheStart) {
    // Leading blanks and a sign are accepted, and reading stops at the first character that does
    // not fit, so "-12x" gives -12. Without digits the result is 0, which a caller cannot tell
    // from a real zero. Values out of range stop at the nearest limit.
    const std::vector<std::pair<std::string, int64_t>> int64Cases = {
        {"", 0}, {"   ", 0}, {"abc", 0}, {"-12x", -12}, {"12abc", 12}, {" 42", 42}, {"+7", 7},
        {"99999999999999999999", std::numeric_limits<int64_t>::max()},
        {"-99999999999999999999", std::numeric_limits<int64_t>::min()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
    };
    for (const auto& c : int64Cases) {
        EXPECT_EQ(StringConverter::toInt64(c.first), c.second) << '"' << c.first << '"';
    }
    // The exponent belongs to the number: 2.5e3 is read as 2500 before "xyz" stops it.
    EXPECT_DOUBLE_EQ(StringConverter::toDouble(" 2.5e3xyz"), 2500.0);
    EXPECT_DOUBLE_EQ(StringConverter::toDouble("x1"), 0.0);
    EXPECT_FLOAT_EQ(StringConverter::toFloat("-0.25"), -0.25f);
}

TEST(StringConverterTest, ToIntSaturatesOutsideThe32BitRange) {
    EXPECT_EQ(StringConverter::toInt("  -17 apples"), -17);
    EXPECT_EQ(StringConverter::toInt("none"), 0);
    EXPECT_EQ(StringConverter::toInt("2147483647"), 2147483647);
    // One step past either limit has to give the limit and not wrap to the other sign. The last
    // text overflows even 64 bits, so a detour through a wider integer must saturate as well.
    EXPECT_EQ(StringConverter::toInt("2147483648"), std::numeric_limits<int>::max());
    EXPECT_EQ(StringConverter::toInt("-2147483649"), std::numeric_limits<int>::min());
    EXPECT_EQ(StringConverter::toInt32("99999999999999999999999"), std::numeric_limits<int32_t>::max());
}

TEST(StringConverterTest, WritesNumbersAsAStreamDoes) {
    // A stream keeps six significant digits of a floating-point value by default, so 1234567.0
    // loses its last digit while the integer 1234567 below stays whole.
    EXPECT_EQ(StringConverter::toString(1234567.0), "1.23457e+06");
    EXPECT_EQ(StringConverter::toString(0.00001), "1e-05");
    EXPECT_EQ(StringConverter::toString(100.0), "100");
    EXPECT_EQ(StringConverter::toString(0.5f), "0.5");
    EXPECT_EQ(StringConverter::toString(1234567), "1234567");
    EXPECT_EQ(StringConverter::toString(-42L), "-42");
    EXPECT_EQ(StringConverter::toString(static_cast<int64_t>(std::numeric_limits<int64_t>::min())),
              "-9223372036854775808");
}

TEST(StringConverterTest, FormatsAndCutsLongResults) {
    EXPECT_EQ(StringConverter::toString("%s wants %d%%", "Ann", 5), "Ann wants 5%");
    const std::string longText(20000, 'x');
    // A formatted result that is too long is cut to 10239 characters without any error, so callers
    // must not count on getting longer texts back in full.
    EXPECT_EQ(StringConverter::toString("%s", longText.c_str()).size(), 10239u);
}

TEST(StringConverterTest, TrimsAsciiWhiteSpaceOnly) {
    std::string text = " \t ab c \r\n";
    EXPECT_EQ(StringConverter::trim(text), "ab c");
    // trim() also changes the string it is given.
    EXPECT_EQ(text, "ab c");
    std::string left = "\v\fx ";
    EXPECT_EQ(StringConverter::ltrim(left), "x ");
    std::string right = " x\t";
    EXPECT_EQ(StringConverter::rtrim(right), " x");
    std::string blank = " \t\n";
    EXPECT_EQ(StringConverter::trim(blank), "");
    std::string wide = "\xC2\xA0x\xC2\xA0";  // a no-break space is not white space here
    EXPECT_EQ(StringConverter::trim(wide), wide);
}

TEST(StringConverterTest, SplitsAndAppends) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // Empty pieces are kept before and between separators but not after the last one: ",a" gives
    // two pieces and "a,b," gives two, not three. An empty text gives none.
    const std::vector<Case> cases = {
        {"a,b,,c", {"a", "b", "", "c"}}, {"a,b,", {"a", "b"}}, {"", {}}, {"abc", {"abc"}}, {",a", {"", "a"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pieces;
        StringConverter::seperateString(c.text, ',', pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
    std::vector<std::string> pieces = {"kept"};
    // New pieces go behind those already in the list, so a caller that reuses a list has to clear
    // it first.
    StringConverter::seperateString("1,2", ',', pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "1", "2"}));
}

TEST(StringConverterTest, ReplacesUntilNoOccurrenceIsLeft) {
    struct Case {
        std::string text, pattern, replacement, result;
    };
    // A match may begin in the text before a replacement, so "aaab" shrinks to "aab", "ab" and
    // then "b". A match lying wholly inside inserted text is left alone, which is why "xx" stops
    // at four letters. An empty pattern changes nothing.
    const std::vector<Case> cases = {
        {"aab", "ab", "b", "b"},           // the replacement forms a new occurrence with the text before it
        {"aaab", "ab", "b", "b"},
        {"a-b-c", "-", "+", "a+b+c"},
        {"%s and %s", "%s", "7", "7 and 7"},
        {"none", "zz", "y", "none"},
        {"abab", "ab", "", ""},
        {"xx", "x", "xx", "xxxx"},           // would never end if searched from the start again
        {"text", "", "y", "text"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(StringConverter::replaceAll(text, c.pattern, c.replacement), c.result) << c.text;
        EXPECT_EQ(text, c.result);
    }
}

} // namespace
