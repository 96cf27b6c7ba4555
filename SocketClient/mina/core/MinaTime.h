#pragma once

namespace mina {

// Wall-clock milliseconds since the epoch.
long long nowMillis();

// Sleeps the given number of milliseconds; nothing for 0 or less.
void sleepMillis(long long millis);

} // namespace mina
