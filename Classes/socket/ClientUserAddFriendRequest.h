#pragma once

#include "socket/BaseRequest.h"

// Message 25000: a friend request to a seated player.
class ClientUserAddFriendRequest : public BaseRequest {
public:
    explicit ClientUserAddFriendRequest(int uid) : toUid(uid) {}

    int type() override { return 25000; }
    void writeData(mina::IOBuffer* buffer) override;
    int dataLength() override { return prefixLength() + 4; }
    std::string toString() override;

private:
    int toUid;
};
