#pragma once

#include "socket/BaseRequest.h"

// Message 12000. Asks to be seated at a public table (game mode 1): the prefix only.
class ClientUserJoinDeskRequest : public BaseRequest {
public:
    int type() override { return 12000; }
    void writeData(mina::IOBuffer* buffer) override { writePrefix(buffer); }
    int dataLength() override { return prefixLength(); }
    std::string toString() override;
};
