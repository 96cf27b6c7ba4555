#pragma once

#include <mutex>
#include <thread>

#include "net/BlockingQueue.h"
#include "net/CurlEasy.h"
#include "net/TransferSettings.h"

// What the transfer workers share: one worker thread taking owned jobs from a queue (a null job
// ends it) and the settings it reads at the start of each job.
template <typename Job>
class TransferWorker {
public:
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    void setTransferSettings(const TransferSettings& settings)
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        settings_ = settings;
    }

    TransferSettings getTransferSettings() const
    {
        std::lock_guard<std::mutex> lock(settingsMutex_);
        return settings_;
    }

    // Ends the worker after its current job; the process never needs it, tests and exit do.
    void stopWorker()
    {
        std::lock_guard<std::mutex> lock(workerMutex_);
        if (!worker_.joinable()) {
            return;
        }
        pendingQueue_.push(nullptr);
        worker_.join();
    }

protected:
    TransferWorker() = default;

    // A subclass stops the worker in its own destructor: the worker uses the subclass's members.
    ~TransferWorker()
    {
        stopWorker();
        deleteAll(pendingQueue_);
    }

    // The entry reaches the worker's loop through the subclass's getInstance, which waits until the
    // constructor calling this has finished.
    void startWorker(void (*entry)())
    {
        CurlEasy::initLibrary();
        worker_ = std::thread(entry);
    }

    // Main thread. Takes ownership.
    void queueJob(Job* job) { pendingQueue_.push(job); }
    // Worker thread: sleeps until a job comes; null means stop.
    Job* nextJob() { return pendingQueue_.pop(); }

    static void deleteAll(BlockingQueue<Job*>& queue)
    {
        Job* job = nullptr;
        while (queue.tryPop(job)) {
            delete job;
        }
    }

private:
    BlockingQueue<Job*> pendingQueue_;

    mutable std::mutex settingsMutex_;
    TransferSettings settings_;

    std::mutex workerMutex_;
    std::thread worker_;
};
