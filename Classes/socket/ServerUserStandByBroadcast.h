#pragma once

#include "socket/BaseResponse.h"

// Message 18004: a player, or the user, stood up from the table.
class ServerUserStandByBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int uid_ = 0;
    int reason_ = 0;
};
