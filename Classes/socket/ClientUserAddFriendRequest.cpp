/*
 * Writes the shared prefix and then the target's user id, the 4 bytes that dataLength adds to the
 * prefix.
 */
#include "socket/ClientUserAddFriendRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"

void ClientUserAddFriendRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->putInt(toUid);
}

std::string ClientUserAddFriendRequest::toString() {
    return logHead("ClientUserAddFriendRequest") + ", toUid=: " + std::to_string(toUid) + "]";
}
