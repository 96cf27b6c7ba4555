#include "SocketClient/mina/core/filter/TailFilter.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/MinaException.h"
#include "SocketClient/mina/core/filter/NextFilter.h"

#include <sys/socket.h>

#include <cerrno>
#include <memory>

namespace mina {

void TailFilter::beforeAdd(NextFilter* /*next*/, IOSession* /*session*/) {}

void TailFilter::sendMessage(NextFilter* /*next*/, IOSession* session, void* message) {
    std::unique_ptr<IOBuffer> buffer(static_cast<IOBuffer*>(message));
    // MSG_NOSIGNAL: a peer that has gone yields EPIPE instead of a signal that ends the process.
    if (session->getSocket()->Send(buffer->getCharBuffer(), buffer->getSize(), MSG_NOSIGNAL) == -1) {
        throw MinaException(errno, "Send Message Failed!");
    }
}

void TailFilter::receiveMessage(NextFilter* previous, IOSession* session, void* message) {
    previous->receiveMessage(session, message);
}

void TailFilter::idleSession(NextFilter* /*next*/, IOSession* /*session*/) {}

} // namespace mina
