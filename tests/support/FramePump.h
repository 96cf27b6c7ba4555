#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/SteppedClock.h"

namespace testsupport {

// The game time one frame of the pump stands for.
constexpr std::chrono::microseconds kFrameStep{16667};

// Waits, without frames, until a condition holds; false once the wall-clock limit has passed.
inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10),
                      std::chrono::microseconds pause = std::chrono::milliseconds(1))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

// Runs frames until a condition holds. Each frame also steps the stepped clock (once installed) by
// the frame's game time; the socket threads deliver on their own, so the wait is bounded by the
// wall clock and each frame yields a moment to them.
inline bool pumpUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10),
                      std::chrono::microseconds pause = std::chrono::milliseconds(1))
{
    return waitUntil(
        [&] {
            if (done()) {
                return true;
            }
            frame();
            SteppedClock::instance().step(kFrameStep);
            return false;
        },
        limit, pause);
}

// Runs frames for a span of wall time.
inline void pumpFor(const std::function<void()>& frame, std::chrono::milliseconds span,
                    std::chrono::microseconds pause = std::chrono::milliseconds(1))
{
    pumpUntil(frame, [] { return false; }, span, pause);
}

} // namespace testsupport
