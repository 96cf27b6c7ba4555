/*
 * Forwards each event unchanged to the neighbour it is given: before-add, send and idle events to
 * the next position, received messages to the previous one, so its place does not alter what
 * others receive.
 */
#include "SocketClient/mina/core/filter/LoggingFilter.h"

#include "SocketClient/mina/core/filter/NextFilter.h"

namespace mina {

void LoggingFilter::beforeAdd(NextFilter* next, IOSession* session) {
    next->beforeAdd(session);
}

void LoggingFilter::sendMessage(NextFilter* next, IOSession* session, void* message) {
    next->sendMessage(session, message);
}

void LoggingFilter::receiveMessage(NextFilter* previous, IOSession* session, void* message) {
    previous->receiveMessage(session, message);
}

void LoggingFilter::idleSession(NextFilter* next, IOSession* session) {
    next->idleSession(session);
}

} // namespace mina
