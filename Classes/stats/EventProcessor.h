#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

#include <curl/curl.h>

#include "net/TransferSettings.h"

class EventStore;

// The one sender thread of analytics: posts the oldest stored envelope to the collector, drops it
// once accepted and otherwise tries the same one again after a pause. It touches only the store.
class EventProcessor {
public:
    static constexpr int MAX_REFUSALS = 3;
    static constexpr std::size_t MAX_REPLY_BYTES = 64u << 10;

    static EventProcessor* getInstance();

    explicit EventProcessor(std::chrono::milliseconds retryPause = std::chrono::seconds(5));
    // Stops and joins the thread, so it never outlives the store.
    ~EventProcessor();
    EventProcessor(const EventProcessor&) = delete;
    EventProcessor& operator=(const EventProcessor&) = delete;

    // Starts the thread on the first call only.
    void init(EventStore* store, const std::string& url);
    // Wakes the thread, aborts a post in flight and joins it.
    void stop();
    // Limits of each post; read by the thread at the start of each post.
    void setTransferSettings(const TransferSettings& settings);
    // Test seam: the pause between two looks at the list; takes effect from the next pause.
    void setRetryPause(std::chrono::milliseconds pause);

    bool doPostWithHttpClient(const std::string& envelope);
    static size_t write_res(char* data, size_t size, size_t count, void* user);

    enum class Verdict { Accepted, Refused, Failed };
    // What the collector's reply says of the post.
    static Verdict verdictOf(const std::string& reply);

private:

    static void runThread(EventProcessor* processor);
    void run();
    Verdict post(const std::string& envelope);
    void handleFailure(const std::string& head, Verdict verdict);
    bool pause();
    bool stopping();
    static int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    EventStore* store_ = nullptr;
    std::string url_;
    std::string statsres;
    std::string refusedHead_;
    int refusals_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    TransferSettings settings_;
    std::chrono::milliseconds retryPause_;
    bool started_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
