#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>

#include "SocketClient/mina/core/MinaClock.h"
#include "SocketClient/mina/core/MinaTime.h"

namespace testsupport {

// The clock of the socket threads and the loopback servers in tests that run frames: the monotonic
// clock plus every step the frame pump has made, so that their periods and turn timers move on
// with the game clock instead of waiting out the seconds, and a wait without frames still ends.
class SteppedClock final : public mina::MinaClock {
public:
    // Never destroyed: socket threads may still ask it while the process exits.
    static SteppedClock& instance()
    {
        static SteppedClock* const clock = new SteppedClock();
        return *clock;
    }
    // From now on for the whole process; steps made before count for nothing.
    static void install()
    {
        instance().installed_ = true;
        mina::setClock(&instance());
    }

    long long nowMillis() override { return realMillis() + offsetMicros_.load() / 1000; }

    void sleepMillis(long long millis, const std::function<bool()>& stop) override
    {
        const long long deadline = nowMillis() + millis;
        std::unique_lock<std::mutex> lock(mutex_);
        const auto waiting = deadlines_.insert(deadline);
        for (long long left = millis; left > 0 && !(stop && stop()); left = deadline - nowMillis()) {
            moved_.wait_for(lock, std::chrono::milliseconds(left));
        }
        deadlines_.erase(waiting);
    }

    void wakeSleepers() override
    {
        {
            // Taken so that a sleeper between its look at the stop test and its wait is not missed.
            std::lock_guard<std::mutex> lock(mutex_);
        }
        moved_.notify_all();
    }

    // Moves the clock on and wakes the sleepers whose time has come; nothing until installed.
    void step(std::chrono::microseconds by)
    {
        if (!installed_) {
            return;
        }
        // Only a sleeper whose time has come is woken: waking them all at every frame costs more
        // than the frames.
        bool due = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            offsetMicros_ += by.count();
            due = !deadlines_.empty() && *deadlines_.begin() <= nowMillis();
        }
        if (due) {
            moved_.notify_all();
        }
    }

private:
    SteppedClock() = default;
    static long long realMillis()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    std::atomic<bool> installed_{false};
    std::atomic<long long> offsetMicros_{0};
    std::mutex mutex_; // guards the sleepers' deadlines
    std::multiset<long long> deadlines_;
    std::condition_variable moved_;
};

} // namespace testsupport
