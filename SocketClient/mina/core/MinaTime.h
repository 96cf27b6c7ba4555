#pragma once

#include <functional>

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

// Where nowMillis and sleepMillis take their time from from now on; null (the default) is the
// monotonic clock. The clock must outlive every thread that may still ask it.
void setClock(MinaClock* clock);

} // namespace mina
