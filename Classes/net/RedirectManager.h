#pragma once

#include <mutex>
#include <thread>

#include "net/BlockingQueue.h"
#include "net/RedirectTask.h"
#include "net/TransferSettings.h"

// Finds where picture URLs redirect to, without following them, on one worker thread, and
// announces each target on the main thread ("icon_redirect_success", the job as the object).
class RedirectManager {
public:
    static RedirectManager* getInstance();

    // Main thread. Takes ownership.
    void addRedirectTask(RedirectTask* task);

    // Main thread, once per frame.
    void handleResponseInGLThread();
    void dealResult(RedirectTask* task);

    // Worker thread: true when the reply named a redirect target (stored in the job).
    bool processRidirect(RedirectTask* task);
    void run();

    void setTransferSettings(const TransferSettings& settings);
    TransferSettings getTransferSettings() const;

    // Ends the worker after its current job; the process never needs it, tests and exit do.
    void stopWorker();

    ~RedirectManager();
    RedirectManager(const RedirectManager&) = delete;
    RedirectManager& operator=(const RedirectManager&) = delete;

private:
    RedirectManager();

    static void runRedirectThread();

    BlockingQueue<RedirectTask*> pendingQueue_;
    BlockingQueue<RedirectTask*> finishedQueue_;

    mutable std::mutex settingsMutex_;
    TransferSettings settings_;

    std::mutex workerMutex_;
    std::thread worker_;
};
