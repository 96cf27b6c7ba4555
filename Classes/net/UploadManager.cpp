/*
 * Runs avatar uploads one at a time on a worker thread and reports them on the main thread.
 * addUploadTask queues a job, run takes it, processUpload posts the form and readIconId turns the
 * reply into text, which goes to resultQueue_. handleResponseInGLThread empties that queue and
 * dealResult announces each outcome. The text is all that is passed back, so a failed upload
 * arrives as an empty string.
 */
#include "net/UploadManager.h"

#include <cstdint>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/CurlEasy.h"
#include "net/ReplySink.h"
#include "platform/AndroidLog.h"
#include "resources/Messages.h"
#include "utils/JSONHelper.h"

using platform::AndroidLog;

namespace {

// Kept outside the instance, so setting the handler neither creates the manager nor starts its
// worker.
std::function<void(const std::string&)>& iconHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

constexpr long kUploadConnectTimeoutSeconds = 20;
constexpr long kUploadTimeoutMs = 120000;
constexpr std::size_t kMaxReplyBytes = 64u << 10;

struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

void addField(curl_mime* form, const char* name, const std::string& value)
{
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name);
    curl_mime_data(part, value.c_str(), CURL_ZERO_TERMINATED);
}

} // namespace

void UploadManager::setIconHandler(std::function<void(const std::string& icon)> handler)
{
    iconHandler() = std::move(handler);
}

UploadManager* UploadManager::getInstance()
{
    static UploadManager instance;
    return &instance;
}

UploadManager::UploadManager()
{
    // The limits are stored before the worker starts, so that its first job already runs with
    // them.
    TransferSettings settings;
    settings.connectTimeoutSeconds = kUploadConnectTimeoutSeconds;
    settings.transferTimeoutMs = kUploadTimeoutMs;
    settings.maxBytes = kMaxReplyBytes;
    setTransferSettings(settings);
    startWorker(runUploadThread);
}

UploadManager::~UploadManager()
{
    // The worker writes to resultQueue_ and replyBuffer_, which are gone by the time the base
    // destructor runs, so it is joined here. The base's second stopWorker then finds nothing to
    // join.
    stopWorker();
}

void UploadManager::runUploadThread()
{
    // Waits here until the constructor that started this thread has finished.
    getInstance()->run();
}

void UploadManager::addUploadTask(UploadTask* task)
{
    queueJob(task);
}

void UploadManager::run()
{
    for (;;) {
        std::unique_ptr<UploadTask> task(nextJob());
        if (!task) {
            return;
        }
        resultQueue_.push(processUpload(task.get()));
    }
}

std::string UploadManager::processUpload(UploadTask* task)
{
    AndroidLog::print(AndroidLog::Verbose, "", "processUploadRequest");
    CurlEasy easy;
    if (!easy) {
        return std::string();
    }
    replyBuffer_.clear();
    const TransferSettings settings = getTransferSettings();
    CURL* curl = easy.get();
    // Declared after easy, so it is freed before the handle, and it stays alive through
    // curl_easy_perform, which reads it.
    std::unique_ptr<curl_mime, MimeDeleter> form(curl_mime_init(curl));
    addField(form.get(), "client", task->getClient());
    addField(form.get(), "version", task->getVersion());
    addField(form.get(), "userid", task->getUserID());
    addField(form.get(), "sessionid", task->getSessionID());
    curl_mimepart* file = curl_mime_addpart(form.get());
    curl_mime_name(file, "file");
    curl_mime_filedata(file, task->getFilePath().c_str());

    const std::string url = task->getUrl();
    // libcurl keeps only the pointer to this sink, so it must outlive the transfer.
    ReplySink sink{&replyBuffer_, settings.maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form.get());
    easy.setLimits(settings);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReplySink::append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        engine::Log::print("res = %d (%s)", static_cast<int>(code), easy.errorText(code));
        return std::string();
    }
    return readIconId(replyBuffer_);
}

std::string UploadManager::readIconId(const std::string& reply)
{
    const nlohmann::ordered_json root = JSONHelper::parseBounded(reply, "upload reply");
    if (root.is_discarded()) {
        return std::string();
    }
    if (!root.is_array() || root.size() < 2) {
        engine::Log::print("array size less than 2");
        return std::string();
    }
    const nlohmann::ordered_json& first = root[0];
    // A code that is not an integer becomes -1 and so counts as an error, like any other non-zero
    // code.
    const int64_t code = first.is_number_integer() ? first.get<int64_t>() : -1;
    if (code != 0) {
        engine::Log::print("upload error code = %d", static_cast<int>(code));
        return std::string();
    }
    const nlohmann::ordered_json& second = root[1];
    // The id may come as text or as a number: [0,"812"] and [0,812] both give 812, while [0,null]
    // gives empty text.
    const std::string iconId = second.is_string() ? second.get<std::string>()
                               : second.is_number_integer() ? second.dump()
                                                            : std::string();
    engine::Log::print("iconID = %s", iconId.c_str());
    return iconId;
}

void UploadManager::handleResponseInGLThread()
{
    std::string result;
    // Only this loop pops, so once tryFront has found an entry, pop has one ready and does not put
    // the main thread to sleep.
    while (resultQueue_.tryFront(result)) {
        dealResult(resultQueue_.pop());
    }
}

void UploadManager::dealResult(const std::string& result)
{
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    if (result.size() < 2) {
        center->postNotification(Messages::ICON_UPLOAD_FAILED);
        return;
    }
    engine::Log::print("resStr = %s", result.c_str());
    // The handler gets the id before success is posted, so that listeners can already find the new
    // one in place.
    if (const auto& handler = iconHandler()) {
        handler(result);
    }
    center->postNotification(Messages::ICON_UPLOAD_SUCCESS);
}
