#include "SocketClient/mina/core/filter/HeadFilter.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/filter/NextFilter.h"

namespace mina {

void HeadFilter::beforeAdd(NextFilter* next, IOSession* session) {
    next->beforeAdd(session);
}

void HeadFilter::sendMessage(NextFilter* next, IOSession* session, void* message) {
    next->sendMessage(session, message);
}

void HeadFilter::receiveMessage(NextFilter* /*previous*/, IOSession* session, void* message) {
    session->getResponseQueue()->add(static_cast<IResponse*>(message));
}

void HeadFilter::idleSession(NextFilter* next, IOSession* session) {
    next->idleSession(session);
}

} // namespace mina
