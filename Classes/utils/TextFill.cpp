/*
 * Finds slots by plain text search, so other percent sequences in a text have no effect. The
 * caller's format is never changed; the functions edit a copy.
 */
#include "utils/TextFill.h"

namespace {

const char* const kSlot = "%s";
constexpr size_t kSlotLength = 2;

} // namespace

std::string TextFill::fill(const std::string& format, const std::string& value) {
    const size_t at = format.find(kSlot);
    return at == std::string::npos ? format + value : replaceFirst(format, value);
}

std::string TextFill::replaceFirst(const std::string& text, const std::string& value) {
    std::string out = text;
    const size_t at = out.find(kSlot);
    if (at != std::string::npos) {
        out.replace(at, kSlotLength, value);
    }
    return out;
}

std::string TextFill::fillAll(const std::string& format, const std::vector<std::string>& values) {
    std::string out = format;
    size_t from = 0;
    for (const std::string& value : values) {
        const size_t at = out.find(kSlot, from);
        if (at == std::string::npos) {
            break;
        }
        out.replace(at, kSlotLength, value);
        // Skipping the inserted value keeps its own "%s" from taking the next one: "%s-%s" with
        // "%s" and "b" gives "%s-b".
        from = at + value.size();
    }
    return out;
}
