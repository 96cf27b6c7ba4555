#pragma once

#include "socket/BaseResponse.h"
#include "socket/SubmittedCards.h"

// Message 15001: the server accepted the user's own submit.
class ClientUserSubmitResponse : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    SubmittedCards submitted_;
};
