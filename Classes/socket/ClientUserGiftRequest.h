/*
 * Holds the receiver and the gift of one request, whose body has a fixed size apart from the
 * prefix.
 */
#pragma once

#include "socket/BaseRequest.h"

// Message 24000: a gift to a seated player.
class ClientUserGiftRequest : public BaseRequest {
public:
    ClientUserGiftRequest(int uid, int gift) : toUid(uid), giftId(gift) {}

    int type() override { return 24000; }
    void writeData(mina::IOBuffer* buffer) override;
    // Two ints of 4 bytes each.
    int dataLength() override { return prefixLength() + 8; }
    std::string toString() override;

private:
    int toUid;
    int giftId;
};
