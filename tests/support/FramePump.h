#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// Runs frames until a condition holds. The socket threads deliver in real time, so the wait is
// bounded by the wall clock and each frame yields a moment to them.
class FramePump {
public:
    static bool until(const std::function<void()>& frame, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10),
                      std::chrono::microseconds pause = std::chrono::milliseconds(1))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            frame();
            std::this_thread::sleep_for(pause);
        }
        return true;
    }
};

} // namespace testsupport
