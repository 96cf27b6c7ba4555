#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>
#include "peer/LoopbackHttpServer.h"

namespace peer {

// A stand-in of the picture hosts and the avatar upload service on 127.0.0.1: answers GETs from a
// script per path (pictures, error pages, redirects, stalls, endless bodies) and records the parts
// of every multipart upload in the order they arrived.
class PicturePeer {
public:
    enum class Mode {
        Normal,
        Stall,   // headers, then not a byte more until the peer stops
        Endless, // a body that never ends
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string location; // sent as the Location header when not empty
        Mode mode = Mode::Normal;
    };

    struct Part {
        std::string name;
        std::string filename;
        std::string content;
    };

    static const char* const UPLOAD_PATH;

    PicturePeer();
    ~PicturePeer();
    PicturePeer(const PicturePeer&) = delete;
    PicturePeer& operator=(const PicturePeer&) = delete;

    int port() const { return http_.port(); }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;

    void setReply(const std::string& path, const Reply& reply);
    void setUploadReply(const std::string& body);
    void reset();

    std::vector<std::string> requestedPaths() const;
    std::vector<std::vector<Part>> uploads() const;
    // Blocks until at least count requests arrived; false on time-out.
    bool waitForRequests(std::size_t count, int timeoutMs) const;

private:
    void recordRequest(const std::string& path);
    bool waitUntilStopping(int milliseconds);

    LoopbackHttpServer http_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Reply> replies_;
    std::string uploadReply_;
    std::vector<std::string> requested_;
    std::vector<std::vector<Part>> uploads_;
    bool stopping_ = false;
};

} // namespace peer
