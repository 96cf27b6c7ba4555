#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace localserver {

// The local web service's HTTP side on 127.0.0.1: one POST path whose body goes to the handler, one
// request per connection. Everything a client sends is bounded before anything parses it: a request
// head over kMaxHead bytes gets 431, a body over kMaxBody bytes (declared or chunked) 413, and a
// request that goes quiet for kReadTimeout or is not whole within kRequestTimeout is cut off.
// kWorkers connections are served at once and one more gets 503 at once, so that slow clients never
// hold the host's request back. Replies never carry internal text.
class LocalHttpFront {
public:
    // The reply body for a request body; empty when the body is broken (answered 400).
    using Handler = std::function<std::string(const std::string& body)>;

    static constexpr size_t kMaxHead = 16 * 1024;
    static constexpr size_t kMaxBody = 256 * 1024;
    static constexpr int kWorkers = 64;
    static constexpr std::chrono::seconds kReadTimeout{2};
    static constexpr std::chrono::seconds kRequestTimeout{10};
    static constexpr std::chrono::seconds kWriteTimeout{5};

    LocalHttpFront(std::string path, Handler handler);
    ~LocalHttpFront();
    LocalHttpFront(const LocalHttpFront&) = delete;
    LocalHttpFront& operator=(const LocalHttpFront&) = delete;

    // Binds (port 0: a free one) and serves from threads of its own; the port, or 0 when it could not.
    int listen(int port);

private:
    void acceptLoop();
    void work();
    void serve(int fd);

    std::string path_;
    Handler handler_;
    int listener_ = -1;
    int wake_[2] = {-1, -1}; // written once at the end; every wait watches it
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<int> waiting_;
    int idle_ = 0; // workers free to take a connection, less those already given one
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

} // namespace localserver
