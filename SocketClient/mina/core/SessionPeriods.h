#pragma once

namespace mina {

// The periods of a session's threads, in ms. The defaults are the system's; tests shorten them.
struct SessionPeriods {
    long long readerTick = 100;      // how often a quiet reader polls its socket
    long long writerFirstWait = 50;  // the writer's first wait for a request
    long long writerTick = 100;      // the writer's tick afterwards
    long long sendStall = 5000;      // longest wait for room in a full send buffer
};

} // namespace mina
