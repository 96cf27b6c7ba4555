/*
 * Writes the shared prefix followed by the chat text, and builds the matching log line.
 */
#include "socket/ClientUserChatMsgRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"

void ClientUserChatMsgRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->putString(chatMsg);
}

std::string ClientUserChatMsgRequest::toString() {
    return logHead("ClientUserChatMsgRequest") + ", chatMsg=: " + chatMsg + "]";
}
