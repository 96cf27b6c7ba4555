#pragma once

#include "socket/BaseResponse.h"

#include <cstdint>

// Message 24002: a player sent a gift to another; carries the sender's new chip total.
class ServerUserGiftBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int sendSeat_ = 0;
    int sendUid_ = 0;
    int64_t sendCoin_ = 0;
    int toSeat_ = 0;
    int toUid_ = 0;
    int giftId_ = 0;
};
