#pragma once

#include "SocketClient/mina/core/filter/IOFilter.h"

namespace mina {

class ProtocolDecoder;
class ProtocolEncoder;

// Turns requests into framed buffers on the way out and one frame of received bytes into a message
// on the way in. The coders stay with the chain's builder.
class ProtocolCodecFilter : public IOFilter {
public:
    ProtocolCodecFilter(ProtocolDecoder* decoder, ProtocolEncoder* encoder);

    void beforeAdd(NextFilter* next, IOSession* session) override;
    void sendMessage(NextFilter* next, IOSession* session, void* message) override;
    void receiveMessage(NextFilter* previous, IOSession* session, void* message) override;
    void idleSession(NextFilter* next, IOSession* session) override;

private:
    ProtocolEncoder* encoder_;
    ProtocolDecoder* decoder_;
};

} // namespace mina
