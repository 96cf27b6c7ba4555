#pragma once

#include "socket/BaseResponse.h"

// Any message id outside the catalogue: nothing is read (the decoder skips the body) and nothing is
// applied; the id is kept for the log.
class DefaultResponse : public BaseResponse {
public:
    explicit DefaultResponse(int type) : type_(type) {}

    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int type_;
};
