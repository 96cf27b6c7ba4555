#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/ClosedPort.h"
#include "peer/LoopbackHttpServer.h"

namespace peer {

// A stand-in of the web service on 127.0.0.1: decodes what the client posts, records it, and
// answers from a scripted table per class and method. Misbehaviours on demand.
class WebServicePeer {
public:
    using Json = nlohmann::ordered_json;
    using Handler = std::function<Json(const Json& args)>;

    enum class Mode {
        Normal,
        Stall,    // hold the reply until release() (or stop)
        Drop,     // send headers, then close the connection
        Html500,  // status 500 with an HTML page
        NotJson,  // status 200 with a body that is not JSON
        Trickle,  // a valid reply, one byte every trickle interval
    };

    struct Received {
        std::string path;
        std::string contentType;
        std::string rawBody;
        std::string decodedBody;
        Json json; // null when the decoded body is not JSON
    };

    // The envelope of a batch reply; an empty optional leaves the member out.
    struct Envelope {
        std::optional<int> outerErrorCode = 0;
        std::optional<int> errorCode = 0;
        std::optional<std::string> errorMessage;
        std::optional<int> noticeEvent = 0;
        // A batch holding one of these methods carries its flags in place of noticeEvent.
        std::map<std::string, int> methodNoticeEvents;
        std::optional<int> time;
        std::set<std::string> omitMethods; // their cids get no result member
    };

    WebServicePeer();
    ~WebServicePeer();
    WebServicePeer(const WebServicePeer&) = delete;
    WebServicePeer& operator=(const WebServicePeer&) = delete;

    static const char* const PATH;

    int port() const { return http_.port(); }
    std::string url() const;

    void setHandler(const std::string& className, const std::string& method, Handler handler);
    void setResult(const std::string& className, const std::string& method, const Json& result);
    void setEnvelope(const Envelope& envelope);
    // The "result" object of a login reply (its fields sit directly in it).
    void setLoginResult(const Json& result);
    void setMode(Mode mode);
    void setDelayMs(int delayMs);
    void setTrickleIntervalMs(int intervalMs);
    // Strings in replies go out URL-encoded, as the real service sends them.
    void setEncodeStrings(bool encode);
    void release();

    std::vector<Received> received() const;
    // Blocks until at least count requests arrived; false on time-out.
    bool waitForRequests(std::size_t count, int timeoutMs) const;
    void clearReceived();

    // Resets the script to a plain empty success.
    void resetScript();

    static std::string urlDecode(const std::string& text);
    static std::string urlEncode(const std::string& text);

private:
    std::string answer(const Json& request) const;
    Json batchReply(const Json& args) const;
    void encodeStrings(Json& node) const;
    void waitForRelease();

    LoopbackHttpServer http_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Handler> handlers_;
    Envelope envelope_;
    Json loginResult_;
    Mode mode_ = Mode::Normal;
    int delayMs_ = 0;
    int trickleIntervalMs_ = 500;
    bool encode_ = true;
    bool released_ = false;
    bool stopping_ = false;
    std::vector<Received> received_;
};

} // namespace peer
