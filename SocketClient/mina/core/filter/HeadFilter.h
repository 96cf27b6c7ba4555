#pragma once

#include "SocketClient/mina/core/filter/IOFilter.h"

namespace mina {

// First position: received messages end here, in the session's received-message queue.
class HeadFilter : public IOFilter {
public:
    void beforeAdd(NextFilter* next, IOSession* session) override;
    void sendMessage(NextFilter* next, IOSession* session, void* message) override;
    void receiveMessage(NextFilter* previous, IOSession* session, void* message) override;
    void idleSession(NextFilter* next, IOSession* session) override;
};

} // namespace mina
