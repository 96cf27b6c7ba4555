#pragma once

#include "SocketClient/mina/core/IRequest.h"

#include <string>

namespace mina {
class IOBuffer;
}

// Base of every client request but the keep-alive ping: the body starts with the user id and the
// session id of the moment the request is made.
class BaseRequest : public mina::IRequest {
public:
    BaseRequest();
    ~BaseRequest() override = default;

    int getUserId() const { return userid; }
    const std::string& getSessionId() const { return sessionid; }

    // The session id and the room password never reach a log.
    static constexpr const char* kMask = "***";

protected:
    void writePrefix(mina::IOBuffer* buffer) const;
    int prefixLength() const;
    // "<name> [userid=<id>, sessionid=***" as most log texts begin.
    std::string logHead(const char* name) const;

    int userid;
    std::string sessionid;
};
