#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <limits>
#include <list>
#include <mutex>

#include "SocketClient/mina/core/MinaTime.h"

namespace mina {

// First-in-first-out hand-over between threads. The queue never deletes its elements: whoever takes
// one owns it. An element may carry a weight (the bytes it holds), so that room can be bounded by the
// weight queued as well as by the count.
template <typename T>
class BlockingQueue {
public:
    static constexpr std::size_t kNoWeightLimit = std::numeric_limits<std::size_t>::max();

    void add(T element) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            elements_.push_back({element, 0});
        }
        ready_.notify_one();
    }

    // Adds only while fewer than the limit are queued and their weight is below the weight limit;
    // false (the caller keeps the element) when full.
    bool offer(T element, std::size_t limit, std::size_t weight = 0, std::size_t weightLimit = kNoWeightLimit) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!roomLocked(limit, weightLimit)) {
                return false;
            }
            elements_.push_back({element, weight});
            weight_ += weight;
        }
        ready_.notify_one();
        return true;
    }

    // Whether fewer than the limit are queued, weighing less than the weight limit.
    bool hasRoom(std::size_t limit, std::size_t weightLimit = kNoWeightLimit) {
        std::lock_guard<std::mutex> lock(mutex_);
        return roomLocked(limit, weightLimit);
    }

    // Waits at most the timeout until there is room as hasRoom sees it, or until the stop test, when
    // given, holds (asked again at every wakeWaiters); whether there is room.
    bool waitForRoom(std::size_t limit, long long timeoutMillis, std::size_t weightLimit = kNoWeightLimit,
                     const std::function<bool()>& stop = {}) {
        std::unique_lock<std::mutex> lock(mutex_);
        waitFor(lock, room_, timeoutMillis, [&] { return roomLocked(limit, weightLimit) || (stop && stop()); });
        return roomLocked(limit, weightLimit);
    }

    // The weight of what is queued.
    std::size_t weight() {
        std::lock_guard<std::mutex> lock(mutex_);
        return weight_;
    }

    // Waits as long as the queue is empty.
    T remove() {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return !elements_.empty(); });
        return takeFront();
    }

    // An element already queued is taken at once; otherwise waits at most the timeout for one, or
    // until the stop test, when given, holds (asked again at every wakeWaiters). A null element when
    // none came; a timeout of 0 or less does not wait.
    T poll(long long timeoutMillis, const std::function<bool()>& stop = {}) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (elements_.empty() && timeoutMillis > 0) {
            waitFor(lock, ready_, timeoutMillis, [&] { return !elements_.empty() || (stop && stop()); });
        }
        return elements_.empty() ? T() : takeFront();
    }

    // Has every waiter look at its stop test again.
    void wakeWaiters() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
        }
        ready_.notify_all();
        room_.notify_all();
    }

    // Drops every element without deleting it.
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        elements_.clear();
        weight_ = 0;
        room_.notify_all();
    }

    // Hands every element over to the caller, oldest first.
    std::list<T> drain() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::list<T> taken;
        for (const Slot& slot : elements_) {
            taken.push_back(slot.element);
        }
        elements_.clear();
        weight_ = 0;
        room_.notify_all();
        return taken;
    }

private:
    struct Slot {
        T element;
        std::size_t weight;
    };

    bool roomLocked(std::size_t limit, std::size_t weightLimit) const {
        return elements_.size() < limit && weight_ < weightLimit;
    }

    T takeFront() {
        const Slot slot = elements_.front();
        elements_.pop_front();
        weight_ -= slot.weight;
        room_.notify_all();
        return slot.element;
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::list<Slot> elements_;
    std::size_t weight_ = 0;
};

} // namespace mina
