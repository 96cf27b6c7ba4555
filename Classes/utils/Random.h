#pragma once

#include <cstdint>

// A seedable 48-bit linear congruential generator: the same seed always gives the same sequence.
// Not for use by two threads at once.
class Random {
public:
    explicit Random(int64_t seed);

    void setSeed(int64_t seed);
    // The top `bits` (1 to 32) bits of the next state.
    int32_t next(int bits);
    int32_t nextInt();
    // A value in 0 to n - 1; a bound of 0 gives 0.
    int32_t nextInt(int32_t n);
    int64_t nextLong();
    bool nextBoolean();
    float nextFloat();
    double nextDouble();
    void nextBytes(signed char* buffer, uint32_t length);

private:
    int64_t seed_;
};
