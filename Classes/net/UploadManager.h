#pragma once

#include <mutex>
#include <string>
#include <thread>

#include "net/BlockingQueue.h"
#include "net/TransferSettings.h"
#include "net/UploadTask.h"

// Uploads the avatar photo as a multipart form on one worker thread and announces the outcome on
// the main thread: "icon_upload_success" after the new icon id is stored in the user record, or
// "icon_upload_failed".
class UploadManager {
public:
    static UploadManager* getInstance();

    // Main thread. Takes ownership.
    void addUploadTask(UploadTask* task);

    // Main thread, once per frame.
    void handleResponseInGLThread();
    void dealResult(const std::string& result);

    // Worker thread: the new icon id, or empty text on any failure.
    std::string processUpload(UploadTask* task);
    void run();

    void setTransferSettings(const TransferSettings& settings);
    TransferSettings getTransferSettings() const;

    // Ends the worker after its current job; the process never needs it, tests and exit do.
    void stopWorker();

    ~UploadManager();
    UploadManager(const UploadManager&) = delete;
    UploadManager& operator=(const UploadManager&) = delete;

private:
    UploadManager();

    static void runUploadThread();
    static std::string readIconId(const std::string& reply);

    BlockingQueue<UploadTask*> pendingQueue_;
    BlockingQueue<std::string> resultQueue_;

    mutable std::mutex settingsMutex_;
    TransferSettings settings_;

    // Touched by the worker only.
    std::string replyBuffer_;

    std::mutex workerMutex_;
    std::thread worker_;
};
