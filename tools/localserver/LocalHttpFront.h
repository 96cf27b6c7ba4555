#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace localserver {

// The local web service's HTTP side on 127.0.0.1: one POST path whose body goes to the handler. A
// body longer than kMaxBody (chunked or not) is refused with 413 once that much has come, before
// anything parses it. A client that goes quiet for a read time-out is cut off, every connection
// serves one request, and kWorkers connections are served at once, so that a few dozen slow clients
// leave room for the host. Replies never carry internal text.
class LocalHttpFront {
public:
    // The reply body for a request body; empty when the body is broken (answered 400).
    using Handler = std::function<std::string(const std::string& body)>;

    static constexpr size_t kMaxBody = 256 * 1024;
    static constexpr int kWorkers = 64;
    static constexpr std::chrono::seconds kReadTimeout{2};
    static constexpr std::chrono::seconds kWriteTimeout{5};

    LocalHttpFront(const std::string& path, Handler handler);
    ~LocalHttpFront();
    LocalHttpFront(const LocalHttpFront&) = delete;
    LocalHttpFront& operator=(const LocalHttpFront&) = delete;

    // Binds (port 0: a free one) and serves from a thread of its own; the port, or 0 when it could not.
    int listen(int port);

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

} // namespace localserver
