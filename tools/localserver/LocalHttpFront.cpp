#include "LocalHttpFront.h"

#include <cstdio>
#include <exception>

#include <httplib.h>

namespace localserver {

namespace {

void refuse(httplib::Response& response, int status, const char* text)
{
    response.status = status;
    response.set_content(text, "text/plain");
}

} // namespace

LocalHttpFront::LocalHttpFront(const std::string& path, Handler handler) : server_(std::make_unique<httplib::Server>())
{
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server_->set_read_timeout(kReadTimeout);
    server_->set_write_timeout(kWriteTimeout);
    server_->set_keep_alive_max_count(1);
    server_->set_payload_max_length(kMaxBody);
    // The library's own answer to a handler's exception would put its text in a header.
    server_->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        std::fprintf(stderr, "local web service: a request failed inside; answered 500\n");
        refuse(response, 500, "the request could not be served\n");
    });
    server_->Post(path, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                                       const httplib::ContentReader& reader) {
        std::string body;
        // A declared length over the bound is read past by the library, never kept; a chunked body is
        // cut off here.
        bool tooLong = request.get_header_value<uint64_t>("Content-Length") > kMaxBody;
        const bool read = reader([&](const char* data, size_t length) {
            tooLong = body.size() + length > kMaxBody;
            if (!tooLong) {
                body.append(data, length);
            }
            return !tooLong;
        });
        if (tooLong) {
            std::fprintf(stderr, "local web service: a request body over %zu bytes; answered 413\n", kMaxBody);
            refuse(response, 413, "the request body is too long\n");
            return;
        }
        const std::string reply = read ? handler(body) : "";
        if (reply.empty()) {
            refuse(response, 400, "the request body is not JSON\n");
            return;
        }
        response.set_content(reply, "application/json");
    });
}

LocalHttpFront::~LocalHttpFront()
{
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

int LocalHttpFront::listen(int port)
{
    const int bound =
        port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : 0);
    if (bound > 0) {
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    return bound;
}

} // namespace localserver
