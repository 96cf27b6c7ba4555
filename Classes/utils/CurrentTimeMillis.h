#pragma once

#include <cstdint>

// The wall clock in milliseconds since 1970-01-01 UTC.
class CurrentTimeMillis {
public:
    static int64_t get();
};
