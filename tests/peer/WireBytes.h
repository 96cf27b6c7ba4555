#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace peer {

// The game server's byte rules written out on their own, so that a fault in the client's encoder
// cannot cancel itself out: big-endian numbers, texts ended by a zero byte, frames of an int32
// length (4 + body), an int32 id and the body.
class WireBytes {
public:
    WireBytes& int8(int value);
    WireBytes& int16(int value);
    WireBytes& int32(int64_t value);
    WireBytes& int64(int64_t value);
    WireBytes& float32(float value);
    WireBytes& float64(double value);
    WireBytes& text(const std::string& value);
    WireBytes& raw(const std::vector<uint8_t>& bytes);

    const std::vector<uint8_t>& bytes() const { return bytes_; }

    static std::vector<uint8_t> frame(int32_t id, const std::vector<uint8_t>& body = {});
    static int32_t readInt32(const uint8_t* at);

private:
    WireBytes& bigEndian(uint64_t value, int width);

    std::vector<uint8_t> bytes_;
};

} // namespace peer
