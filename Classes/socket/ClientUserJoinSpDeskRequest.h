/*
 * Holds the desk id and password of one join request and reports the body length they need.
 */
#pragma once

#include "socket/BaseRequest.h"

// Message 18013: joins a private table (game mode 3) with its password.
class ClientUserJoinSpDeskRequest : public BaseRequest {
public:
    ClientUserJoinSpDeskRequest(int desk, std::string password) : deskId(desk), cipher(std::move(password)) {}

    int type() override { return 18013; }
    void writeData(mina::IOBuffer* buffer) override;
    // A 6-byte password gives the prefix plus 4 + 6 = 10.
    int dataLength() override { return prefixLength() + 4 + static_cast<int>(cipher.size()); }
    std::string toString() override;

private:
    int deskId;
    std::string cipher;
};
