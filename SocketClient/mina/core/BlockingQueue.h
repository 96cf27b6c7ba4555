#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>

namespace mina {

// First-in-first-out hand-over between threads. The queue never deletes its elements: whoever takes
// one owns it.
template <typename T>
class BlockingQueue {
public:
    void add(T element) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            elements_.push_back(element);
        }
        ready_.notify_one();
    }

    // Adds only while fewer than the limit are queued; false (the caller keeps the element) when full.
    bool offer(T element, std::size_t limit) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (elements_.size() >= limit) {
                return false;
            }
            elements_.push_back(element);
        }
        ready_.notify_one();
        return true;
    }

    // Whether fewer than the limit are queued.
    bool hasRoom(std::size_t limit) {
        std::lock_guard<std::mutex> lock(mutex_);
        return elements_.size() < limit;
    }

    // Waits at most the timeout until fewer than the limit are queued; whether they are.
    bool waitForRoom(std::size_t limit, long long timeoutMillis) {
        std::unique_lock<std::mutex> lock(mutex_);
        return room_.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMillis, 0LL)),
                              [&] { return elements_.size() < limit; });
    }

    // Waits as long as the queue is empty.
    T remove() {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return !elements_.empty(); });
        return takeFront();
    }

    // An element already queued is taken at once; otherwise waits at most the timeout for one.
    // A null element when none came; a timeout of 0 or less does not wait.
    T poll(long long timeoutMillis) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (elements_.empty() && timeoutMillis > 0) {
            ready_.wait_for(lock, std::chrono::milliseconds(timeoutMillis),
                            [this] { return !elements_.empty(); });
        }
        return elements_.empty() ? T() : takeFront();
    }

    // Drops every element without deleting it.
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        elements_.clear();
        room_.notify_all();
    }

    // Hands every element over to the caller, oldest first.
    std::list<T> drain() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::list<T> taken;
        taken.swap(elements_);
        room_.notify_all();
        return taken;
    }

private:
    T takeFront() {
        T element = elements_.front();
        elements_.pop_front();
        room_.notify_all();
        return element;
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::list<T> elements_;
};

} // namespace mina
