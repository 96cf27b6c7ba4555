/*
 * Delivers named notifications to callbacks registered under a target and a name. A mutex guards
 * the observer list and the removed flags, but it is not held while a callback runs. A posting
 * works on a snapshot of the matching observers, and the removed flag is how a removal reaches a
 * snapshot already taken.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(Target target, Callback callback, const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const ObserverPtr& observer : observers_) {
        // A second registration of the same target and name is dropped, and the first callback
        // stays in place.
        if (observer->target == target && observer->name == name) {
            return;
        }
    }
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(Target target, const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto matches = [&](const ObserverPtr& o) { return o->target == target && o->name == name; };
    for (const ObserverPtr& observer : observers_) {
        if (matches(observer)) {
            // Erasing alone would not stop a posting under way, which holds its own pointer to the
            // observer.
            observer->removed = true;
        }
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), matches), observers_.end());
}

void NotificationCenter::removeAllObservers(Target target) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto matches = [&](const ObserverPtr& o) { return o->target == target; };
    for (const ObserverPtr& observer : observers_) {
        if (matches(observer)) {
            observer->removed = true;
        }
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), matches), observers_.end());
}

void NotificationCenter::postNotification(const std::string& name) {
    postNotification(name, Payload{});
}

void NotificationCenter::postNotification(const std::string& name, const Payload& payload) {
    // The snapshot keeps each observer alive while it runs, even if it removes itself.
    std::vector<ObserverPtr> listening;
    {
        // The lock ends with this block: std::mutex is not recursive, so a callback that adds,
        // removes or posts would otherwise deadlock. Observers added meanwhile wait for the next
        // posting.
        std::lock_guard<std::mutex> lock(mutex_);
        for (const ObserverPtr& observer : observers_) {
            if (observer->name == name) {
                listening.push_back(observer);
            }
        }
    }
    for (const ObserverPtr& observer : listening) {
        bool removed;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Read anew before each call, so an observer removed by an earlier callback of this
            // posting is skipped.
            removed = observer->removed;
        }
        if (!removed && observer->callback) {
            observer->callback(payload);
        }
    }
}

bool NotificationCenter::hasObserver(Target target, const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(observers_.begin(), observers_.end(), [&](const ObserverPtr& o) {
        return o->target == target && o->name == name;
    });
}

} // namespace engine
