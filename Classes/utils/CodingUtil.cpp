/*
 * Rebuilds text in which one character may be stored as two encoded surrogates. decodeUTF8 first
 * looks for bytes that call for repair, then takes the text apart one sequence at a time, joins
 * surrogate halves and has toScalar write each result into a scratch buffer. The sequence checks
 * share one range test and look at the length before they read, so a cut-off sequence at the end
 * is handled too. The hexadecimal writer is independent of all this.
 */
#include "utils/CodingUtil.h"

#include <vector>

namespace {

constexpr unsigned kHighSurrogateFirst = 0xD800;
constexpr unsigned kLowSurrogateFirst = 0xDC00;
constexpr unsigned kSurrogateLast = 0xDFFF;
constexpr unsigned kMaxCodePoint = 0x10FFFF;

unsigned char byteAt(const std::string& text, size_t index) {
    return static_cast<unsigned char>(text[index]);
}

bool isContinuation(const std::string& text, size_t index) {
    return CodingUtil::checkCharRange(byteAt(text, index), 0x80, 0xBF);
}

// Plain ASCII, with or without 0xA0 bytes, goes back unchanged. A multi-byte character still
// triggers the repair, since its lead byte is 0xC0 or higher.
bool needsRepair(const std::string& text) {
    for (const char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b != 0xA0) {
            return true;
        }
    }
    return false;
}

struct Decoded {
    unsigned codePoint;
    size_t length;
    bool overlong;  // a longer form than the value needs: never written
};

// Bytes that form no complete sequence fall through to the last return as a code point of their
// own, so a lone E9 becomes U+00E9. The length is at least 1, which keeps the caller's loop
// moving.
Decoded decodeAt(const std::string& text, size_t i) {
    if (CodingUtil::checkFourByte(text, i)) {
        const unsigned cp = ((byteAt(text, i) - 0xF0u) << 18) | ((byteAt(text, i + 1) - 0x80u) << 12) |
                            ((byteAt(text, i + 2) - 0x80u) << 6) | (byteAt(text, i + 3) - 0x80u);
        return {cp, 4, cp < 0x10000};
    }
    if (CodingUtil::checkThreeByte(text, i)) {
        const unsigned cp = ((byteAt(text, i) - 0xE0u) << 12) | ((byteAt(text, i + 1) - 0x80u) << 6) |
                            (byteAt(text, i + 2) - 0x80u);
        return {cp, 3, cp < 0x800};
    }
    if (CodingUtil::checkTwoByte(text, i)) {
        const unsigned cp = ((byteAt(text, i) - 0xC0u) << 6) | (byteAt(text, i + 1) - 0x80u);
        return {cp, 2, cp < 0x80};
    }
    return {byteAt(text, i), 1, false};
}

bool isHighSurrogate(unsigned cp) {
    return cp >= kHighSurrogateFirst && cp < kLowSurrogateFirst;
}

bool isLowSurrogate(unsigned cp) {
    return cp >= kLowSurrogateFirst && cp <= kSurrogateLast;
}

} // namespace

std::string CodingUtil::decodeUTF8(const std::string& text) {
    if (!needsRepair(text)) {
        return text;
    }
    // No input byte yields more than two output bytes, so the buffer has room to spare. The zero
    // fill supplies the terminator the final conversion reads up to.
    std::vector<unsigned char> buffer(4 * text.size() + 1, 0);
    unsigned char* out = buffer.data();
    int count = 0;
    unsigned held = 0;  // a high surrogate waiting for its low half; 0 when none
    for (size_t i = 0; i < text.size();) {
        const Decoded d = decodeAt(text, i);
        i += d.length;
        const unsigned pending = held;
        // Cleared before anything is decided, so a high half pairs only with the sequence right
        // after it. A high half followed by anything else, or by the end of the text, is dropped.
        held = 0;
        if (d.overlong) {
            // Overlong forms (C0 80 among them) would smuggle in a zero byte that cuts the text.
            continue;
        }
        if (isHighSurrogate(d.codePoint)) {
            held = d.codePoint;
            continue;
        }
        unsigned cp = d.codePoint;
        if (isLowSurrogate(cp)) {
            if (pending == 0) {
                continue;
            }
            // Each half carries ten bits. ED A0 BD ED B8 80 decodes to D83D and DE00: 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((pending - kHighSurrogateFirst) << 10) + (cp - kLowSurrogateFirst);
        }
        // A rejected value (past 0x10FFFF) writes nothing and leaves the write position where it was.
        if (unsigned char* next = toScalar(out, cp, count)) {
            out = next;
        }
    }
    return std::string(reinterpret_cast<const char*>(buffer.data()));
}

// The caller provides up to four writable bytes. For 0xE9 the two-byte branch writes C3 A9.
unsigned char* CodingUtil::toScalar(unsigned char* out, unsigned codePoint, int& count) {
    if ((codePoint >= kHighSurrogateFirst && codePoint <= kSurrogateLast) || codePoint > kMaxCodePoint) {
        return nullptr;
    }
    if (codePoint < 0x80) {
        *out++ = static_cast<unsigned char>(codePoint);
        count += 1;
    } else if (codePoint < 0x800) {
        *out++ = static_cast<unsigned char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
        count += 2;
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<unsigned char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
        count += 3;
    } else {
        *out++ = static_cast<unsigned char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<unsigned char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
        count += 4;
    }
    return out;
}

bool CodingUtil::checkCharRange(unsigned char c, int low, int high) {
    return low <= c && c <= high;
}

bool CodingUtil::checkTwoByte(const std::string& text, size_t index) {
    return index + 1 < text.size() && checkCharRange(byteAt(text, index), 0xC0, 0xDF) &&
           isContinuation(text, index + 1);
}

bool CodingUtil::checkThreeByte(const std::string& text, size_t index) {
    return index + 2 < text.size() && checkCharRange(byteAt(text, index), 0xE0, 0xEF) &&
           isContinuation(text, index + 1) && isContinuation(text, index + 2);
}

// Leads up to F7 allow values beyond Unicode, such as F4 90 80 80 for 0x110000; toScalar turns
// those away.
bool CodingUtil::checkFourByte(const std::string& text, size_t index) {
    return index + 3 < text.size() && checkCharRange(byteAt(text, index), 0xF0, 0xF7) &&
           isContinuation(text, index + 1) && isContinuation(text, index + 2) && isContinuation(text, index + 3);
}

std::string CodingUtil::string_to_hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would otherwise give a negative index into the
        // digits.
        const unsigned char b = static_cast<unsigned char>(c);
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0F]);
    }
    return hex;
}
