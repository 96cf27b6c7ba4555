// Outside text through the helpers that read it: player names (UTF-8 repair), reply strings (URL
// decoding) and reply members (JSON getters).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "utils/CodingUtil.h"
#include "utils/JSONHelper.h"
#include "utils/VespraUtil.h"

namespace {

// Strict check written apart from the helper it judges. The lead byte gives the sequence length,
// and 0 marks bytes that cannot start one: 0x80 to 0xC1 and 0xF5 up. A sequence cut off by the end
// of the text fails; empty text passes.
bool isValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t length = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // The shifted mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07
        // for 4.
        unsigned cp = length == 1 ? b : b & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Indexed by length, to reject overlong forms: E0 80 80 decodes to 0, below the 0x800 that
        // three bytes require. ED A0 80 gives 0xD800, a surrogate, and fails too.
        const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Text made only of ASCII and 0xA0 bytes gives false, which exempts its decoded form from the
// validity check.
bool needsRepair(const std::string& text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b != 0xA0) {
            return true;
        }
    }
    return false;
}

// Runs each getter on each member whatever its type, so mismatched types are covered. Recursion
// follows objects only; an array ends it, even one that holds objects.
void readEveryMember(const JSONHelper::Node& node) {
    if (!node.is_object()) {
        return;
    }
    for (const auto& member : node.items()) {
        const char* key = member.key().c_str();
        JSONHelper::opt(node, key);
        JSONHelper::optJSONArray(node, key);
        JSONHelper::optBool(node, key, false);
        JSONHelper::optInt(node, key, -1);
        JSONHelper::optLong(node, key, -1);
        JSONHelper::optInt64(node, key, -1);
        JSONHelper::optString(node, key);
        readEveryMember(member.value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string repaired = CodingUtil::decodeUTF8(text);
    if (needsRepair(text) && !isValidUtf8(repaired)) {
        std::abort();
    }
    if (VespraUtil::UrlDecode(VespraUtil::UrlEncode(text)) != text) {
        std::abort();
    }
    // Here the input's own percent signs reach the decoder without being encoded first, so there
    // is no expected result to compare.
    VespraUtil::UrlDecode(text);

    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const JSONHelper::Node reply = JSONHelper::Node::parse(text, nullptr, false);
    if (!reply.is_discarded()) {
        readEveryMember(reply);
    }
    return 0;
}
