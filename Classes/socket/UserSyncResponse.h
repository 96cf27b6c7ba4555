#pragma once

#include "socket/BaseResponse.h"

// Message 11001; of type 2 it is the answer to the keep-alive ping.
class UserSyncResponse : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

    int getType() const { return type_; }

private:
    int type_ = 0;
};
