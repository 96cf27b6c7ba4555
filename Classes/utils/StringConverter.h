#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Number <-> text conversions and small in-place text edits.
class StringConverter {
public:
    // Decimal prefix of the text, as the C library reads it; saturates at the 32-bit limits.
    static int toInt(const std::string& text);
    static int32_t toInt32(const std::string& text);

    // One number from the text's start, as an input stream in the classic locale reads it;
    // 0 when the text does not begin with a number, the type's limit when it is out of range.
    static int64_t toInt64(const std::string& text);
    static float toFloat(const std::string& text);
    static double toDouble(const std::string& text);

    // As an output stream with default settings writes the value.
    static std::string toString(int value);
    static std::string toString(long value);
    static std::string toString(long long value);
    static std::string toString(float value);
    static std::string toString(double value);

    // printf-style; the result is cut after 10239 bytes.
    static std::string toString(const char* format, ...) __attribute__((format(printf, 1, 2)));

    static std::string& ltrim(std::string& text);
    static std::string& rtrim(std::string& text);
    static std::string& trim(std::string& text);

    // Appends the pieces between separators to `pieces`; no empty piece after a final separator.
    static void seperateString(const std::string& text, char separator, std::vector<std::string>& pieces);

    // Replaces every occurrence, searching again from the start after each replacement.
    static std::string& replaceAll(std::string& text, const std::string& pattern, const std::string& replacement);
};
