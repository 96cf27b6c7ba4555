/*
 * Runs per-frame updates, timers and functions queued by other threads, all from update. Updates
 * are sorted by priority, while timers run in the order they were scheduled. Live entries point to
 * their target's state in targets_, which holds the pause flag and a count of entries and is
 * erased when that count reaches zero. While updating_ is set, removal only marks an entry and new
 * updates wait in pendingUpdates_; purgeRemoved applies both afterwards. The mutex guards
 * functions_ alone, so the other calls belong on the main thread.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are floats; sums of them miss exact interval ends by a rounding step.
constexpr double kTimeEpsilon = 1e-6;

} // namespace

// state points into targets_; unordered_map keeps its elements in place when it grows, so the
// pointer holds until this entry gives up its share of the count. It is null once removed is set.
// target is only compared, not dereferenced.
struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    int priority = 0;
    Callback callback;
    TargetState* state = nullptr;
    bool removed = false;
};

// elapsed first counts towards delay, if useDelay is set, and afterwards towards interval.
// timesExecuted is checked against repeat before it is raised, so repeat 2 means three firings, at
// counts 0, 1 and 2.
struct Scheduler::Timer {
    const void* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0;
    double delay = 0;
    unsigned int repeat = 0;
    unsigned int timesExecuted = 0;
    double elapsed = 0;
    bool useDelay = false;
    TargetState* state = nullptr;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetState& Scheduler::acquireTarget(const void* target, bool paused) {
    auto inserted = targets_.try_emplace(target);
    if (inserted.second) {
        inserted.first->second.paused = paused;
    }
    // Each call must be matched by one dropTargetEntry, otherwise the state and its pause flag
    // outlive the target's last entry.
    ++inserted.first->second.entries;
    return inserted.first->second;
}

void Scheduler::dropTargetEntry(const void* target) {
    auto found = targets_.find(target);
    if (found != targets_.end() && --found->second.entries <= 0) {
        targets_.erase(found);
    }
}

Scheduler::UpdateEntry* Scheduler::findUpdate(const void* target) const {
    // The pending list is searched as well, so an update scheduled during this frame can already
    // be found, replaced or removed.
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const auto& entry : *list) {
            if (!entry->removed && entry->target == target) {
                return entry.get();
            }
        }
    }
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& timer : timers_) {
        if (!timer->cancelled && timer->target == target && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // upper_bound lands behind equal priorities: adding 0 to 0, 0, 5 inserts at index 2, which
    // keeps scheduling order.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                                     [](int priority, const std::unique_ptr<UpdateEntry>& other) {
                                         return priority < other->priority;
                                     });
    updates_.insert(position, std::move(entry));
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    if (UpdateEntry* existing = findUpdate(target)) {
        if (existing->priority == priority) {
            existing->callback = std::move(callback);
            return;
        }
        // A new priority needs a new place in the sorted list, so the old entry goes and a fresh
        // one is made.
        removeUpdate(*existing);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(callback);
    entry->state = &acquireTarget(target, paused);
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

// Outside update the entry is freed before this returns, so the caller must not use the reference
// afterwards.
void Scheduler::removeUpdate(UpdateEntry& entry) {
    entry.removed = true;
    // Cleared before the count drops, because dropTargetEntry may erase the state it points to.
    entry.state = nullptr;
    dropTargetEntry(entry.target);
    if (!updating_) {
        purgeRemoved();
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (UpdateEntry* entry = findUpdate(target)) {
        removeUpdate(*entry);
    }
}

bool Scheduler::isScheduledUpdate(const void* target) const {
    return findUpdate(target) != nullptr;
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    unschedule(key, target);
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    // Without a delay the first firing comes after one full interval, not at once.
    timer->useDelay = delay > 0;
    timer->state = &acquireTarget(target, paused);
    // Timers need no pending list: runTimers stops at the count it took on entry, so one added by
    // a callback first runs in the next update.
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0, paused, key);
}

void Scheduler::scheduleOnce(Callback callback, const void* target, float delay, bool paused,
                             const std::string& key) {
    // Interval 0 and repeat 0 give a single firing: after the delay, or in the next timer pass
    // when there is none.
    schedule(std::move(callback), target, 0, 0, delay, paused, key);
}

void Scheduler::cancelTimer(Timer& timer) {
    // A second cancel would lower the target's entry count twice and could erase a state that
    // other entries still use.
    if (timer.cancelled) {
        return;
    }
    timer.cancelled = true;
    timer.state = nullptr;
    dropTargetEntry(timer.target);
    if (!updating_) {
        purgeRemoved();
    }
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(key, target)) {
        cancelTimer(*timer);
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (targets_.find(target) == targets_.end()) {
        return;
    }
    unscheduleUpdate(target);
    for (const auto& timer : timers_) {
        if (timer->target == target) {
            cancelTimer(*timer);
        }
    }
}

void Scheduler::unscheduleAll() {
    for (const auto* list : {&updates_, &pendingUpdates_}) {
        for (const auto& entry : *list) {
            entry->removed = true;
            entry->state = nullptr;
        }
    }
    for (const auto& timer : timers_) {
        timer->cancelled = true;
        timer->state = nullptr;
    }
    // The pointers into the map were nulled above, so it can be emptied whole instead of counting
    // down per entry. Functions queued for the main thread are kept.
    targets_.clear();
    if (!updating_) {
        purgeRemoved();
    }
}

void Scheduler::pauseTarget(const void* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) {
        found->second.paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) {
        found->second.paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto found = targets_.find(target);
    return found != targets_.end() && found->second.paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(functionsMutex_);
    functions_.push_back(std::move(function));
}

// Must not run while runUpdates or runTimers is looping, since it shifts and frees entries.
void Scheduler::purgeRemoved() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& e) { return e->removed; }),
                   updates_.end());
    // Merged by priority. A pending entry removed in the same frame is not moved and is destroyed
    // by the clear below.
    for (auto& entry : pendingUpdates_) {
        if (!entry->removed) {
            insertUpdate(std::move(entry));
        }
    }
    pendingUpdates_.clear();
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->cancelled; }),
                  timers_.end());
}

void Scheduler::runUpdates(float dt) {
    // Entries added meanwhile wait in pendingUpdates_, so indices stay valid.
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& entry = *updates_[i];
        // removed is tested first because a removed entry has no state to read.
        if (!entry.removed && !entry.state->paused) {
            // A copy: the callback may replace itself by scheduling its target again.
            Callback callback = entry.callback;
            callback(dt);
        }
    }
}

void Scheduler::runTimers(float dt) {
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        // An own reference, because a callback may append to timers_ and move the vector's
        // storage.
        std::shared_ptr<Timer> timer = timers_[i];
        if (timer->cancelled || timer->state->paused) {
            continue;
        }
        timer->elapsed += dt;
        float fired = 0;
        if (timer->useDelay) {
            if (timer->elapsed + kTimeEpsilon < timer->delay) {
                continue;
            }
            fired = static_cast<float>(timer->delay);
            // Time past the delay counts towards the first interval: a delay of 1.0 reached at 1.2
            // reports 1.0 and keeps 0.2.
            timer->elapsed = std::max(0.0, timer->elapsed - timer->delay);
            timer->useDelay = false;
        } else {
            if (timer->elapsed + kTimeEpsilon < timer->interval) {
                continue;
            }
            // Interval firings report the real time passed and start again from zero. An interval
            // of 0.5 with frames of 0.2 fires at 0.6 and passes 0.6; a long frame still gives one
            // firing.
            fired = static_cast<float>(timer->elapsed);
            timer->elapsed = 0;
        }
        // The last firing is cancelled first, so the callback may schedule the same key again.
        const bool last = timer->repeat != REPEAT_FOREVER && timer->timesExecuted >= timer->repeat;
        ++timer->timesExecuted;
        Callback callback = timer->callback;
        if (last) {
            cancelTimer(*timer);
        }
        callback(fired);
    }
}

void Scheduler::runMainThreadFunctions() {
    std::vector<std::function<void()>> running;
    {
        // The lock covers only the swap. A running function may therefore queue another without
        // deadlock, and that one waits for the next update.
        std::lock_guard<std::mutex> lock(functionsMutex_);
        running.swap(functions_);
    }
    for (auto& function : running) {
        function();
    }
}

void Scheduler::update(float dt) {
    updating_ = true;
    runUpdates(dt);
    runTimers(dt);
    // Cleared before the purge and the queued functions, so schedule calls made by those functions
    // take effect directly.
    updating_ = false;
    purgeRemoved();
    runMainThreadFunctions();
}

} // namespace engine
