#pragma once

#include "socket/BaseRequest.h"

// Message 18003. The user stands up from the table: the prefix only.
class ClientUserStandByRequest : public BaseRequest {
public:
    int type() override { return 18003; }
    void writeData(mina::IOBuffer* buffer) override { writePrefix(buffer); }
    int dataLength() override { return prefixLength(); }
    std::string toString() override;
};
