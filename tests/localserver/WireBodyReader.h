#pragma once

#include <cstdint>
#include <vector>

namespace localtest {

// Reads a body written by the game server's byte rules (big-endian numbers, one-byte int8).
class WireBodyReader {
public:
    explicit WireBodyReader(const std::vector<uint8_t>& body) : body_(body) {}
    int int8() { return at_ < body_.size() ? int8_t(body_[at_++]) : 0; }
    int64_t int32() { return int32_t(uint32_t(number(4))); }
    int64_t int64() { return int64_t(number(8)); }

private:
    uint64_t number(int width)
    {
        uint64_t value = 0;
        for (int i = 0; i < width && at_ < body_.size(); ++i) {
            value = (value << 8) | body_[at_++];
        }
        return value;
    }
    const std::vector<uint8_t>& body_;
    size_t at_ = 0;
};

} // namespace localtest
