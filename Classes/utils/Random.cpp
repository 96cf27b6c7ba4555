/*
 * Produces pseudo-random numbers from a 48-bit state. Each public draw goes through next, which
 * advances the state once and returns its top bits.
 */
#include "utils/Random.h"

namespace {

constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kAddend = 0xBULL;
constexpr uint64_t kMask = (1ULL << 48) - 1;

} // namespace

Random::Random(int64_t seed) : seed_(0) {
    setSeed(seed);
}

void Random::setSeed(int64_t seed) {
    seed_ = static_cast<int64_t>((static_cast<uint64_t>(seed) ^ kMultiplier) & kMask);
}

int32_t Random::next(int bits) {
    // Unsigned arithmetic wraps modulo 2^64, which leaves the low 48 bits exact.
    const uint64_t state = (static_cast<uint64_t>(seed_) * kMultiplier + kAddend) & kMask;
    seed_ = static_cast<int64_t>(state);
    return static_cast<int32_t>(static_cast<uint32_t>(state >> (48 - bits)));
}

int32_t Random::nextInt() {
    return next(32);
}

int32_t Random::nextInt(int32_t n) {
    const auto bound = static_cast<uint32_t>(n);
    // True for powers of two and for 0.
    if ((bound & (0u - bound)) == bound) {
        // Powers of two take the high bits of the draw; its low bits are the weak ones of an LCG.
        return static_cast<int32_t>((static_cast<int64_t>(n) * next(31)) >> 31);
    }
    // Rejects the top partial range so that every value is equally likely.
    int32_t bits = 0;
    int32_t val = 0;
    // For n = 3 a draw of 2147483646 starts a block with only two values left; adding 2 wraps
    // negative, so it is redrawn.
    do {
        bits = next(31);
        val = bits % n;
    } while (static_cast<int32_t>(static_cast<uint32_t>(bits) - static_cast<uint32_t>(val) + (bound - 1)) < 0);
    return val;
}

int64_t Random::nextLong() {
    const auto high = static_cast<uint64_t>(static_cast<int64_t>(next(32)));
    // The low half is signed: a negative one takes 1 from the high half.
    const auto low = static_cast<uint64_t>(static_cast<int64_t>(next(32)));
    return static_cast<int64_t>((high << 32) + low);
}

bool Random::nextBoolean() {
    return next(1) != 0;
}

float Random::nextFloat() {
    return static_cast<float>(next(24)) / static_cast<float>(1 << 24);
}

double Random::nextDouble() {
    // A separate statement fixes the draw order; 26 and 27 bits make 53, keeping the result below
    // 1.
    const int64_t high = static_cast<int64_t>(next(26)) << 27;
    return static_cast<double>(high + next(27)) / static_cast<double>(1LL << 53);
}

void Random::nextBytes(signed char* buffer, uint32_t length) {
    for (uint32_t i = 0; i < length;) {
        auto word = static_cast<uint32_t>(nextInt());
        // Lowest byte first; six bytes take two draws and drop the last two bytes.
        for (uint32_t n = length - i < 4 ? length - i : 4; n > 0; --n, word >>= 8) {
            buffer[i++] = static_cast<signed char>(word & 0xFF);
        }
    }
}
