#pragma once

#include "SocketClient/mina/core/Thread.h"

#include <atomic>
#include <functional>
#include <mutex>

class SessionOwner;

namespace mina {
class IOSession;
class IRequest;
} // namespace mina

// Connects, shakes hands, reconnects and hands the queued requests to the session, one per pass.
class ConnectingThread : public mina::Thread {
public:
    ~ConnectingThread() override;

    void init(SessionOwner* manager);
    void run() override;

    void sendRequest(mina::IRequest* request);
    // True when the close is reported as a failure (a drop while the keep-alive is on).
    bool closeSession(mina::IOSession* session, bool fromPause);
    void reconnectFail();
    void connectSession(int attempts);
    void reconnectSession(int attempts);
    void reconnectFromUser();
    void changeServerFromUser();
    // Both flags at once, before the thread can look at either: a pass that saw the reconnect alone
    // would close the old session as a failure and leave the change-server flag raised behind it.
    void changeServerAndReconnect();
    // Test seam: runs between the two raises of changeServerAndReconnect.
    void setServerChangeStall(std::function<void()> stall) { serverChangeStall_ = std::move(stall); }
    void setAutoReconnect(bool on) { autoReconnect_ = on; }

    // Ends the thread after its current pass (process exit).
    void stop();

private:
    void runPass();
    // Closes the session the peer or a fault has ended; true when that was reported as a failure.
    bool closeEndedSession();
    void handOnLastMessages(mina::IOSession* session);
    bool connected();
    bool handshake(mina::IOSession* session, int interruptsAtStart);
    bool interruptedSince(int interruptsAtStart) const;
    bool reconnectRequested();
    void lowerWishes();

    SessionOwner* manager_ = nullptr;
    std::atomic<bool> reconnect_{false};
    std::atomic<bool> changeServer_{false};
    std::atomic<bool> autoReconnect_{false};
    std::atomic<bool> stopping_{false};
    std::mutex flagsMutex_; // the main thread's flags go up, and are looked at, under it
    std::function<void()> serverChangeStall_;
};
