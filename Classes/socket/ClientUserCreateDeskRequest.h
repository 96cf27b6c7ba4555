#pragma once

#include "socket/BaseRequest.h"

#include <vector>

// Message 18009: creates a private table (game mode 2) with its stake, password and invitations.
class ClientUserCreateDeskRequest : public BaseRequest {
public:
    ClientUserCreateDeskRequest(int deskStake, std::string password, std::vector<int> invited)
        : stake(deskStake), cipher(std::move(password)), inviteIds(std::move(invited)) {}

    int type() override { return 18009; }
    void writeData(mina::IOBuffer* buffer) override;
    int dataLength() override;
    std::string toString() override;

private:
    int stake;
    std::string cipher;
    std::vector<int> inviteIds;
};
