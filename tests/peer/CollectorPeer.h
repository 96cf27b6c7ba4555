#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "peer/LoopbackHttpServer.h"

namespace peer {

// A stand-in of the statistics collector on 127.0.0.1: records every envelope posted to it, checks
// its signature with its own reading of the signing rules, and answers as told.
class CollectorPeer {
public:
    using Json = nlohmann::ordered_json;

    enum class Mode {
        Accept,          // {"response":"ok"}
        Refuse,          // {"response":"error","error_msg":...}
        NoResponse,      // a JSON object without "response"
        NotJson,         // a plain-text body
        Accepting500,    // status 500 with an accepting body
        Stall,           // no reply until release() (or stop)
        Drop,            // headers, then the connection closes
        Trickle,         // an accepting body, one byte per trickle interval
        Endless,         // a body that never ends
    };

    struct Received {
        std::string path;
        std::string contentType;
        std::string body;
        Json json;               // null when the body is not JSON
        bool signatureValid = false;
        bool membersInOrder = false;
    };

    static const char* const PATH;

    explicit CollectorPeer(std::string signingKey);
    ~CollectorPeer();
    CollectorPeer(const CollectorPeer&) = delete;
    CollectorPeer& operator=(const CollectorPeer&) = delete;

    int port() const { return http_.port(); }
    std::string url() const;

    void setMode(Mode mode);
    void setTrickleIntervalMs(int intervalMs);
    void release();

    std::vector<Received> received() const;
    std::size_t receivedCount() const;
    // Blocks until at least count posts arrived; false on time-out.
    bool waitForPosts(std::size_t count, int timeoutMs) const;
    void clearReceived();

    // The collector's own signing string and signature of an envelope without its "sign".
    static std::string signingString(const Json& node);
    static std::string signatureOf(const Json& envelope, const std::string& signingKey);

private:
    Received check(const std::string& path, const std::string& contentType, const std::string& body) const;
    bool waitWhileStalled();

    std::string signingKey_;
    LoopbackHttpServer http_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Mode mode_ = Mode::Accept;
    int trickleIntervalMs_ = 200;
    bool released_ = false;
    bool stopping_ = false;
    std::vector<Received> received_;
};

} // namespace peer
