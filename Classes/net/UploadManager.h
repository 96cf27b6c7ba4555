#pragma once

#include <functional>
#include <string>

#include "net/BlockingQueue.h"
#include "net/TransferWorker.h"
#include "net/UploadTask.h"

// Uploads the avatar photo as a multipart form on one worker thread and announces the outcome on
// the main thread: "icon_upload_success" after the new icon id is stored in the user record, or
// "icon_upload_failed".
class UploadManager : public TransferWorker<UploadTask> {
public:
    static UploadManager* getInstance();
    // Main thread: where a new icon id goes before the success is announced; the user record sets it.
    static void setIconHandler(std::function<void(const std::string& icon)> handler);

    // Main thread. Takes ownership.
    void addUploadTask(UploadTask* task);

    // Main thread, once per frame.
    void handleResponseInGLThread();
    void dealResult(const std::string& result);

    // Worker thread: the new icon id, or empty text on any failure.
    std::string processUpload(UploadTask* task);
    void run();
    // The icon id of the upload service's reply, or empty text when the reply is unusable.
    static std::string readIconId(const std::string& reply);

    ~UploadManager();
    UploadManager(const UploadManager&) = delete;
    UploadManager& operator=(const UploadManager&) = delete;

private:
    UploadManager();

    static void runUploadThread();

    BlockingQueue<std::string> resultQueue_;

    // Touched by the worker only.
    std::string replyBuffer_;
};
