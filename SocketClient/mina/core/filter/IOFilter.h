#pragma once

namespace mina {

class IOSession;
class NextFilter;

// A filter of the chain. Each event gets the neighbouring position in its direction of travel
// (next for before-add, send and idle; previous for receive) and passes the event on, or ends it.
// On the send path the message is an IRequest* up to the codec and an IOBuffer* after it; on the
// receive path the reader's IOBuffer* up to the codec and an IResponse* after it.
class IOFilter {
public:
    virtual void beforeAdd(NextFilter* next, IOSession* session) = 0;
    virtual void sendMessage(NextFilter* next, IOSession* session, void* message) = 0;
    virtual void receiveMessage(NextFilter* previous, IOSession* session, void* message) = 0;
    virtual void idleSession(NextFilter* next, IOSession* session) = 0;
    virtual ~IOFilter() = default;
};

} // namespace mina
