#pragma once

#include <string>

namespace platform {

// Conversions between the system's UTF-8 text and the UTF-16 of Java strings. Malformed input
// (bad UTF-8 bytes, unpaired surrogates) becomes U+FFFD instead of reaching the JVM or our text.
class Utf {
public:
    static std::u16string toUtf16(const std::string& utf8);
    static std::string toUtf8(const std::u16string& utf16);
};

} // namespace platform
