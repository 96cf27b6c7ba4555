#pragma once

#include "net/BlockingQueue.h"
#include "net/RedirectTask.h"
#include "net/TransferWorker.h"

// Finds where picture URLs redirect to, without following them, on one worker thread, and
// announces each target on the main thread ("icon_redirect_success", the job as the object).
class RedirectManager : public TransferWorker<RedirectTask> {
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

    ~RedirectManager();
    RedirectManager(const RedirectManager&) = delete;
    RedirectManager& operator=(const RedirectManager&) = delete;

private:
    RedirectManager();

    static void runRedirectThread();

    BlockingQueue<RedirectTask*> finishedQueue_;
};
