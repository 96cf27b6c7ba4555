/*
 * Appends numbers, texts and raw bytes to a growing buffer, with each writer returning the object
 * so that calls can be chained. Numbers all go through bigEndian, and frame puts a header before a
 * finished body.
 */
#include "peer/WireBytes.h"

#include <cstring>

namespace peer {

// Keeps only the low width bytes: 10001 in four bytes is 00 00 27 11, and -1 in one byte is FF.
WireBytes& WireBytes::bigEndian(uint64_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
        bytes_.push_back(static_cast<uint8_t>(value >> shift));
    }
    return *this;
}

WireBytes& WireBytes::int8(int value) { return bigEndian(static_cast<uint64_t>(value), 1); }
WireBytes& WireBytes::int16(int value) { return bigEndian(static_cast<uint64_t>(value), 2); }
WireBytes& WireBytes::int32(int64_t value) { return bigEndian(static_cast<uint64_t>(value), 4); }
WireBytes& WireBytes::int64(int64_t value) { return bigEndian(static_cast<uint64_t>(value), 8); }

WireBytes& WireBytes::float32(float value) {
    uint32_t bits;
    // Copies the bit pattern; a cast would convert the number.
    std::memcpy(&bits, &value, sizeof bits);
    return bigEndian(bits, 4);
}

WireBytes& WireBytes::float64(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bigEndian(bits, 8);
}

WireBytes& WireBytes::text(const std::string& value) {
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    bytes_.push_back(0);
    return *this;
}

WireBytes& WireBytes::raw(const std::vector<uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<uint8_t> WireBytes::frame(int32_t id, const std::vector<uint8_t>& body) {
    WireBytes out;
    // The length leaves out its own four bytes: a 17-byte body gives 21.
    out.int32(4 + static_cast<int64_t>(body.size())).int32(id).raw(body);
    return out.bytes();
}

int32_t WireBytes::readInt32(const uint8_t* at) {
    // Widening to unsigned first keeps the shift by 24 out of the sign bit.
    return static_cast<int32_t>((uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) |
                                uint32_t{at[3]});
}

} // namespace peer
