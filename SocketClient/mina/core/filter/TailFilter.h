#pragma once

#include "SocketClient/mina/core/filter/IOFilter.h"

namespace mina {

// Last position: sends encoded buffers on the session's socket and throws MinaException when the
// send fails; before-add and idle events end here.
class TailFilter : public IOFilter {
public:
    void beforeAdd(NextFilter* next, IOSession* session) override;
    void sendMessage(NextFilter* next, IOSession* session, void* message) override;
    void receiveMessage(NextFilter* previous, IOSession* session, void* message) override;
    void idleSession(NextFilter* next, IOSession* session) override;
};

} // namespace mina
