#pragma once

#include "socket/BaseResponse.h"

// Message 18007: the server took over a player (for the user: the table is left).
class ServerUserHangonBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
};
