#pragma once

#include "SocketClient/mina/core/Thread.h"

#include <atomic>

class RequestResponseManager;

namespace mina {
class IOSession;
class IRequest;
} // namespace mina

// Connects, shakes hands, reconnects and hands the queued requests to the session, one per pass.
class ConnectingThread : public mina::Thread {
public:
    ~ConnectingThread() override;

    void init(RequestResponseManager* manager);
    void run() override;

    void sendRequest(mina::IRequest* request);
    void closeSession(mina::IOSession* session, bool fromPause);
    void reconnectFail();
    void connectSession(int attempts);
    void reconnectSession(int attempts);
    void reconnectFromUser() { reconnect_ = true; }
    void changeServerFromUser() { changeServer_ = true; }
    void setAutoReconnect(bool on) { autoReconnect_ = on; }

    // Ends the thread after its current pass (process exit).
    void stop();

private:
    void runPass();
    void handOnLastMessages(mina::IOSession* session);
    bool connected();
    bool handshake(mina::IOSession* session, int interruptsAtStart);
    bool interruptedSince(int interruptsAtStart) const;

    RequestResponseManager* manager_ = nullptr;
    std::atomic<bool> reconnect_{false};
    std::atomic<bool> changeServer_{false};
    std::atomic<bool> autoReconnect_{false};
    std::atomic<bool> stopping_{false};
};
