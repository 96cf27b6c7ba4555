/*
 * Keeps started actions in one vector, in start order, with a shared state per target in a map.
 * Removal has two stages: removeEntry() marks an entry and stops its action, then purgeRemoved()
 * erases the marked entries and drops the references. While updating_ is set the second stage
 * waits, so positions in the vector hold still when a callback removes actions.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    auto inserted = targets_.try_emplace(target);
    TargetState& state = inserted.first->second;
    if (inserted.second) {
        target->retain();
    }
    // A target whose entries are all marked but not yet purged takes the flag too, since only
    // running actions count here.
    if (state.actions == 0) {
        state.paused = paused;
    }
    ++state.actions;
    ++state.entries;
    action->retain();
    // The state pointer stays valid as the map grows: unordered_map does not move its elements on
    // a rehash.
    entries_.push_back({action, target, &state, false});
    action->startWithTarget(target);
}

void ActionManager::removeEntry(Entry& entry) {
    if (entry.removed) {
        return;
    }
    entry.removed = true;
    ++removedCount_;
    entry.action->stop();
    --entry.state->actions;
    if (!updating_) {
        purgeRemoved();
    }
}

void ActionManager::purgeRemoved() {
    if (removedCount_ == 0) {
        return;
    }
    // Stable, so the remaining actions keep their start order.
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
    std::vector<Entry> removed(keep, entries_.end());
    entries_.erase(keep, entries_.end());
    removedCount_ = 0;
    // Releasing may delete a target, whose destructor calls back in: its entries are gone by then.
    for (Entry& entry : removed) {
        Node* target = entry.target;
        // Marked entries count too, so the state outlives the entries pointing at it. With two
        // removed entries the count goes 2, 1, 0, and the second one erases the state and releases
        // the target.
        const bool lastOfTarget = --entry.state->entries == 0;
        if (lastOfTarget) {
            targets_.erase(target);
        }
        entry.action->release();
        if (lastOfTarget) {
            target->release();
        }
    }
}

void ActionManager::removeAction(Action* action) {
    for (Entry& entry : entries_) {
        if (entry.action == action && !entry.removed) {
            removeEntry(entry);
            // The purge may have shifted the vector, so the loop must not go on.
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (Entry& entry : entries_) {
        if (entry.target == target && !entry.removed && entry.action->getTag() == tag) {
            removeEntry(entry);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (targets_.find(target) == targets_.end()) {
        return;
    }
    const bool wasUpdating = updating_;
    // Holds back the purge in removeEntry(), which would erase entries under the loop. A call from
    // within update() finds the flag already set and leaves the purge to update().
    updating_ = true;
    for (Entry& entry : entries_) {
        if (entry.target == target) {
            removeEntry(entry);
        }
    }
    updating_ = wasUpdating;
    if (!updating_) {
        purgeRemoved();
    }
}

void ActionManager::removeAllActions() {
    const bool wasUpdating = updating_;
    updating_ = true;
    for (Entry& entry : entries_) {
        removeEntry(entry);
    }
    updating_ = wasUpdating;
    if (!updating_) {
        purgeRemoved();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : entries_) {
        if (entry.target == target && !entry.removed && entry.action->getTag() == tag) {
            return entry.action;
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto found = targets_.find(target);
    return found == targets_.end() ? 0 : found->second.actions;
}

size_t ActionManager::getNumberOfRunningActions() const {
    return entries_.size() - removedCount_;
}

void ActionManager::pauseTarget(const Node* target) {
    // A target without entries has no state, so pausing it is not remembered.
    auto found = targets_.find(target);
    if (found != targets_.end()) {
        found->second.paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) {
        found->second.paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    auto found = targets_.find(target);
    return found != targets_.end() && found->second.paused;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions started during this pass are appended and wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || entries_[i].state->paused) {
            continue;
        }
        // Copied out because step() may add actions and reallocate the vector. The entry's
        // reference lasts until the purge, so the pointer outlives a removal during the step.
        Action* action = entries_[i].action;
        action->step(dt);
        // The step may have removed this entry (a callback stopping its own target's actions).
        if (!entries_[i].removed && action->isDone()) {
            removeEntry(entries_[i]);
        }
    }
    updating_ = false;
    purgeRemoved();
}

} // namespace engine
