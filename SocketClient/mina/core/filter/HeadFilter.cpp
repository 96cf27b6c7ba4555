/*
 * Forwards outgoing and idle events unchanged, but ends the receive path by queuing the response
 * on the session. If the queue refuses it, the response is freed and the session starts closing.
 */
#include "SocketClient/mina/core/filter/HeadFilter.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/filter/NextFilter.h"
#include "engine/Log.h"

namespace mina {

void HeadFilter::beforeAdd(NextFilter* next, IOSession* session) {
    next->beforeAdd(session);
}

void HeadFilter::sendMessage(NextFilter* next, IOSession* session, void* message) {
    next->sendMessage(session, message);
}

void HeadFilter::receiveMessage(NextFilter* /*previous*/, IOSession* session, void* message) {
    // The cast is unchecked: the message must have entered the chain as an IResponse pointer.
    auto* response = static_cast<IResponse*>(message);
    // Ownership passes to the queue only on success, so both refusal paths below delete the
    // response.
    if (!session->offerResponse(response)) {
        // A session already closing (the main thread's queue filled first) was reported once.
        if (!session->isConnected()) {
            delete response;
            return;
        }
        engine::Log::print("mina session %ld: received messages wait unread past %zu or %zu bytes, closing",
                           session->getId(), IOSession::kMaxQueuedResponses, IOSession::kMaxQueuedResponseBytes);
        delete response;
        session->setState(SessionState::CLOSING);
    }
}

void HeadFilter::idleSession(NextFilter* next, IOSession* session) {
    next->idleSession(session);
}

} // namespace mina
