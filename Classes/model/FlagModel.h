#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "net/RequestControllerObserver.h"

// Polls the server's change flags while the lobby or a private table is shown, and turns the
// flags of every batch reply into reloads of the models they name.
class FlagModel : public RequestControllerObserver {
public:
    static constexpr int IDLE_PERIOD_MS = 1000;
    static constexpr int POLL_PERIOD_MS = 3000;

    static FlagModel* getInstance();

    void onResume();
    void onPause();
    void processFlag(int flags);
    void getFlag();

    void requestResponsed(const Command* command, const nlohmann::ordered_json& result, int flags,
                          int serverTime) override;
    void requestFailed(const Command* command) override;

    bool isEnabled() const { return enabled_; }
    int64_t getLastPollTime() const { return lastPollTime_; }

    // For tests: from now on the thread waits on a clock that moves only through stepClock.
    // Returns once the thread waits on it.
    void useSteppedClock();
    // Moves the stepped clock on and returns once the thread, having done what came due, waits
    // again.
    void stepClock(int ms);

    // Ends the polling thread; for process exit.
    void stopThread();

    ~FlagModel() override;
    FlagModel(const FlagModel&) = delete;
    FlagModel& operator=(const FlagModel&) = delete;

private:
    FlagModel();
    void run();
    bool sleepFor(int ms);
    bool waitsOnSteppedClock() const;
    static bool shouldPoll();

    std::atomic<bool> enabled_{false};
    std::atomic<bool> flagsArrived_{false};
    std::atomic<int64_t> lastPollTime_{0};
    bool pollAnswered_ = false; // main thread: the batch being handled answered a poll

    std::mutex mutex_; // guards the clock and the stop flag
    std::condition_variable wake_;   // the thread waits on it
    std::condition_variable parked_; // stepClock waits on it
    bool stepped_ = false;
    int64_t steppedNow_ = 0;
    int64_t steppedDeadline_ = -1; // while the thread waits on the stepped clock
    bool stopping_ = false;
    std::thread thread_;
};
