/*
 * Converts through C++ streams fixed to the classic locale, so the user's language settings never
 * change a decimal point or group digits. Two paths differ: 32-bit integers go through the C
 * library and are clamped, and formatted text goes through a fixed stack buffer. The trimming and
 * replacing functions edit the caller's string and return a reference to it, so calls can be
 * nested.
 */
#include "utils/StringConverter.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

namespace {

const char* const kWhiteSpace = " \t\n\v\f\r";
constexpr size_t kFormatBufferSize = 10240;

// Reads only the leading number and ignores what follows, so "12abc" gives 12.
template <typename T>
T readNumber(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value = 0;
    in >> value;  // leaves 0 when nothing is read, the limit on overflow
    return value;
}

// Default stream precision is six significant digits, so the double 1234567.0 becomes
// "1.23457e+06".
template <typename T>
std::string writeNumber(T value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

} // namespace

int StringConverter::toInt(const std::string& text) {
    // Parsed as 64 bits first, so "3000000000" is still exact here and can be clamped to
    // 2147483647. Text without a number gives 0.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

int32_t StringConverter::toInt32(const std::string& text) {
    return toInt(text);
}

int64_t StringConverter::toInt64(const std::string& text) {
    return readNumber<int64_t>(text);
}

float StringConverter::toFloat(const std::string& text) {
    return readNumber<float>(text);
}

double StringConverter::toDouble(const std::string& text) {
    return readNumber<double>(text);
}

std::string StringConverter::toString(int value) {
    return writeNumber(value);
}

std::string StringConverter::toString(long value) {
    return writeNumber(value);
}

std::string StringConverter::toString(long long value) {
    return writeNumber(value);
}

std::string StringConverter::toString(float value) {
    return writeNumber(value);
}

std::string StringConverter::toString(double value) {
    return writeNumber(value);
}

std::string StringConverter::toString(const char* format, ...) {
    char buffer[kFormatBufferSize];
    va_list args;
    va_start(args, format);
    // Writes at most the buffer size with its terminator; a negative result means a formatting
    // error and gives empty text.
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return written < 0 ? std::string() : std::string(buffer);
}

std::string& StringConverter::ltrim(std::string& text) {
    // For text of white space alone the search gives npos, and erasing npos characters empties it.
    text.erase(0, text.find_first_not_of(kWhiteSpace));
    return text;
}

std::string& StringConverter::rtrim(std::string& text) {
    const size_t last = text.find_last_not_of(kWhiteSpace);
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string& StringConverter::trim(std::string& text) {
    return ltrim(rtrim(text));
}

// Empty pieces in the middle are kept: "a,,b," gives "a", "" and "b". Empty text adds nothing.
void StringConverter::seperateString(const std::string& text, char separator, std::vector<std::string>& pieces) {
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, separator)) {
        pieces.push_back(piece);
    }
}

std::string& StringConverter::replaceAll(std::string& text, const std::string& pattern,
                                         const std::string& replacement) {
    // An empty pattern is found at every position, so there would be no end to the search.
    if (pattern.empty()) {
        return text;
    }
    // A replacement that holds the pattern would be found again forever; such a call gets one
    // left-to-right pass instead.
    const bool oncePerOccurrence = replacement.find(pattern) != std::string::npos;
    // Stepping back catches matches formed by a replacement: in "aab", replacing "ab" with "b"
    // gives "ab", found again from 0, then "b".
    size_t from = 0;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        text.replace(at, pattern.size(), replacement);
        // Nothing before `at` matched, so a new occurrence starts at most pattern.size() - 1 before it:
        // resuming there finds what a search from the start would find.
        from = oncePerOccurrence ? at + replacement.size() : (at >= pattern.size() - 1 ? at - (pattern.size() - 1) : 0);
    }
    return text;
}
