/*
 * Widens the seconds before multiplying, so a 32-bit time_t cannot overflow.
 */
#include "utils/CurrentTimeMillis.h"

#include <sys/time.h>

int64_t CurrentTimeMillis::get() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}
