#pragma once

#include <cstdio>
#include <string>

#include "net/BlockingQueue.h"
#include "net/DownLoadTask.h"
#include "net/TransferWorker.h"

// Downloads pictures to files on one worker thread, one transfer at a time, and announces each
// finished file on the main thread ("icon_download_success", the job as the object).
class DownLoadManager : public TransferWorker<DownLoadTask> {
public:
    static DownLoadManager* getInstance();

    // Main thread. Takes ownership.
    void addDownloadTask(DownLoadTask* task);
    // Queues a download into the pre-download folder unless that file is already there or the URL is
    // empty.
    void addPreDownloadTask(const std::string& url);

    // Main thread, once per frame: announces every download finished so far.
    void handleResponseInGLThread();
    void dealResult(DownLoadTask* task);

    // Worker thread: one download through "<target>.temp"; true when the target holds the file.
    bool processDownload(DownLoadTask* task);
    void run();

    ~DownLoadManager();
    DownLoadManager(const DownLoadManager&) = delete;
    DownLoadManager& operator=(const DownLoadManager&) = delete;

private:
    DownLoadManager();

    static void runDownloadThread();
    bool transfer(const DownLoadTask& task, std::FILE* file, long& status);

    BlockingQueue<DownLoadTask*> finishedQueue_;
};
