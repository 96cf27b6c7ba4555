#pragma once

#include "socket/BaseResponse.h"
#include "socket/SubmittedCards.h"

// Message 15002: a player's submit, as broadcast to the table.
class ServerUserSubmitBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
    SubmittedCards submitted_;
};
