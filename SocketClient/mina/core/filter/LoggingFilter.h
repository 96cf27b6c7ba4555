#pragma once

#include "SocketClient/mina/core/filter/IOFilter.h"

namespace mina {

// Passes every event on and writes nothing: the connection's user logs requests and messages
// itself, with their secrets masked.
class LoggingFilter : public IOFilter {
public:
    void beforeAdd(NextFilter* next, IOSession* session) override;
    void sendMessage(NextFilter* next, IOSession* session, void* message) override;
    void receiveMessage(NextFilter* previous, IOSession* session, void* message) override;
    void idleSession(NextFilter* next, IOSession* session) override;
};

} // namespace mina
