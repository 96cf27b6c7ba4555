#pragma once

#include <cstddef>

// How a transfer worker talks HTTP; read by the worker at the start of each job. Besides the
// connect and low-speed limits, an overall time-out and a size cap keep a slow or endless server
// from holding the worker for ever.
struct TransferSettings {
    long connectTimeoutSeconds = 8;
    long lowSpeedLimitBytes = 1;
    long lowSpeedTimeSeconds = 20;
    long transferTimeoutMs = 60000;
    std::size_t maxBytes = 8u << 20;
};
