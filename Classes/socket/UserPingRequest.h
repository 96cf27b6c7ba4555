#pragma once

#include "socket/BaseRequest.h"

// Message 10000, the connect handshake: the prefix and the client clock read when the body is
// written, so a ping that waited in a queue carries the later time.
class UserPingRequest : public BaseRequest {
public:
    int type() override { return 10000; }
    void writeData(mina::IOBuffer* buffer) override;
    int dataLength() override { return prefixLength() + 8; }
    std::string toString() override;
};
