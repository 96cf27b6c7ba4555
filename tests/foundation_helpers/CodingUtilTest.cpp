/*
 * Checks the text helpers that turn modified UTF-8 into standard UTF-8, write single code points
 * as bytes and print bytes as hex. The tables lean on boundary values and damaged input, because
 * the rule under test is mostly what gets kept, replaced or dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/CodingUtil.h"

namespace {

TEST(CodingUtilTest, RepairsModifiedUtf8) {
    struct Case {
        std::string input;
        std::string output;
        const char* what;
    };
    // Some literals are split, as in "\xA0" "b", because a hex escape takes in every hex digit
    // that follows it. In the surrogate pair, ED A0 BD is D83D and ED B8 80 is DE00, which join to
    // U+1F600, written F0 9F 98 80. A stray E9 is taken as U+00E9 and becomes C3 A9.
    const std::vector<Case> cases = {
        {"plain ascii", "plain ascii", "ascii unchanged"},
        {"a\xA0" "b", "a\xA0" "b", "0xA0 alone counts as plain"},
        {"\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80", "surrogate pair joined"},
        {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "standard utf-8 kept"},
        {"a\xE9z", "a\xC3\xA9z", "stray byte read as Latin-1"},
        {"\xED\xA0\xBD" "x", "x", "high surrogate before a non-surrogate dropped"},
        {"x\xED\xA0\xBD", "x", "high surrogate at the end dropped"},
        {"\xED\xB8\x80" "y", "y", "low surrogate alone dropped"},
        // Four-byte forms past U+10FFFF are rejected; the rest of the text survives.
        {"A\xF7\xBF\xBF\xBF" "B", "AB", "value past U+10FFFF"},
        {"A\xF4\x90\x80\x80" "B", "AB", "just past U+10FFFF"},
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", "U+10FFFF kept"},
        // Overlong forms must not become a zero byte that cuts the name short.
        {"Bob\xC0\x80" "by", "Bobby", "overlong two-byte zero"},
        {"Bob\xE0\x80\x80" "by", "Bobby", "overlong three-byte zero"},
        {"Bob\xF0\x80\x80\x80" "by", "Bobby", "overlong four-byte zero"},
        {"a\xC0\xAF" "b", "ab", "overlong slash"},
        {"a\xC3", "a\xC3\x83", "truncated sequence read as Latin-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodingUtil::decodeUTF8(c.input), c.output) << c.what;
    }
}

// On success toScalar returns the position after the last byte written and adds the number of
// bytes to count. For a surrogate or a value past 0x10FFFF it returns null and leaves both the
// buffer and count as they were. The values sit at the edges where the encoded length changes,
// such as 0x7FF with two bytes and 0x800 with three.
TEST(CodingUtilTest, ToScalarWritesOrRejects) {
    struct Case {
        unsigned codePoint;
        std::string bytes;  // empty: rejected
    };
    const std::vector<Case> cases = {
        {0x41, "A"},           {0x7FF, "\xDF\xBF"},        {0x800, "\xE0\xA0\x80"}, {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"}, {0xD800, ""}, {0xDFFF, ""}, {0x110000, ""},
    };
    for (const Case& c : cases) {
        unsigned char out[4] = {0, 0, 0, 0};
        // Starts at 5 and not 0, to show that count is added to and not overwritten.
        int count = 5;
        unsigned char* end = CodingUtil::toScalar(out, c.codePoint, count);
        if (c.bytes.empty()) {
            EXPECT_EQ(end, nullptr) << std::hex << c.codePoint;
            EXPECT_EQ(count, 5);
            EXPECT_EQ(out[0], 0);
        } else {
            ASSERT_NE(end, nullptr) << std::hex << c.codePoint;
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), end - out), c.bytes);
            EXPECT_EQ(count, 5 + static_cast<int>(c.bytes.size()));
        }
    }
}

TEST(CodingUtilTest, SequenceChecksStayInsideTheText) {
    EXPECT_TRUE(CodingUtil::checkTwoByte("\xC3\xA9", 0));
    // The lead byte promises one more byte than the text holds, so the check has to fail without
    // reading it.
    EXPECT_FALSE(CodingUtil::checkTwoByte("\xC3", 0));
    EXPECT_FALSE(CodingUtil::checkThreeByte("\xE4\xB8", 0));
    // Only the form of the sequence is checked: F7 BF BF BF passes here, although decodeUTF8 drops
    // it for lying past U+10FFFF.
    EXPECT_TRUE(CodingUtil::checkFourByte("\xF7\xBF\xBF\xBF", 0));
    EXPECT_FALSE(CodingUtil::checkFourByte("\xF8\xBF\xBF\xBF", 0));
    EXPECT_TRUE(CodingUtil::checkCharRange(0x80, 0x80, 0xBF));
    EXPECT_FALSE(CodingUtil::checkCharRange(0xC0, 0x80, 0xBF));
}

TEST(CodingUtilTest, HexOfBytes) {
    EXPECT_EQ(CodingUtil::string_to_hex("AZ"), "415A");
    // The length is given explicitly because the text starts with a zero byte, at which a plain C
    // string would end.
    EXPECT_EQ(CodingUtil::string_to_hex(std::string("\x00\xff\x0a", 3)), "00FF0A");
    EXPECT_EQ(CodingUtil::string_to_hex(""), "");
}

} // namespace
