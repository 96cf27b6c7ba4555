/*
 * Answers POST requests to one path on a loopback port, one request per connection. The acceptor
 * thread hands each connection to a free worker or turns it away with 503; the worker reads head
 * and body through a Reader, passes the body to the handler and sends back its answer. mutex_
 * guards waiting_, idle_ and stopping_ between the threads, and queued_ wakes the workers. The
 * wake_ pipe ends the waits of the acceptor and of requests being read when the front is
 * destroyed. listen must succeed before anything is served.
 */
#include "LocalHttpFront.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace localserver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxChunkLine = 64;
// After the reply, what the client still sends is read and dropped for a while, so that closing the
// connection does not reset it before the client has read the reply.
constexpr std::chrono::seconds kDrainTime{2};
constexpr size_t kMaxDrain = size_t(64) << 20;

const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// One connection's reading, against the request's deadline and the read time-out.
class Reader {
public:
    // The deadline is set once for the whole request, so bytes that trickle in do not extend it;
    // kReadTimeout bounds each single wait inside it.
    Reader(int fd, int wake) : fd_(fd), wake_(wake), deadline_(Clock::now() + LocalHttpFront::kRequestTimeout) {}
    std::string buffer;
    // More bytes into the buffer; false when the client closed, went quiet or ran out of time.
    bool fill()
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        const auto wait = std::min<std::chrono::milliseconds>(left, LocalHttpFront::kReadTimeout);
        pollfd entries[2] = {{fd_, POLLIN, 0}, {wake_, POLLIN, 0}};
        // A poll result of 0 is a time-out. The wake pipe is tested before any data, so at
        // shutdown a request still being read is given up.
        if (wait.count() <= 0 || ::poll(entries, 2, int(wait.count())) <= 0 || entries[1].revents != 0) {
            return false;
        }
        char block[16384];
        const ssize_t count = ::recv(fd_, block, sizeof block, 0);
        if (count <= 0) {
            return false;
        }
        buffer.append(block, size_t(count));
        return true;
    }
    // The next line (without its CRLF) of at most limit bytes; false when none came or it is longer.
    bool line(std::string& out, size_t limit)
    {
        size_t end;
        while ((end = buffer.find("\r\n")) == std::string::npos) {
            // Checked before reading on, so without a CRLF the buffer grows at most one block past
            // the limit.
            if (buffer.size() > limit || !fill()) {
                return false;
            }
        }
        if (end > limit) {
            return false;
        }
        out = buffer.substr(0, end);
        buffer.erase(0, end + 2);
        return true;
    }
    bool atLeast(size_t count)
    {
        while (buffer.size() < count) {
            if (!fill()) {
                return false;
            }
        }
        return true;
    }

private:
    int fd_;
    int wake_;
    Clock::time_point deadline_;
};

void writeAll(int fd, const std::string& bytes)
{
    const auto deadline = Clock::now() + LocalHttpFront::kWriteTimeout;
    for (size_t sent = 0; sent < bytes.size();) {
        // MSG_DONTWAIT keeps a full socket from blocking past the deadline: it gives EAGAIN and
        // the poll below waits for room. MSG_NOSIGNAL turns a closed peer into an error instead of
        // SIGPIPE.
        const ssize_t count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            sent += size_t(count);
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd entry{fd, POLLOUT, 0};
        if ((count < 0 && errno != EAGAIN && errno != EINTR) || left.count() <= 0 ||
            ::poll(&entry, 1, int(left.count())) <= 0) {
            return;
        }
    }
}

void reply(int fd, int status, const std::string& body, const char* type)
{
    writeAll(fd, "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\nContent-Type: " + type +
                     "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    ::shutdown(fd, SHUT_WR);
    const auto deadline = Clock::now() + kDrainTime;
    char block[16384];
    // Ends at the client's close, after 2 seconds or after 64 MiB, whichever comes first; the
    // worker is busy until then.
    for (size_t drained = 0; drained < kMaxDrain;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd entry{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&entry, 1, int(left.count())) <= 0) {
            return;
        }
        const ssize_t count = ::recv(fd, block, sizeof block, 0);
        if (count <= 0) {
            return;
        }
        drained += size_t(count);
    }
}

void refuse(int fd, int status, const char* text)
{
    reply(fd, status, text, "text/plain");
}

// A chunked body, each chunk's size line and the trailer bounded; false when it did not read (status
// tells why: 413 past the bound, 400 otherwise, 0 when the client went).
bool readChunked(Reader& in, std::string& body, int& status)
{
    for (;;) {
        std::string sizeLine;
        status = 400;
        if (!in.line(sizeLine, kMaxChunkLine)) {
            // More than 64 bytes left without a usable line means the line is too long; otherwise
            // the client went or ran out of time.
            status = in.buffer.size() > kMaxChunkLine ? 400 : 0;
            return false;
        }
        // Drops a chunk extension: 1a;name=x becomes 1a, read as hex 26.
        sizeLine = trimmed(sizeLine.substr(0, sizeLine.find(';')));
        char* end = nullptr;
        const unsigned long long size = std::strtoull(sizeLine.c_str(), &end, 16);
        if (sizeLine.empty() || sizeLine.size() > 8 || *end != '\0') {
            return false;
        }
        if (size == 0) {
            std::string trailer;
            for (size_t total = 0; in.line(trailer, LocalHttpFront::kMaxHead) && total <= LocalHttpFront::kMaxHead;
                 total += trailer.size()) {
                if (trailer.empty()) {
                    return true;
                }
            }
            return false;
        }
        // Judged from the size line alone, before the chunk's data is waited for.
        if (body.size() + size > LocalHttpFront::kMaxBody) {
            status = 413;
            return false;
        }
        // The data plus its CRLF: a chunk of 5 waits for 7 bytes, checks the CRLF at offset 5,
        // keeps 5 bytes and erases 7.
        if (!in.atLeast(size + 2)) {
            status = 0;
            return false;
        }
        if (in.buffer.compare(size, 2, "\r\n") != 0) {
            return false;
        }
        body.append(in.buffer, 0, size);
        in.buffer.erase(0, size + 2);
    }
}

} // namespace

LocalHttpFront::LocalHttpFront(std::string path, Handler handler) : path_(std::move(path)), handler_(std::move(handler))
{
}

LocalHttpFront::~LocalHttpFront()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so a worker cannot test the flag, miss the notify and then sleep
        // for good.
        stopping_ = true;
    }
    queued_.notify_all();
    if (wake_[1] >= 0) {
        // Nobody reads this byte, so the pipe stays readable and one write wakes the acceptor and
        // every Reader, now and at its next fill.
        char byte = 0;
        (void)!::write(wake_[1], &byte, 1);
    }
    // The acceptor ends first, so no connection is queued after this; those no worker took are
    // closed below.
    if (acceptor_.joinable()) {
        acceptor_.join();
    }
    // Only Reader watches the pipe on a worker, so a join can last until a running handler, its
    // write and the drain are done.
    for (std::thread& worker : workers_) {
        worker.join();
    }
    for (int fd : waiting_) {
        ::close(fd);
    }
    for (int fd : {listener_, wake_[0], wake_[1]}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

int LocalHttpFront::listen(int port)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    // With port 0 the system picks a free port, which getsockname then reads; that real port is
    // returned, and 0 stands for failure. Threads start only once every call here has worked.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 128) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(wake_) != 0) {
        return 0;
    }
    idle_ = kWorkers;
    for (int i = 0; i < kWorkers; ++i) {
        workers_.emplace_back([this] { work(); });
    }
    acceptor_ = std::thread([this] { acceptLoop(); });
    return ntohs(address.sin_port);
}

void LocalHttpFront::acceptLoop()
{
    for (;;) {
        pollfd entries[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(entries, 2, -1) <= 0) {
            continue;
        }
        if (entries[1].revents != 0) {
            return;
        }
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        bool taken = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // idle_ is lowered at the handover, not when the worker wakes, so each queued
            // connection has a worker free for it and waiting_ never holds more than kWorkers.
            if (idle_ > 0) {
                --idle_;
                waiting_.push_back(fd);
                taken = true;
            }
        }
        if (taken) {
            queued_.notify_one();
            continue;
        }
        std::fprintf(stderr, "local web service: %d connections served already; one more answered 503\n", kWorkers);
        // Sent without waiting, because a slow client here would hold up every later accept.
        const std::string busy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
    }
}

void LocalHttpFront::work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) {
            return;
        }
        const int fd = waiting_.front();
        waiting_.pop_front();
        lock.unlock();
        serve(fd);
        ::close(fd);
        lock.lock();
        // Only after the close, so a worker counts as busy through the reply and its drain.
        ++idle_;
    }
}

void LocalHttpFront::serve(int fd)
{
    Reader in(fd, wake_[0]);
    size_t headEnd;
    while ((headEnd = in.buffer.find("\r\n\r\n")) == std::string::npos && in.buffer.size() <= kMaxHead) {
        if (!in.fill()) {
            std::fprintf(stderr, "local web service: a request head that did not come in time; closed\n");
            return;
        }
    }
    // A head can also pass the limit in the same block that completes it, hence the second test.
    if (headEnd == std::string::npos || headEnd > kMaxHead) {
        std::fprintf(stderr, "local web service: a request head over %zu bytes; answered 431\n", kMaxHead);
        refuse(fd, 431, "the request head is too long\n");
        return;
    }
    const std::string head = in.buffer.substr(0, headEnd);
    in.buffer.erase(0, headEnd + 4);
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t firstSpace = requestLine.find(' ');
    const size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    const std::string method = requestLine.substr(0, firstSpace);
    // For POST /x HTTP/1.1 the spaces are at 4 and 7, so the target is the 2 characters from 5.
    // With no second space the length runs past the end and substr stops there.
    const std::string target = firstSpace == std::string::npos ? "" : requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const bool http11 = secondSpace != std::string::npos && requestLine.compare(secondSpace + 1, 7, "HTTP/1.") == 0;
    if (!http11 || method != "POST" || target.substr(0, target.find('?')) != path_) {
        // The first failed test decides, so a GET to a wrong path gets 405, not 404.
        const int status = !http11 ? 400 : method != "POST" ? 405 : 404;
        std::fprintf(stderr, "local web service: a request that is not a POST to the service; answered %d\n", status);
        refuse(fd, status, "only POST to the service is served\n");
        return;
    }
    bool chunked = false;
    bool continueFirst = false;
    std::string declared;
    // lineEnd is the CRLF in front of the next field. The head was cut before its blank line, so
    // the last field has none after it and ends the loop.
    while (lineEnd != std::string::npos) {
        const size_t next = head.find("\r\n", lineEnd + 2);
        const std::string field = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        lineEnd = next;
        const size_t colon = field.find(':');
        const std::string name = lower(trimmed(field.substr(0, colon)));
        const std::string value = colon == std::string::npos ? "" : lower(trimmed(field.substr(colon + 1)));
        if (name == "content-length") {
            declared = value;
        } else if (name == "transfer-encoding") {
            chunked = value.find("chunked") != std::string::npos;
        } else if (name == "expect") {
            continueFirst = value == "100-continue";
        }
    }
    const bool digits = !declared.empty() && declared.size() <= 18 &&
                        std::all_of(declared.begin(), declared.end(), [](unsigned char c) { return std::isdigit(c); });
    // A chunked body states its own length, so a declared one beside it is refused rather than
    // chosen between.
    if ((chunked && !declared.empty()) || (!declared.empty() && !digits)) {
        std::fprintf(stderr, "local web service: a request body of no clear length; answered 400\n");
        refuse(fd, 400, "the request body's length is not clear\n");
        return;
    }
    const size_t length = digits ? size_t(std::strtoull(declared.c_str(), nullptr, 10)) : 0;
    int status = 200;
    std::string body;
    if (length > kMaxBody) {
        status = 413;
    } else {
        // The go-ahead is sent only after the length check, so a client that waits for it learns
        // of the 413 without sending the body.
        if (continueFirst) {
            writeAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        if (chunked) {
            // On success status still holds 400 from the last round, so it is set to 200 here.
            status = readChunked(in, body, status) ? 200 : status;
        } else {
            status = in.atLeast(length) ? 200 : 0;
            body = in.buffer.substr(0, length);
        }
    }
    if (status == 0) {
        std::fprintf(stderr, "local web service: a request body that did not come in time; closed\n");
        return;
    }
    if (status == 413) {
        std::fprintf(stderr, "local web service: a request body over %zu bytes; answered 413\n", kMaxBody);
        refuse(fd, 413, "the request body is too long\n");
        return;
    }
    if (status == 400) {
        std::fprintf(stderr, "local web service: a chunked request body that does not read; answered 400\n");
        refuse(fd, 400, "the request body does not read\n");
        return;
    }
    std::string answer;
    try {
        // Called without the mutex by up to kWorkers threads at once, so the handler must do its
        // own locking.
        answer = handler_(body);
    } catch (const std::exception&) {
        // Its text is internal: the client is told nothing of it.
        std::fprintf(stderr, "local web service: a request failed inside; answered 500\n");
        refuse(fd, 500, "the request could not be served\n");
        return;
    }
    // An empty answer is the handler's sign that the body was not JSON.
    if (answer.empty()) {
        refuse(fd, 400, "the request body is not JSON\n");
        return;
    }
    reply(fd, 200, answer, "application/json");
}

} // namespace localserver
