/*
 * Downloads files one at a time on a worker thread and announces the finished ones on the thread
 * that calls handleResponseInGLThread. A queued job is taken by run, written to a temporary file
 * and renamed to its target. A successful job goes into finishedQueue_ and a failed one is deleted
 * without a notice. Each job has one owner at a time, and ownership moves with it through the
 * queues.
 */
#include "net/DownLoadManager.h"

#include <cstdio>
#include <memory>

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/CurlEasy.h"
#include "platform/AndroidLog.h"
#include "resources/Constants.h"
#include "resources/Messages.h"
#include "utils/MD5.h"
#include "utils/VespraUtil.h"

using platform::AndroidLog;

namespace {

constexpr int kPreDownloadKind = 5;
constexpr int kNoImage = -1;
// Two minutes for a whole transfer, passed to libcurl as the overall limit.
constexpr long kDownloadTimeoutMs = 120000;

// unique_ptr calls its deleter only for a non-null pointer, so fclose is not reached when fopen
// failed.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Where write_data puts the bytes; a reply larger than the cap ends the transfer.
struct FileSink {
    std::FILE* file;
    std::size_t written;
    std::size_t limit;
};

size_t write_data(void* data, size_t size, size_t count, void* userData)
{
    auto* sink = static_cast<FileSink*>(userData);
    const size_t bytes = size * count;
    // Returning fewer bytes than were offered makes libcurl stop with a write error. With a limit
    // of 1000 and 900 written, a block of 200 would make 1100, so none of it is stored and the
    // transfer ends. A short fwrite ends it the same way.
    if (sink->written + bytes > sink->limit) {
        return 0;
    }
    const size_t stored = std::fwrite(data, 1, bytes, sink->file);
    sink->written += stored;
    return stored;
}

} // namespace

DownLoadManager* DownLoadManager::getInstance()
{
    static DownLoadManager instance;
    return &instance;
}

DownLoadManager::DownLoadManager()
{
    TransferSettings settings;
    settings.transferTimeoutMs = kDownloadTimeoutMs;
    // Set before the worker starts, so that the first job already runs with this timeout.
    setTransferSettings(settings);
    startWorker(runDownloadThread);
}

DownLoadManager::~DownLoadManager()
{
    // The worker has to stop first: it pushes into finishedQueue_, which the next line empties and
    // frees.
    stopWorker();
    deleteAll(finishedQueue_);
}

void DownLoadManager::runDownloadThread()
{
    // Waits here until the constructor that started this thread has finished.
    getInstance()->run();
}

void DownLoadManager::addDownloadTask(DownLoadTask* task)
{
    // The job must come from new and is no longer the caller's after this: the worker may delete
    // it at once if the download fails.
    queueJob(task);
}

void DownLoadManager::addPreDownloadTask(const std::string& url)
{
    // Offers and posters without a picture send an empty one: nothing to fetch.
    if (url.empty()) {
        return;
    }
    // The name is the MD5 of the address, so the same address maps to the same file and a copy
    // already on disk is not fetched again.
    const std::string target = VespraUtil::getExternalPath() + Constants::FOLDER_PREDOWNLOAD + md5(url);
    if (VespraUtil::isFileExist(target)) {
        return;
    }
    addDownloadTask(new DownLoadTask(url, target, kPreDownloadKind, kNoImage));
}

void DownLoadManager::run()
{
    for (;;) {
        DownLoadTask* task = nextJob();
        // A null job tells the worker to end.
        if (task == nullptr) {
            return;
        }
        if (processDownload(task)) {
            // From here the job belongs to the consuming thread, which may delete it at once, so
            // it must not be touched after the push.
            finishedQueue_.push(task);
        } else {
            delete task;
        }
    }
}

bool DownLoadManager::transfer(const DownLoadTask& task, std::FILE* file, long& status)
{
    CurlEasy easy;
    if (!easy) {
        AndroidLog::print(AndroidLog::Warn, "", "error: cannot init curl");
        return false;
    }
    const TransferSettings settings = getTransferSettings();
    const std::string url = task.getUrl();
    FileSink sink{file, 0, settings.maxBytes};
    CURL* curl = easy.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    easy.setLimits(settings);
    const CURLcode code = curl_easy_perform(curl);
    // CURLE_OK only says that the exchange completed. A 404 page arrives here as a success too,
    // which is why the status is handed back for processDownload to judge.
    if (code != CURLE_OK) {
        AndroidLog::print(AndroidLog::Verbose, "", "curl failed, code: %d (%s)", static_cast<int>(code),
                          easy.errorText(code));
        return false;
    }
    status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return true;
}

bool DownLoadManager::processDownload(DownLoadTask* task)
{
    const std::string target = task->getLocalPath();
    const std::string temporary = target + ".temp";
    engine::Log::print("download file");
    engine::Log::print("download url = %s", task->getUrl().c_str());
    engine::Log::print("download localPath = %s", target.c_str());

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
        AndroidLog::print(AndroidLog::Warn, "", "error: cannot open file for write, %s", temporary.c_str());
        return false;
    }
    long status = 0;
    const bool transferred = transfer(*task, file.get(), status);
    // Closing writes out what stdio still buffers, so it has to come before the rename; otherwise
    // the target could appear without its last bytes.
    file.reset();
    if (!transferred) {
        return false;
    }
    // An error page is not the picture: keep whatever good copy the target already holds.
    if (status < 200 || status > 299) {
        AndroidLog::print(AndroidLog::Warn, "", "error: http status %ld, %s", status, target.c_str());
        std::remove(temporary.c_str());
        return false;
    }
    // rename replaces the target in one step, so a failed move leaves the old copy intact.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        AndroidLog::print(AndroidLog::Warn, "", "error: rename file failed, %s", target.c_str());
        return false;
    }
    return true;
}

void DownLoadManager::handleResponseInGLThread()
{
    DownLoadTask* task = nullptr;
    while (finishedQueue_.tryFront(task)) {
        // This thread is the queue's only consumer, so the item tryFront saw is still there and
        // pop does not block. The job is freed at the end of each pass, after its notification.
        std::unique_ptr<DownLoadTask> owned(finishedQueue_.pop());
        dealResult(owned.get());
    }
}

void DownLoadManager::dealResult(DownLoadTask* task)
{
    // Observers run inside the post, so the job is still alive for all of them.
    engine::NotificationCenter::getInstance()->postNotification(
        Messages::ICON_DOWNLOAD_SUCCESS, engine::NotificationCenter::Object::of(task));
}
