#pragma once

#include "socket/BaseResponse.h"

// Message 25001: a player at the table asks the user for friendship.
class ServerUserAddFriendResponse : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int sendSeat_ = 0;
    int sendUid_ = 0;
};
