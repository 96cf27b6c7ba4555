/*
 * Pins the text, number and URL helpers of VespraUtil to exact results. Most tests walk a table of
 * inputs and expected texts and stream the input into the failure message, so a failing row names
 * itself and the rows after it still run. The helpers are called as static functions on plain
 * values, so the tests need no fixture and hand no data to each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "utils/VespraUtil.h"

namespace {

struct AmountCase {
    int64_t amount;
    const char* text;
};

// The decimal is cut, not rounded: 1999 gives 1.9K and 999999 gives 999.9K, so an amount never
// reads higher than it is. A zero decimal is dropped, so 1099 reads 1K. B is the largest unit, and
// bigger amounts just grow in front of it, as in 1234.5B.
TEST(VespraUtilTest, CoinTextWithOneDecimal) {
    const std::vector<AmountCase> cases = {
        {0, "$0"},           {5, "$5"},           {999, "$999"},          {1000, "$1K"},
        {1099, "$1K"},       {1100, "$1.1K"},     {1200, "$1.2K"},        {1250, "$1.2K"},
        {1999, "$1.9K"},     {12345, "$12.3K"},   {99999, "$99.9K"},      {100000, "$100K"},
        {999999, "$999.9K"}, {1000000, "$1M"},    {1500000, "$1.5M"},     {25000000, "$25M"},
        {999999999, "$999.9M"}, {1000000000, "$1B"}, {2500000000, "$2.5B"}, {1234567890123, "$1234.5B"},
        {-1500, "$-1.5K"},   {-999, "$-999"},
        // The most negative amount has no positive twin in int64; it must not overflow.
        {std::numeric_limits<int64_t>::min(), "$-9223372036.8B"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(VespraUtil::getCoinStrWithKMB(c.amount), c.text) << c.amount;
    }
}

TEST(VespraUtilTest, CoinTextGrouped) {
    const std::vector<AmountCase> cases = {
        {0, "$0"}, {999, "$999"}, {1000, "$1,000"}, {1234567, "$1,234,567"}, {-1500, "$-1,500"},
        {std::numeric_limits<int64_t>::min(), "$-9,223,372,036,854,775,808"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(VespraUtil::getCoinStr(c.amount), c.text) << c.amount;
    }
    EXPECT_EQ(VespraUtil::getScientificNotation(1000000, ";"), "1;000;000");
    EXPECT_EQ(VespraUtil::getScientificNotation(1002003, ","), "1,002,003");
    EXPECT_EQ(VespraUtil::getScientificNotation(7, ","), "7");
    // The separator is put in as given, whatever its length, and a group after the first keeps its
    // leading zeros: 1050 splits into 1 and 050.
    EXPECT_EQ(VespraUtil::getScientificNotation(1050, ", "), "1, 050");
}

// The threshold is inclusive and compared without the sign: 100000 at threshold 100000 is
// shortened while 99999 is not, and -50000 at 10000 becomes -50K. Below 1000 no unit fits, so 5
// stays 5 even at threshold 0. Decimals are cut, so 1500000 gives 1M.
TEST(VespraUtilTest, NumberWithoutDecimal) {
    struct Case {
        int64_t value;
        int64_t threshold;
        const char* text;
    };
    const std::vector<Case> cases = {
        {9999, 10000, "9999"},    {12345, 10000, "12K"},   {999999, 10000, "999K"}, {1500000, 10000, "1M"},
        {-500, 10000, "-500"},    {-50000, 10000, "-50K"}, {99999, 100000, "99999"}, {100000, 100000, "100K"},
        {1200000, 100000, "1M"},  {5, 0, "5"},             {1000, 0, "1K"},
        {std::numeric_limits<int64_t>::min(), 10000, "-9223372036B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VespraUtil::getNumKMB(c.value, c.threshold), c.text) << c.value << " / " << c.threshold;
    }
}

// The input is in hundredths, and the part after the point is padded to two digits, so 5 gives
// 0.05 and not 0.5.
TEST(VespraUtilTest, PriceText) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "$0.00"}, {5, "$0.05"}, {99, "$0.99"}, {100, "$1.00"}, {499, "$4.99"}, {1999, "$19.99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VespraUtil::getPriceStr(c.first), c.second) << c.first;
    }
}

TEST(VespraUtilTest, CountdownTexts) {
    // Units above the largest non-zero one are left out, but zeros below it are kept: 86400 gives
    // 1d 0h 0m 0s. Zero seconds gives an empty text.
    const std::vector<std::pair<int, const char*>> withSeconds = {
        {0, ""}, {59, "59s"}, {60, "1m 0s"}, {3661, "1h 1m 1s"}, {86400, "1d 0h 0m 0s"}, {90061, "1d 1h 1m 1s"},
    };
    for (const auto& c : withSeconds) {
        EXPECT_EQ(VespraUtil::getTimeDHMS(c.first), c.second) << c.first;
    }
    // The minute shown is one more than the whole minutes left over, capped at 59 so that it never
    // reads 60: 60 seconds gives 2m, while 3540 and 3599 both give 59m. The expected texts end in
    // a space.
    const std::vector<std::pair<int, const char*>> inMinutes = {
        {0, "1m "},        {59, "1m "},          {60, "2m "},           {119, "2m "},
        {3540, "59m "},    {3599, "59m "},       {3600, "1h 1m "},      {3661, "1h 2m "},
        {86399, "23h 59m "}, {86400, "1d 0h 1m "}, {90061, "1d 1h 2m "},
    };
    for (const auto& c : inMinutes) {
        EXPECT_EQ(VespraUtil::getTimeDHM(c.first), c.second) << c.first;
    }
    EXPECT_EQ(VespraUtil::getTimeD(86399), 0);
    EXPECT_EQ(VespraUtil::getTimeD(86400), 1);
    EXPECT_EQ(VespraUtil::getTimeD(172800), 2);
}

TEST(VespraUtilTest, SmallHelpers) {
    EXPECT_EQ(VespraUtil::getNumStrInConstants(0), "00");
    EXPECT_EQ(VespraUtil::getNumStrInConstants(7), "07");
    EXPECT_EQ(VespraUtil::getNumStrInConstants(10), "10");
    EXPECT_EQ(VespraUtil::getNumStrInConstants(13), "13");
    EXPECT_EQ(VespraUtil::max(3, 9, -1), 9);
    EXPECT_EQ(VespraUtil::max(-5, -7, -6), -5);
    // The top byte is ignored. The cast is there because 0xFF123456 is above the largest int.
    EXPECT_EQ(VespraUtil::toColor3B(static_cast<int>(0xFF123456u)), engine::Color3B(0x12, 0x34, 0x56));
}

TEST(VespraUtilTest, UrlEncoding) {
    EXPECT_EQ(VespraUtil::UrlEncode("a b&c~"), "a+b%26c~");
    EXPECT_EQ(VespraUtil::UrlEncode("x-y_z.1"), "x-y_z.1");
    // Bytes are encoded one by one, so a two-byte UTF-8 character becomes two escapes.
    EXPECT_EQ(VespraUtil::UrlEncode("\xC3\xA9"), "%C3%A9");
    // The explicit length keeps the zero byte, at which a plain C string would end.
    EXPECT_EQ(VespraUtil::UrlEncode(std::string("\0/", 2)), "%00%2F");
}

TEST(VespraUtilTest, UrlDecoding) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a+b%26c%7e", "a b&c~"},
        {"%C3%A9", "\xC3\xA9"},
        // A "%" without two hexadecimal digits stays as written and nothing past the end is read.
        {"100%", "100%"},
        {"ab%4", "ab%4"},
        {"%zz%", "%zz%"},
        {"%4g", "%4g"},
        {"%%41", "%A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VespraUtil::UrlDecode(c.first), c.second) << c.first;
    }
    // The counter is an int because an unsigned char would wrap at 255 and the loop would not end.
    const std::string all = [] {
        std::string bytes;
        for (int b = 0; b < 256; ++b) {
            bytes.push_back(static_cast<char>(b));
        }
        return bytes;
    }();
    EXPECT_EQ(VespraUtil::UrlDecode(VespraUtil::UrlEncode(all)), all);
}

TEST(VespraUtilTest, HexDigits) {
    EXPECT_EQ(VespraUtil::ToHex(0), '0');
    EXPECT_EQ(VespraUtil::ToHex(9), '9');
    EXPECT_EQ(VespraUtil::ToHex(10), 'A');
    EXPECT_EQ(VespraUtil::ToHex(15), 'F');
    EXPECT_EQ(VespraUtil::FromHex('7'), 7);
    EXPECT_EQ(VespraUtil::FromHex('b'), 11);
    EXPECT_EQ(VespraUtil::FromHex('F'), 15);
    // A character that is no hexadecimal digit gives 0, the same as '0', so the result alone
    // cannot tell the two apart.
    EXPECT_EQ(VespraUtil::FromHex('g'), 0);
}

} // namespace
