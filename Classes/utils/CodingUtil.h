#pragma once

#include <cstddef>
#include <string>

// Repairs modified UTF-8 (characters outside the basic plane as two three-byte surrogates) into
// standard UTF-8, and writes bytes as hexadecimal.
class CodingUtil {
public:
    static std::string decodeUTF8(const std::string& text);

    // Writes the UTF-8 form of one code point at `out`, adds its length to `count` and returns the
    // position after it; writes nothing and returns null for a surrogate or a value past 0x10FFFF.
    static unsigned char* toScalar(unsigned char* out, unsigned codePoint, int& count);

    static bool checkCharRange(unsigned char c, int low, int high);
    static bool checkTwoByte(const std::string& text, size_t index);
    static bool checkThreeByte(const std::string& text, size_t index);
    static bool checkFourByte(const std::string& text, size_t index);

    // Two upper-case hexadecimal digits per byte, high half first.
    static std::string string_to_hex(const std::string& bytes);
};
