#include "socket/ConnectingThread.h"

#include "SocketClient/mina/core/IOConnector.h"
#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IRequest.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/MinaTime.h"
#include "engine/Log.h"
#include "platform/AndroidLog.h"
#include "socket/SessionOwner.h"
#include "socket/SocketResponseManager.h"
#include "socket/UserPingRequest.h"
#include "socket/UserPingResponse.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kTag = "MINA";
constexpr long long kQueueWait = 150;
constexpr long long kPausedSleep = 250;
// How often a handshake wait looks whether it should give up.
constexpr long long kWaitSlice = 10;

class ManagerLock {
public:
    explicit ManagerLock(SessionOwner* manager) : manager_(manager) { manager_->lockSession(); }
    ~ManagerLock() { manager_->unlockSession(); }
    ManagerLock(const ManagerLock&) = delete;
    ManagerLock& operator=(const ManagerLock&) = delete;

private:
    SessionOwner* manager_;
};

} // namespace

ConnectingThread::~ConnectingThread() {
    stop();
    join();
}

void ConnectingThread::init(SessionOwner* manager) {
    manager_ = manager;
    reconnect_ = false;
    changeServer_ = false;
    autoReconnect_ = false;
}

void ConnectingThread::stop() {
    stopping_ = true;
}

void ConnectingThread::run() {
    while (!stopping_) {
        runPass();
    }
}

bool ConnectingThread::connected() {
    mina::IOSession* session = manager_->getSession();
    return session != nullptr && session->isConnected();
}

void ConnectingThread::reconnectFromUser() {
    std::lock_guard<std::mutex> lock(flagsMutex_);
    reconnect_ = true;
}

void ConnectingThread::changeServerFromUser() {
    std::lock_guard<std::mutex> lock(flagsMutex_);
    changeServer_ = true;
}

void ConnectingThread::changeServerAndReconnect() {
    std::lock_guard<std::mutex> lock(flagsMutex_);
    changeServer_ = true;
    if (serverChangeStall_) {
        serverChangeStall_();
    }
    reconnect_ = true;
}

bool ConnectingThread::reconnectRequested() {
    std::lock_guard<std::mutex> lock(flagsMutex_);
    return reconnect_;
}

void ConnectingThread::lowerWishes() {
    std::lock_guard<std::mutex> lock(flagsMutex_);
    changeServer_ = false;
    reconnect_ = false;
}

bool ConnectingThread::interruptedSince(int interruptsAtStart) const {
    return stopping_ || manager_->getInterruptCount() != interruptsAtStart;
}

void ConnectingThread::runPass() {
    {
        ManagerLock lock(manager_);
        // Closes the main thread asked for; like a pause, a reset reports no failure.
        mina::IOSession* asked = nullptr;
        if (manager_->takeAskedClose(asked)) {
            closeSession(asked, true);
        }
        if (manager_->isOnPause()) {
            closeSession(manager_->getSession(), true);
        }
    }
    if (manager_->isOnPause()) {
        mina::sleepMillis(kPausedSleep);
        return;
    }
    {
        ManagerLock lock(manager_);
        closeEndedSession();
    }
    std::unique_ptr<mina::IRequest> request(manager_->getRequestQueue()->poll(kQueueWait));
    ManagerLock lock(manager_);
    // A pause or reset since the wait began: whatever was taken must not be sent.
    mina::IOSession* asked = nullptr;
    if (manager_->takeAskedClose(asked) || stopping_ || manager_->isOnPause()) {
        closeSession(asked != nullptr ? asked : manager_->getSession(), true);
        return;
    }
    bool interrupted = false;
    if (reconnectRequested()) {
        if (connected()) {
            closeSession(manager_->getSession(), false);
        }
        // Lowered before the attempt, not after it: a server asked for while the attempt runs (a
        // reset cuts a handshake short and the next join follows at once) is the next pass's wish.
        lowerWishes();
        if (!connected()) {
            const int interruptsAtStart = manager_->getInterruptCount();
            reconnectSession(manager_->getConnectRetryCount());
            interrupted = interruptedSince(interruptsAtStart);
            if (!connected()) {
                if (!interrupted) {
                    engine::Log::print("reconnect fail 1");
                    reconnectFail();
                }
                request.reset();
            }
        }
    }
    if (request == nullptr) {
        return;
    }
    if (!connected()) {
        // A session that ended while the wait ran is the same failure the check before the wait
        // reports; what the wait brought goes with the queue that failure clears. Replaced
        // silently instead, it would hide the drop and lose what the server sent last.
        if (closeEndedSession()) {
            return;
        }
        const int interruptsAtStart = manager_->getInterruptCount();
        reconnectSession(manager_->getConnectRetryCount());
        interrupted = interruptedSince(interruptsAtStart);
        if (!connected()) {
            if (!interrupted) {
                engine::Log::print("reconnect fail 2");
                reconnectFail();
            }
            return;
        }
    }
    // A session that ends from here on keeps the request, and the next pass reports the end.
    sendRequest(request.release());
}

bool ConnectingThread::closeEndedSession() {
    mina::IOSession* session = manager_->getSession();
    if (session == nullptr || session->isConnected()) {
        return false;
    }
    engine::Log::print("mina not connect!");
    const bool failed = closeSession(session, false);
    if (autoReconnect_) {
        reconnect_ = true;
    }
    return failed;
}

void ConnectingThread::connectSession(int attempts) {
    mina::IOConnector* connector = manager_->getIOConnector();
    while (attempts >= 1) {
        // Read before the address: a reset clears the address before it interrupts, so one that
        // lands between the two reads is still seen.
        const int interruptsAtStart = manager_->getInterruptCount();
        const std::string host = manager_->getHost();
        const unsigned short port = manager_->getPort();
        std::unique_ptr<mina::IOSession> session =
            connector->connect(host.c_str(), port, [this, interruptsAtStart] { return interruptedSince(interruptsAtStart); });
        if (session != nullptr && handshake(session.get(), interruptsAtStart)) {
            manager_->startResponseHandlerThread();
            manager_->setSession(session.release());
            return;
        }
        if (session != nullptr) {
            session->close();
            connector->removeSession(session.get());
        }
        if (interruptedSince(interruptsAtStart)) {
            return;
        }
        --attempts;
    }
}

bool ConnectingThread::handshake(mina::IOSession* session, int interruptsAtStart) {
    session->write(new UserPingRequest());
    const long long deadline = mina::nowMillis() + manager_->getConnectTimeout();
    std::unique_ptr<mina::IResponse> answer;
    while (answer == nullptr) {
        const long long left = deadline - mina::nowMillis();
        if (left <= 0 || interruptedSince(interruptsAtStart)) {
            return false;
        }
        answer.reset(session->read(std::min(left, kWaitSlice)));
    }
    auto* ping = dynamic_cast<UserPingResponse*>(answer.get());
    if (ping == nullptr) {
        return false;
    }
    answer.release();
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "Response Got: %s", ping->toString().c_str());
    ping->doProcess(session);
    return true;
}

void ConnectingThread::reconnectSession(int attempts) {
    if (mina::IOSession* old = manager_->takeSession()) {
        old->close();
        manager_->getIOConnector()->removeSession(old);
        manager_->stopResponseHandlerThread();
        delete old;
    }
    connectSession(attempts);
}

bool ConnectingThread::closeSession(mina::IOSession* session, bool fromPause) {
    if (session == nullptr) {
        return false;
    }
    if (manager_->getSession() == session) {
        manager_->takeSession();
    }
    if (session->getState() != mina::SessionState::CLOSED) {
        session->close();
    }
    if (!fromPause) {
        handOnLastMessages(session);
    }
    manager_->getIOConnector()->removeSession(session);
    delete session;
    manager_->stopResponseHandlerThread();
    const bool failed = manager_->getPort() != 0 && !changeServer_ && !fromPause && manager_->needKeepAlive();
    if (failed) {
        reconnectFail();
    }
    engine::Log::print("close session");
    return failed;
}

// What the server sent before the session ended is passed on like any message, ahead of the
// failure report; a pause or a reset drops it instead.
void ConnectingThread::handOnLastMessages(mina::IOSession* session) {
    for (mina::IResponse* response : session->getResponseQueue()->drain()) {
        engine::Log::print("Response Got: %s", response->toString().c_str());
        response->doProcess(session);
    }
}

void ConnectingThread::reconnectFail() {
    engine::Log::print("reconnect fail");
    manager_->clearRequest();
    SocketResponseManager::getInstance()->onConnectionFailed();
}

void ConnectingThread::sendRequest(mina::IRequest* request) {
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "Mina Delay: %lld", manager_->getNetworkDelay());
    platform::AndroidLog::print(platform::AndroidLog::Debug, kTag, "Request Sent: %s", request->toString().c_str());
    manager_->getSession()->write(request);
}
