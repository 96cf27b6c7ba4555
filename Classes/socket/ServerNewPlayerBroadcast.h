#pragma once

#include "socket/BaseResponse.h"

#include <cstdint>

// Message 13002: a player took a seat at this desk.
class ServerNewPlayerBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int deskId_ = 0;
    int seat_ = 0;
    int playerId_ = 0;
    int64_t coin_ = 0;
    int state_ = 0;
};
