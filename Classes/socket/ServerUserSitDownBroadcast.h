#pragma once

#include "socket/BaseResponse.h"
#include "socket/SeatEventBody.h"

// Message 18006: a player took a seat at this desk.
class ServerUserSitDownBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    SeatEventBody event_;
};
