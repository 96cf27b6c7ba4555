#pragma once

namespace mina {

class IOSession;

// One position of the chain, as seen by the filter next to it.
class NextFilter {
public:
    virtual void beforeAdd(IOSession* session) = 0;
    virtual void sendMessage(IOSession* session, void* message) = 0;
    virtual void receiveMessage(IOSession* session, void* message) = 0;
    virtual void idleSession(IOSession* session) = 0;

protected:
    ~NextFilter() = default;
};

} // namespace mina
