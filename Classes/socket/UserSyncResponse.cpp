#include "socket/UserSyncResponse.h"

#include "SocketClient/mina/core/IOBuffer.h"

void UserSyncResponse::read(int /*bodyLength*/, mina::IOBuffer* buffer) {
    type_ = buffer->get();
}

std::string UserSyncResponse::toString() {
    return "UserSyncResponse";
}

void UserSyncResponse::dealInGLThread() {}
