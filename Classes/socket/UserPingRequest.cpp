/*
 * Appends the client clock as the eight bytes dataLength() counts after the prefix, and prints
 * kMask for the session id.
 */
#include "socket/UserPingRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "utils/CurrentTimeMillis.h"

void UserPingRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->putLong(CurrentTimeMillis::get());
}

std::string UserPingRequest::toString() {
    return "UserPingRequest [user_id=" + std::to_string(userid) + ", sessionid=" + kMask + "]";
}
