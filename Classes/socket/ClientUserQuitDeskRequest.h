#pragma once

#include "socket/BaseRequest.h"

// Message 18000. The user leaves the table: the prefix only.
class ClientUserQuitDeskRequest : public BaseRequest {
public:
    int type() override { return 18000; }
    void writeData(mina::IOBuffer* buffer) override { writePrefix(buffer); }
    int dataLength() override { return prefixLength(); }
    std::string toString() override;
};
