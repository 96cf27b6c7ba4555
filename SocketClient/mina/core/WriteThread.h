#pragma once

#include "SocketClient/mina/core/Thread.h"

namespace mina {

class IOSession;

// Sends the session's outgoing requests through the chain, one per tick; raises idle events.
class WriteThread : public Thread {
public:
    void init(IOSession* session) { session_ = session; }
    void run() override;

private:
    IOSession* session_ = nullptr;
};

} // namespace mina
