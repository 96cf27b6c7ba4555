/*
 * Writes the one-byte body, matching the length that dataLength() announces.
 */
#include "socket/UserSyncRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"

void UserSyncRequest::writeData(mina::IOBuffer* buffer) {
    buffer->put(1);
}
