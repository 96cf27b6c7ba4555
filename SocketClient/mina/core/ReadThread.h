#pragma once

#include "SocketClient/mina/core/Thread.h"

namespace mina {

class IOSession;

// Receives the session's bytes and delivers every whole frame of a pass through the chain; holds
// received bytes back (and stops receiving) while the received-message queue is full; raises idle
// events while the line is quiet.
class ReadThread : public Thread {
public:
    void init(IOSession* session) { session_ = session; }
    void run() override;

private:
    IOSession* session_ = nullptr;
};

} // namespace mina
