/*
 * Writes the desk id and then the invited ids behind the shared prefix, leaving the list's format
 * and log text to InviteIds.
 */
#include "socket/ClientUserInviteRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "socket/InviteIds.h"

void ClientUserInviteRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->putInt(deskId);
    InviteIds::write(buffer, inviteIds);
}

std::string ClientUserInviteRequest::toString() {
    return "ClientUserInviteRequest [userid = " + std::to_string(userid) + ", sessionid = " + kMask +
           ", deskId : " + std::to_string(deskId) + ", " + InviteIds::describe(inviteIds);
}
