#pragma once

namespace mina {

// Milliseconds of a monotonic clock (not the wall clock): the sessions' idle, silence and deadline
// periods, which a user setting the clock back must not stretch.
long long nowMillis();

// Sleeps the given number of milliseconds; nothing for 0 or less.
void sleepMillis(long long millis);

} // namespace mina
