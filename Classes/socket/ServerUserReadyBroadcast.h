#pragma once

#include "socket/BaseResponse.h"

// Message 19002: a player is ready for the next hand.
class ServerUserReadyBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
};
