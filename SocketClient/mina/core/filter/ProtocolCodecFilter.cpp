/*
 * Converts messages between their two forms: a request becomes an IOBuffer before going to the
 * next position, and a received IOBuffer becomes an IResponse before going to the previous one.
 * Messages travel as void pointers, so the filter's place in the chain must match these casts.
 */
#include "SocketClient/mina/core/filter/ProtocolCodecFilter.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "SocketClient/mina/core/IRequest.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/filter/NextFilter.h"
#include "SocketClient/mina/core/filter/ProtocolDecoder.h"
#include "SocketClient/mina/core/filter/ProtocolEncoder.h"

#include <algorithm>

namespace mina {

ProtocolCodecFilter::ProtocolCodecFilter(ProtocolDecoder* decoder, ProtocolEncoder* encoder)
    : encoder_(encoder), decoder_(decoder) {}

void ProtocolCodecFilter::beforeAdd(NextFilter* next, IOSession* session) {
    next->beforeAdd(session);
}

void ProtocolCodecFilter::sendMessage(NextFilter* next, IOSession* session, void* message) {
    next->sendMessage(session, encoder_->doEncode(session, static_cast<IRequest*>(message)));
}

void ProtocolCodecFilter::receiveMessage(NextFilter* previous, IOSession* session, void* message) {
    auto* buffer = static_cast<IOBuffer*>(message);
    const int start = buffer->getReadOffset();
    IResponse* response = decoder_->doDecode(session, buffer);
    if (response != nullptr) {
        // The frame's size is how far the decoder moved the read offset: from 10 to 58 gives 48. A
        // backward move counts as 0 instead of wrapping to a huge size_t.
        response->setFrameBytes(static_cast<std::size_t>(std::max(buffer->getReadOffset() - start, 0)));
        previous->receiveMessage(session, response);
    }
}

void ProtocolCodecFilter::idleSession(NextFilter* next, IOSession* session) {
    next->idleSession(session);
}

} // namespace mina
