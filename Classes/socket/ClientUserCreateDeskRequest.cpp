/*
 * Writes the stake, password and invited ids behind the shared prefix. The log text masks both the
 * session id and the password.
 */
#include "socket/ClientUserCreateDeskRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "socket/InviteIds.h"

void ClientUserCreateDeskRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->putInt(stake);
    buffer->putString(cipher);
    InviteIds::write(buffer, inviteIds);
}

int ClientUserCreateDeskRequest::dataLength() {
    // With a 6-byte password and three ids this is the prefix plus 4 + 6 + 4 + 12 = 26.
    return prefixLength() + 4 + static_cast<int>(cipher.size()) + 4 + 4 * static_cast<int>(inviteIds.size());
}

std::string ClientUserCreateDeskRequest::toString() {
    return "ClientUserCreateDeskRequest [userid = " + std::to_string(userid) + ", sessionid = " + kMask +
           ", stake : " + std::to_string(stake) + ", cipher : " + kMask + ", " + InviteIds::describe(inviteIds);
}
