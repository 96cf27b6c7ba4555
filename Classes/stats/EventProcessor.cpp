/*
 * Sends stored envelopes to the collector from one background thread. init() starts run(), which
 * takes the head of the store's send list, gives it to post() and removes it when the reply counts
 * as accepted; otherwise handleFailure() decides whether it stays at the head, and the thread
 * pauses. stop() sets a flag that the loop, the pause and the transfer's progress callback check.
 * The mutex guards that flag, the start flag, the transfer limits and the retry pause, while the
 * refusal count belongs to the sender thread.
 */
#include "stats/EventProcessor.h"

#include "engine/Log.h"
#include "net/CurlEasy.h"
#include "stats/EventStore.h"
#include "utils/JSONHelper.h"

#include <nlohmann/json.hpp>

#include <pthread.h>

namespace {

TransferSettings defaultSettings()
{
    TransferSettings settings;
    settings.connectTimeoutSeconds = 15;
    settings.maxBytes = EventProcessor::MAX_REPLY_BYTES;
    return settings;
}

struct CurlHeaders {
    curl_slist* list = nullptr;
    ~CurlHeaders() { curl_slist_free_all(list); }
};

} // namespace

EventProcessor* EventProcessor::getInstance()
{
    static EventProcessor instance;
    return &instance;
}

EventProcessor::EventProcessor(std::chrono::milliseconds retryPause)
    : settings_(defaultSettings()), retryPause_(retryPause)
{
}

EventProcessor::~EventProcessor()
{
    stop();
}

void EventProcessor::init(EventStore* store, const std::string& url)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (started_) {
        return;
    }
    // Stays set after stop(), so a later init() does not start a second thread. The store and
    // address are set before the thread exists, which lets it read them without the lock.
    started_ = true;
    store_ = store;
    url_ = url;
    CurlEasy::initLibrary();
    thread_ = std::thread(runThread, this);
}

void EventProcessor::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that the thread cannot test the flag, miss the notification and
        // then sleep out its whole pause.
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void EventProcessor::setTransferSettings(const TransferSettings& settings)
{
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = settings;
}

void EventProcessor::setRetryPause(std::chrono::milliseconds pause)
{
    std::lock_guard<std::mutex> lock(mutex_);
    retryPause_ = pause;
}

void EventProcessor::runThread(EventProcessor* processor)
{
    pthread_setname_np(pthread_self(), "stats-sender");
    processor->run();
}

void EventProcessor::run()
{
    while (!stopping()) {
        const std::string head = store_->getFirstEventToSend();
        if (head.empty()) {
            if (!pause()) {
                return;
            }
            continue;
        }
        const Verdict verdict = post(head);
        if (verdict == Verdict::Accepted) {
            // Only this copy goes: an identical envelope behind it is another batch.
            store_->removeFirstEventToSend(head);
            refusals_ = 0;
            engine::Log::print("event sent success");
            continue;
        }
        handleFailure(head, verdict);
        if (!pause()) {
            return;
        }
    }
}

void EventProcessor::handleFailure(const std::string& head, Verdict verdict)
{
    // Only the collector's own refusals count against an envelope; transport failures retry it
    // for ever.
    if (verdict != Verdict::Refused) {
        return;
    }
    // Counts refusals of the same text; a failed transfer in between leaves the count alone.
    // Refused, Failed, Refused, Refused drops the envelope at the third refusal.
    refusals_ = head == refusedHead_ ? refusals_ + 1 : 1;
    refusedHead_ = head;
    if (refusals_ >= MAX_REFUSALS) {
        store_->removeFirstEventToSend(head);
        refusals_ = 0;
        engine::Log::print("event dropped after %d refusals", MAX_REFUSALS);
    }
}

bool EventProcessor::pause()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // wait_for() returns the flag itself, so the result is false when stopping and true when the
    // pause ran out. The flag is tested before sleeping too.
    return !wake_.wait_for(lock, retryPause_, [this] { return stopping_; });
}

bool EventProcessor::stopping()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stopping_;
}

bool EventProcessor::doPostWithHttpClient(const std::string& envelope)
{
    return post(envelope) == Verdict::Accepted;
}

EventProcessor::Verdict EventProcessor::post(const std::string& envelope)
{
    CurlEasy curl;
    if (!curl) {
        return Verdict::Failed;
    }
    CurlHeaders headers;
    headers.list = curl_slist_append(nullptr, "Content-Type: application/json");
    statsres.clear();
    TransferSettings settings;
    {
        // Copied so that the lock is not held during the transfer, when onProgress() needs it in
        // stopping().
        std::lock_guard<std::mutex> lock(mutex_);
        settings = settings_;
    }
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
    // libcurl keeps only this pointer, so the envelope must stay unchanged until
    // curl_easy_perform() returns.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, envelope.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(envelope.size()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, write_res);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // Zero turns progress calls on; without it onProgress() would not run and stop() would wait
    // for the transfer to end.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    curl.setLimits(settings);
    const CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK) {
        engine::Log::print("curl errorcode = %d (%s)", static_cast<int>(code), curl.errorText(code));
        return Verdict::Failed;
    }
    return verdictOf(statsres);
}

EventProcessor::Verdict EventProcessor::verdictOf(const std::string& reply)
{
    if (JSONHelper::nestsTooDeep(reply, "statistics reply")) {
        return Verdict::Failed;
    }
    const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
    // With exceptions off, text that is not JSON gives a discarded value, which is no object: an
    // HTML page in the reply counts as Failed and is retried.
    if (!json.is_object() || !json.contains("response")) {
        engine::Log::print("statsres = %s", reply.c_str());
        return Verdict::Failed;
    }
    const nlohmann::json& response = json["response"];
    if (response.is_string() && response.get<std::string>() == "error") {
        const auto message = json.find("error_msg");
        const std::string text = message != json.end() && message->is_string() ? message->get<std::string>()
                                 : message != json.end()                       ? message->dump()
                                                                               : std::string();
        engine::Log::print("server returns error: %s", text.c_str());
        return Verdict::Refused;
    }
    // Any other "response" value, string or not, counts as accepted.
    return Verdict::Accepted;
}

size_t EventProcessor::write_res(char* data, size_t size, size_t count, void* user)
{
    auto* processor = static_cast<EventProcessor*>(user);
    const size_t bytes = size * count;
    // A reply past the cap aborts the transfer (a write error): no collector answers at length.
    if (processor->statsres.size() + bytes > MAX_REPLY_BYTES) {
        // With 65000 bytes held, a chunk of 1000 makes 66000, above the cap of 65536.
        return 0;
    }
    processor->statsres.append(data, bytes);
    return bytes;
}

int EventProcessor::onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<EventProcessor*>(user)->stopping() ? 1 : 0;
}
