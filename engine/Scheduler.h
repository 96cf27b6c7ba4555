#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-frame callbacks of the main thread. Targets are identity keys (usually a Node); a paused target
// neither updates nor fires its timers. A target keeps its paused state while it has anything scheduled;
// the `paused` argument of the schedule calls only applies to a target that has nothing scheduled yet.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One update per target per frame, lower priority first, equal priorities in scheduling order.
    // Scheduling an update that exists replaces its priority and callback.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);
    bool isScheduledUpdate(const void* target) const;

    // Fires after `delay`, then every `interval` seconds (every frame for 0), `repeat` more times
    // (REPEAT_FOREVER for no end). A key that is already scheduled for the target is replaced.
    void schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key);
    void scheduleOnce(Callback callback, const void* target, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Safe from any thread: `function` runs on the main thread during the next update.
    void performFunctionInMainThread(std::function<void()> function);

    // Updates, then timers, then the functions handed over by other threads.
    void update(float dt);

private:
    struct TargetState {
        bool paused = false;
        int entries = 0;
    };
    struct UpdateEntry;
    struct Timer;

    TargetState& acquireTarget(const void* target, bool paused);
    void dropTargetEntry(const void* target);
    bool targetPaused(const TargetState* state) const { return state->paused; }
    UpdateEntry* findUpdate(const void* target) const;
    Timer* findTimer(const std::string& key, const void* target) const;
    void removeUpdate(UpdateEntry& entry);
    void cancelTimer(Timer& timer);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void purgeRemoved();
    void runUpdates(float dt);
    void runTimers(float dt);
    void runMainThreadFunctions();

    std::unordered_map<const void*, TargetState> targets_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    bool updating_ = false;

    std::mutex functionsMutex_;
    std::vector<std::function<void()>> functions_;
};

} // namespace engine
