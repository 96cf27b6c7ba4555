/*
 * Decodes two 64-bit times and the table flag in wire order, then hands only the flag to
 * MainGameManager.
 */
#include "socket/UserPingResponse.h"

#include "manager/MainGameManager.h"
#include "socket/BodyReader.h"

void UserPingResponse::read(int bodyLength, mina::IOBuffer* buffer) {
    BodyReader body(buffer, bodyLength);
    requestTime_ = body.int64();
    responseTime_ = body.int64();
    isInDesk_ = body.int8();
    finishRead(body);
}

std::string UserPingResponse::toString() {
    return "UserPingResponse : [request_time=" + std::to_string(requestTime_) +
           ", response_time=" + std::to_string(responseTime_) + " , isInDesk = " + std::to_string(isInDesk_) + "]";
}

void UserPingResponse::dealInGLThread() {
    // Only a raw value of 1 counts as seated; 0 or 2 is passed as false.
    MainGameManager::getInstance()->pingResponsed(isInDesk());
}
