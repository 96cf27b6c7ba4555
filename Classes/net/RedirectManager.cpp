/*
 * Asks where queued picture URLs redirect to. The main thread queues jobs, run() takes them on the
 * worker thread and passes the successful ones through finishedQueue_, and
 * handleResponseInGLThread() announces them on the main thread. A job has one owner at a time: a
 * queue, the worker or the announcing loop.
 */
#include "net/RedirectManager.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/CurlEasy.h"
#include "platform/AndroidLog.h"
#include "resources/Messages.h"

using platform::AndroidLog;

namespace {

constexpr long kRedirectTimeoutMs = 30000;

// Only the headers matter; without a write callback libcurl would print the body to stdout.
size_t discardBody(char*, size_t size, size_t count, void*)
{
    // libcurl takes any other count as a write error and aborts the transfer.
    return size * count;
}

} // namespace

RedirectManager* RedirectManager::getInstance()
{
    static RedirectManager instance;
    return &instance;
}

RedirectManager::RedirectManager()
{
    TransferSettings settings;
    settings.transferTimeoutMs = kRedirectTimeoutMs;
    setTransferSettings(settings);
    startWorker(runRedirectThread);
}

RedirectManager::~RedirectManager()
{
    // The worker pushes into finishedQueue_, so it must have ended before the queue is emptied and
    // destroyed.
    stopWorker();
    deleteAll(finishedQueue_);
}

void RedirectManager::runRedirectThread()
{
    // Waits here until the constructor that started this thread has finished.
    getInstance()->run();
}

void RedirectManager::addRedirectTask(RedirectTask* task)
{
    queueJob(task);
}

void RedirectManager::run()
{
    for (;;) {
        RedirectTask* task = nextJob();
        if (task == nullptr) {
            return;
        }
        if (processRidirect(task)) {
            // From here the main thread may delete the job, so the worker must not touch it again.
            finishedQueue_.push(task);
        } else {
            delete task;
        }
    }
}

bool RedirectManager::processRidirect(RedirectTask* task)
{
    const std::string url = task->getUrl();
    engine::Log::print("processRedirectRequest url = %s", url.c_str());
    CurlEasy easy;
    if (!easy) {
        AndroidLog::print(AndroidLog::Error, "", "curl init failed!");
        return false;
    }
    const TransferSettings settings = getTransferSettings();
    CURL* curl = easy.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    easy.setLimits(settings);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        AndroidLog::print(AndroidLog::Verbose, "", "connect error: %d (%s)", static_cast<int>(code),
                          easy.errorText(code));
        return false;
    }
    char* location = nullptr;
    // A reply that is no redirect, such as a plain 200, gives a null pointer and ends the job
    // unannounced.
    if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || location == nullptr ||
        *location == '\0') {
        return false;
    }
    AndroidLog::print(AndroidLog::Verbose, "", "redirected: %s", location);
    // The text belongs to the easy handle, so the job needs its own copy before this function
    // returns.
    task->setUrlAfterRedirect(location);
    return true;
}

void RedirectManager::handleResponseInGLThread()
{
    RedirectTask* task = nullptr;
    while (finishedQueue_.tryFront(task)) {
        std::unique_ptr<RedirectTask> owned(finishedQueue_.pop());
        dealResult(owned.get());
    }
}

// Observers must not keep the pointer: the job is deleted once this returns.
void RedirectManager::dealResult(RedirectTask* task)
{
    engine::NotificationCenter::getInstance()->postNotification(
        Messages::ICON_REDIRECT_SUCCESS, engine::NotificationCenter::Object::of(task));
}
