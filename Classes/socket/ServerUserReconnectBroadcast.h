/*
 * Declares the handler that takes back a player's takeover flag when the player returns to the
 * table.
 */
#pragma once

#include "socket/BaseResponse.h"

// Message 18008: a taken-over player came back.
class ServerUserReconnectBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
};
