/*
 * Reads the one type byte and keeps it for getType(); handling it on the main thread changes
 * nothing.
 */
#include "socket/UserSyncResponse.h"

#include "socket/BodyReader.h"

void UserSyncResponse::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    type_ = body.int8();
    finishRead(body);
}

std::string UserSyncResponse::toString() {
    return "UserSyncResponse";
}

void UserSyncResponse::dealInGLThread() {}
