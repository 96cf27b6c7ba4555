/*
 * Plays HTTP hosts to a client under test, with answers that the test scripts while the server
 * runs. The constructor registers a GET route and an upload POST route and then starts the server,
 * whose handlers look up scripts and record requests under one mutex. Test threads set replies,
 * read the records, and wait on the condition variable that each recorded request signals. The
 * same variable wakes stalled bodies at destruction, since the server can't finish stopping while
 * a handler is still blocked.
 */
#include "peer/PicturePeer.h"

#include <chrono>

#include <httplib.h>

namespace peer {

const char* const PicturePeer::UPLOAD_PATH = "/vespra/service/uploadIcon.php";

PicturePeer::PicturePeer()
{
    http_.server().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        recordRequest(request.path);
        Reply reply;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto found = replies_.find(request.path);
            if (found == replies_.end()) {
                response.status = 404;
                response.set_content("<html>not found</html>", "text/html");
                return;
            }
            // Copied so that the rest of the handler can run without the lock, whatever setReply
            // or reset does to the map meanwhile.
            reply = found->second;
        }
        response.status = reply.status;
        if (!reply.location.empty()) {
            response.set_header("Location", reply.location);
        }
        switch (reply.mode) {
        case Mode::Stall:
            // The provider runs after the handler has returned, once the headers are out. It
            // blocks without writing, and its false then aborts the body.
            response.set_chunked_content_provider("image/png", [this](size_t, httplib::DataSink&) {
                waitUntilStopping(-1);
                return false;
            });
            return;
        case Mode::Endless:
            response.set_chunked_content_provider("image/png", [this](size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 << 10, 'x');
                // Waiting 0 ms only polls the flag, so 65536-byte chunks follow one another until
                // the peer stops or a write to the client fails.
                return !waitUntilStopping(0) && sink.write(chunk.data(), chunk.size());
            });
            return;
        case Mode::Normal:
            response.set_content(reply.body, "image/png");
            return;
        }
    });
    // Also as the forward proxy of any host's upload address, for callers whose address is fixed.
    http_.server().Post(R"((http://[^/]+)?/vespra/service/uploadIcon\.php)", [this](const httplib::Request& request,
                                                                               httplib::Response& response,
                                                                               const httplib::ContentReader& reader) {
        // Counted on arrival, before the body is read; the parts join uploads_ only after the
        // reader is done.
        recordRequest(request.path);
        std::vector<Part> parts;
        // A POST that isn't multipart still adds an entry, an empty list, so uploads_ keeps one
        // entry per handled upload.
        if (request.is_multipart_form_data()) {
            reader(
                [&parts](const httplib::MultipartFormData& field) {
                    parts.push_back(Part{field.name, field.filename, std::string()});
                    return true;
                },
                [&parts](const char* data, size_t length) {
                    // The reader announces a part before handing over its data, possibly in
                    // several pieces, so the last part is the one being filled.
                    parts.back().content.append(data, length);
                    return true;
                });
        }
        std::lock_guard<std::mutex> lock(mutex_);
        uploads_.push_back(parts);
        response.set_content(uploadReply_, "text/html");
    });
    http_.start();
}

PicturePeer::~PicturePeer()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that a waiter can't miss the wake-up between testing the flag and
        // going to sleep. This must come before http_.stop(), which would otherwise wait for ever
        // on a stalled reply.
        stopping_ = true;
    }
    changed_.notify_all();
    http_.stop();
}

std::string PicturePeer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(http_.port()) + path;
}

void PicturePeer::setReply(const std::string& path, const Reply& reply)
{
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = reply;
}

void PicturePeer::setUploadReply(const std::string& body)
{
    std::lock_guard<std::mutex> lock(mutex_);
    uploadReply_ = body;
}

// Clears scripts and records but leaves the server running, so waitForRequests counts from zero
// again.
void PicturePeer::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    replies_.clear();
    uploadReply_.clear();
    requested_.clear();
    uploads_.clear();
}

std::vector<std::string> PicturePeer::requestedPaths() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requested_;
}

std::vector<std::vector<PicturePeer::Part>> PicturePeer::uploads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return uploads_;
}

bool PicturePeer::waitForRequests(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return requested_.size() >= count; });
}

void PicturePeer::recordRequest(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requested_.push_back(path);
    }
    // Waiters with different conditions share this variable, so all are woken and each tests its
    // own.
    changed_.notify_all();
}

// True once the peer is stopping; waits at most the given time (for ever when negative).
bool PicturePeer::waitUntilStopping(int milliseconds)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (milliseconds < 0) {
        changed_.wait(lock, [this] { return stopping_; });
    } else {
        changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping_; });
    }
    return stopping_;
}

} // namespace peer
