#pragma once

#include "socket/BaseResponse.h"

// Message 23002: a chat line from a player at the table.
class ClientChatMsgBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
    std::string chatMsg_;
};
