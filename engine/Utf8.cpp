/*
 * Walks a string character by character: the public methods all step with nextCharacter, which
 * accepts the length a lead byte announces only if that many bytes fit and continue it.
 */
#include "engine/Utf8.h"

namespace engine {

namespace {

size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so they count as single bytes, as do stray
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

size_t nextCharacter(const std::string& text, size_t at) {
    const size_t want = sequenceLength(static_cast<unsigned char>(text[at]));
    if (want == 1 || at + want > text.size()) {
        return 1;
    }
    for (size_t i = 1; i < want; ++i) {
        // Continuation bytes look like 10xxxxxx. In E2 82 41 the third does not, so E2 counts
        // alone, and 82 after it.
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return want;
}

} // namespace

std::vector<std::string> Utf8::characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        const size_t n = nextCharacter(text, at);
        out.push_back(text.substr(at, n));
        at += n;
    }
    return out;
}

size_t Utf8::characterLength(const std::string& text, size_t at) {
    return nextCharacter(text, at);
}

size_t Utf8::length(const std::string& text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += nextCharacter(text, at)) {
        ++count;
    }
    return count;
}

std::string Utf8::prefix(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t i = 0; i < count && at < text.size(); ++i) {
        at += nextCharacter(text, at);
    }
    return text.substr(0, at);
}

} // namespace engine
