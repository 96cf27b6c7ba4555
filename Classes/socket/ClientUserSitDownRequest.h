#pragma once

#include "socket/BaseRequest.h"

// Message 18005. The user takes an empty seat: the prefix only.
class ClientUserSitDownRequest : public BaseRequest {
public:
    int type() override { return 18005; }
    void writeData(mina::IOBuffer* buffer) override { writePrefix(buffer); }
    int dataLength() override { return prefixLength(); }
    std::string toString() override;
};
