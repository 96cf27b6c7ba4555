#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace localtest {

// A player speaking to the local web service in the client's own wire form: URL-encoded JSON posts
// of a login or of a batch of one command, the replies' strings decoded.
class BatchClient {
public:
    using Json = nlohmann::ordered_json;
    struct Player {
        int uid = 0;
        std::string session;
    };
    // One command's reply, with the change flags of its batch.
    struct Reply {
        Json result;
        int flags = -1;
        int code() const { return result.is_object() ? result.value("errorcode", 0) : 0; }
    };

    explicit BatchClient(int port) : port_(port) {}

    Json post(const Json& request) const;
    // A guest of this device.
    Player login(const std::string& device) const;
    // "Class/method" with its arguments.
    Reply call(const Player& player, const std::string& name, const Json& args = Json::object()) const;

private:
    int port_;
};

} // namespace localtest
