#pragma once

#include <string>
#include <vector>

namespace engine {

class Utf8 {
public:
    // The text cut into characters, each a complete UTF-8 sequence. A malformed or cut-off sequence
    // counts as one character per byte, so nothing is lost and no character is ever split.
    static std::vector<std::string> characters(const std::string& text);
    // Bytes of the character that starts at byte `at` (at < size), cut as characters() cuts.
    static size_t characterLength(const std::string& text, size_t at);
    static size_t length(const std::string& text);
    // The first count characters.
    static std::string prefix(const std::string& text, size_t count);
};

} // namespace engine
