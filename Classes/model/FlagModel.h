#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "net/RequestControllerObserver.h"

// Polls the server's change flags while the lobby or a private table is shown, and turns the
// flags of every batch reply into reloads of the models they name.
class FlagModel : public RequestControllerObserver {
public:
    using IntSource = std::function<int()>;

    static FlagModel* getInstance();

    void onResume();
    void onPause();
    void processFlag(int flags);
    void getFlag();

    void requestResponsed(const Command* command, const nlohmann::ordered_json& result, int flags,
                          int serverTime) override;
    void requestFailed(const Command* command) override;

    // Periods of the polling thread (1 s idle, 3 s polling by default).
    void setPeriods(int idleMs, int pollMs);
    // Where the thread reads the shown screen and the current desk type; both are read off the
    // main thread, so each source must read an atomic value.
    void setScreenSource(IntSource source);
    void setDeskTypeSource(IntSource source);

    bool isEnabled() const { return enabled_; }
    int64_t getLastPollTime() const { return lastPollTime_; }

    // Ends the polling thread; for process exit.
    void stopThread();

    ~FlagModel() override;
    FlagModel(const FlagModel&) = delete;
    FlagModel& operator=(const FlagModel&) = delete;

private:
    FlagModel();
    void run();
    bool sleepFor(int ms);
    bool shouldPoll();

    std::atomic<bool> enabled_{false};
    std::atomic<bool> flagsArrived_{false};
    std::atomic<int64_t> lastPollTime_{0};

    std::atomic<int> idleMs_{1000};
    std::atomic<int> pollMs_{3000};
    std::mutex mutex_; // guards the sources, the period changes and the stop flag
    unsigned periodChanges_ = 0;
    std::condition_variable wake_;
    IntSource screenSource_;
    IntSource deskTypeSource_;
    bool stopping_ = false;
    std::thread thread_;
};
