#pragma once

#include "socket/BaseResponse.h"

// Message 990001: an error code of the game server (ServerErrorCode); the table controller reacts.
class ServerErrorResponse : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

    int getErrorCode() const { return errorCode_; }

private:
    int errorCode_ = 0;
};
