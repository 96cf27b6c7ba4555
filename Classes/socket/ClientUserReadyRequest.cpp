/*
 * Sends the shared prefix plus one byte, 1 for auto-ready or 0 for the button, and logs the same
 * flag.
 */
#include "socket/ClientUserReadyRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"

void ClientUserReadyRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->put(isAutoReady ? 1 : 0);
}

std::string ClientUserReadyRequest::toString() {
    return logHead("ClientUserReadyRequest") + ", isAutoReady = " + (isAutoReady ? "1" : "0") + "]";
}
