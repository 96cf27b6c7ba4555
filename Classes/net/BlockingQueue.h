#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

// Hand-off between one producer side and exactly one consumer. The main thread drains without
// blocking (tryFront, then pop); a worker sleeps in pop. Values only: for pointers the popper owns.
template <typename T>
class BlockingQueue {
public:
    BlockingQueue() = default;
    BlockingQueue(const BlockingQueue&) = delete;
    BlockingQueue& operator=(const BlockingQueue&) = delete;

    // Signals under the lock, so that a producer is done with the queue by the time its value is
    // taken (producers include Java threads that the library neither starts nor joins).
    void push(const T& value)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        items_.push_back(value);
        ready_.notify_one();
    }

    // Pushes only while fewer than the limit are queued; false when full.
    bool offer(const T& value, std::size_t limit)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (items_.size() >= limit) {
                return false;
            }
            items_.push_back(value);
        }
        ready_.notify_one();
        return true;
    }

    T pop()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return !items_.empty(); });
        T value = items_.front();
        items_.pop_front();
        return value;
    }

    bool tryFront(T& out) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (items_.empty()) {
            return false;
        }
        out = items_.front();
        return true;
    }

    // For a consumer that is not the only one taking from the queue (a reset racing the worker):
    // never blocks.
    bool tryPop(T& out)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (items_.empty()) {
            return false;
        }
        out = items_.front();
        items_.pop_front();
        return true;
    }

    unsigned size() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<unsigned>(items_.size());
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<T> items_;
};
