#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace mina {

class MinaClock;

// Milliseconds of a monotonic clock (not the wall clock): the sessions' idle, silence and deadline
// periods, which a user setting the clock back must not stretch.
long long nowMillis();

// Sleeps the given number of milliseconds; nothing for 0 or less. With a stop test, returns as soon
// as it holds; it is asked at the start and again at every wakeSleepers.
void sleepMillis(long long millis, const std::function<bool()>& stop = {});

// Has every sleeper with a stop test look at it again: a session's close, once its state says so.
void wakeSleepers();

// Where nowMillis, sleepMillis and waitFor take their time from from now on; null (the default) is
// the monotonic clock. The clock must outlive every thread that may still ask it.
void setClock(MinaClock* clock);

// Whether setClock has put a clock in place of the monotonic one.
bool clockInstalled();

// Waits on the condition until the test holds or the timeout has passed; whether the test holds.
// An installed clock may run ahead of the monotonic one, so it is looked at again every 2 ms.
template <typename Test>
bool waitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& condition, long long millis, Test done) {
    if (!clockInstalled()) {
        return condition.wait_for(lock, std::chrono::milliseconds(std::max(millis, 0LL)), done);
    }
    const long long deadline = nowMillis() + millis;
    for (long long left = millis; !done(); left = deadline - nowMillis()) {
        if (left <= 0) {
            return false;
        }
        condition.wait_for(lock, std::chrono::milliseconds(std::min(left, 2LL)));
    }
    return true;
}

} // namespace mina
