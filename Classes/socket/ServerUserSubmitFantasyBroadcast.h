#pragma once

#include "socket/BaseResponse.h"

// Message 21002: a Fantasyland player finished arranging; the cards stay hidden.
class ServerUserSubmitFantasyBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
};
