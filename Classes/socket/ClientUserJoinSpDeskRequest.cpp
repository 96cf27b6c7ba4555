/*
 * Writes the desk id and then the password behind the shared prefix; the log text shows the desk
 * but masks the password.
 */
#include "socket/ClientUserJoinSpDeskRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"

void ClientUserJoinSpDeskRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->putInt(deskId);
    buffer->putString(cipher);
}

std::string ClientUserJoinSpDeskRequest::toString() {
    return "ClientUserJoinSpDeskRequest [userid = " + std::to_string(userid) + ", sessionid = " + kMask +
           ", deskId : " + std::to_string(deskId) + ", cipher : " + kMask + "]]";
}
