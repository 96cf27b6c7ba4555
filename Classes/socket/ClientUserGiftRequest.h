#pragma once

#include "socket/BaseRequest.h"

// Message 24000: a gift to a seated player.
class ClientUserGiftRequest : public BaseRequest {
public:
    ClientUserGiftRequest(int toUid, int giftId) : toUid(toUid), giftId(giftId) {}

    int type() override { return 24000; }
    void writeData(mina::IOBuffer* buffer) override;
    int dataLength() override { return prefixLength() + 8; }
    std::string toString() override;

private:
    int toUid;
    int giftId;
};
