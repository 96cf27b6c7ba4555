#pragma once

namespace mina {

class MinaClock;

// Milliseconds of a monotonic clock (not the wall clock): the sessions' idle, silence and deadline
// periods, which a user setting the clock back must not stretch.
long long nowMillis();

// Sleeps the given number of milliseconds; nothing for 0 or less.
void sleepMillis(long long millis);

// Where nowMillis and sleepMillis take their time from from now on; null (the default) is the
// monotonic clock. The clock must outlive every thread that may still ask it.
void setClock(MinaClock* clock);

} // namespace mina
