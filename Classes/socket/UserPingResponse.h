#pragma once

#include "socket/BaseResponse.h"

#include <cstdint>

// Message 10001, the answer to the connect handshake: whether the user still sits at a table.
class UserPingResponse : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

    bool isInDesk() const { return isInDesk_ == 1; }

private:
    int64_t requestTime_ = 0;
    int64_t responseTime_ = 0;
    int isInDesk_ = 0;
};
