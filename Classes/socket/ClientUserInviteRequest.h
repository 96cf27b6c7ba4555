/*
 * Holds a desk id and the users to invite there, with a body length that grows by the list.
 */
#pragma once

#include "socket/BaseRequest.h"

#include <vector>

// Message 18011: invites friends to the current private table.
class ClientUserInviteRequest : public BaseRequest {
public:
    ClientUserInviteRequest(int desk, std::vector<int> invited) : deskId(desk), inviteIds(std::move(invited)) {}

    int type() override { return 18011; }
    void writeData(mina::IOBuffer* buffer) override;
    // Three ids give the prefix plus 8 + 12 = 20; an empty list still takes the 8.
    int dataLength() override { return prefixLength() + 8 + 4 * static_cast<int>(inviteIds.size()); }
    std::string toString() override;

private:
    int deskId;
    std::vector<int> inviteIds;
};
