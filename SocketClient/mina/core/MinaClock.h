#pragma once

#include <functional>

namespace mina {

// A source of the sessions' time that can run ahead of the monotonic clock: a test moves it on with
// its frames, so that periods end when the frames reach them rather than when the seconds have
// passed. Its readings never go back.
class MinaClock {
public:
    virtual ~MinaClock() = default;
    virtual long long nowMillis() = 0;
    // Returns once the clock has moved on by the given milliseconds (at the latest when as many
    // have passed on the monotonic clock), or sooner once the stop test, when given, holds.
    virtual void sleepMillis(long long millis, const std::function<bool()>& stop) = 0;
    // Has every sleeper look at its stop test again.
    virtual void wakeSleepers() = 0;
};

} // namespace mina
