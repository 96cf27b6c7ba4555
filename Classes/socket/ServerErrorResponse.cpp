/*
 * Reads a single error code and hands it unchanged to MainGameManager, with no check here that the
 * player is still at a table.
 */
#include "socket/ServerErrorResponse.h"

#include "manager/MainGameManager.h"
#include "socket/BodyReader.h"

void ServerErrorResponse::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    errorCode_ = body.int32();
    finishRead(body);
}

std::string ServerErrorResponse::toString() {
    return "ServerErrorResponse : [ _errorCode = " + std::to_string(errorCode_) + "]";
}

void ServerErrorResponse::dealInGLThread() {
    MainGameManager::getInstance()->serverErrorResponed(errorCode_);
}
