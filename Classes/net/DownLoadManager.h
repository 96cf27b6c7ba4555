#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "net/BlockingQueue.h"
#include "net/DownLoadTask.h"
#include "net/TransferSettings.h"

// Downloads pictures to files on one worker thread, one transfer at a time, and announces each
// finished file on the main thread ("icon_download_success", the job as the object).
class DownLoadManager {
public:
    static DownLoadManager* getInstance();

    // Main thread. Takes ownership.
    void addDownloadTask(DownLoadTask* task);
    // Queues a download into the pre-download folder unless that file is already there.
    void addPreDownloadTask(const std::string& url);

    // Main thread, once per frame: announces every download finished so far.
    void handleResponseInGLThread();
    void dealResult(DownLoadTask* task);

    // Worker thread: one download through "<target>.temp"; true when the target holds the file.
    bool processDownload(DownLoadTask* task);
    void run();

    void setTransferSettings(const TransferSettings& settings);
    TransferSettings getTransferSettings() const;

    // Ends the worker after its current job; the process never needs it, tests and exit do.
    void stopWorker();

    ~DownLoadManager();
    DownLoadManager(const DownLoadManager&) = delete;
    DownLoadManager& operator=(const DownLoadManager&) = delete;

private:
    DownLoadManager();

    static void runDownloadThread();
    bool transfer(const DownLoadTask& task, std::FILE* file, long& status);

    BlockingQueue<DownLoadTask*> pendingQueue_;
    BlockingQueue<DownLoadTask*> finishedQueue_;

    mutable std::mutex settingsMutex_;
    TransferSettings settings_;

    std::mutex workerMutex_;
    std::thread worker_;
};
