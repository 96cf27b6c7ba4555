#pragma once

#include "SocketClient/mina/core/Thread.h"

#include <atomic>

class SessionOwner;

// Takes decoded messages off the manager's session and passes each one on towards the main thread.
class ResponseHandlerThread : public mina::Thread {
public:
    ~ResponseHandlerThread() override;

    void init(SessionOwner* manager);
    void run() override;
    // On: the thread runs its passes; off: it ends after the current one.
    void toggle(bool running) { running_ = running; }

private:
    SessionOwner* manager_ = nullptr;
    std::atomic<bool> running_{false};
};
