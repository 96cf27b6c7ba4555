#pragma once

#include "socket/BaseResponse.h"

// Message 18002: a player, or the user, left the table.
class ServerUserQuitDeskBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
    int reason_ = 0;
};
