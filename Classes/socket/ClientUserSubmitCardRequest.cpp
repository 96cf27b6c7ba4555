/*
 * Writes the cards of one submit to the wire and to the log, both in the same order: timeout flag,
 * card count, then type, number and position of each card.
 */
#include "socket/ClientUserSubmitCardRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"

void ClientUserSubmitCardRequest::writeData(mina::IOBuffer* buffer) {
    writePrefix(buffer);
    buffer->put(isTimeOut ? 1 : 0);
    // dataLength() has to match this layout: three cards give the prefix plus 2 + 3 * 3 = 11
    // bytes.
    buffer->put(static_cast<signed char>(pokers.size()));
    for (const Poker& poker : pokers) {
        buffer->put(static_cast<signed char>(poker.getType()));
        buffer->put(static_cast<signed char>(poker.getNum()));
        buffer->put(static_cast<signed char>(poker.getPos()));
    }
}

std::string ClientUserSubmitCardRequest::toString() {
    std::string text = logHead("ClientUserSubmitCardRequest") + "]" + " isTimeOut : " + (isTimeOut ? "1" : "0") +
                       " pokerCount : " + std::to_string(pokers.size()) + " PokerInfo : [";
    for (const Poker& poker : pokers) {
        text += "[" + std::to_string(poker.getType()) + ", " + std::to_string(poker.getNum()) + ", " +
                std::to_string(poker.getPos()) + "]";
    }
    return text + "]]";
}
