#pragma once

#include "SocketClient/mina/core/IRequest.h"

// The keep-alive ping, message 11000: no user id, no session, body the single int8 1.
class UserSyncRequest : public mina::IRequest {
public:
    int type() override { return 11000; }
    void writeData(mina::IOBuffer* buffer) override;
    int dataLength() override { return 1; }
    std::string toString() override { return "UserSyncRequest"; }
};
