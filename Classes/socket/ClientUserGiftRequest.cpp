/*
 * Writes the receiver's id and then the gift id behind the shared prefix; both are plain ints, so
 * the order alone tells them apart.
 */
#include "socket/ClientUserGiftRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"

void ClientUserGiftRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->putInt(toUid);
    buffer->putInt(giftId);
}

std::string ClientUserGiftRequest::toString() {
    return logHead("ClientUserGiftRequest") + ", toUid=: " + std::to_string(toUid) +
           ", giftId= " + std::to_string(giftId) + "]";
}
