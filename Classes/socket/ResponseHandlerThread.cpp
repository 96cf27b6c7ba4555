#include "socket/ResponseHandlerThread.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/MinaTime.h"
#include "engine/Log.h"
#include "socket/SessionOwner.h"
#include "socket/SocketResponseManager.h"

namespace {

constexpr long long kReadLimit = 10;
constexpr long long kQuietSleep = 10;
constexpr long long kNoSessionSleep = 100;
constexpr long long kMainThreadBehindSleep = 2;

} // namespace

ResponseHandlerThread::~ResponseHandlerThread() {
    toggle(false);
    join();
}

void ResponseHandlerThread::init(SessionOwner* manager) {
    manager_ = manager;
    running_ = false;
}

void ResponseHandlerThread::run() {
    while (running_) {
        // Messages stay in the session's queue, and then in the socket, until the main thread has
        // caught up: a long burst slows the server down instead of ending the session.
        if (!SocketResponseManager::getInstance()->hasRoom()) {
            mina::sleepMillis(kMainThreadBehindSleep);
            continue;
        }
        manager_->lockSession();
        mina::IOSession* session = manager_->getSession();
        if (session == nullptr) {
            manager_->unlockSession();
            mina::sleepMillis(kNoSessionSleep);
            continue;
        }
        mina::IResponse* response = session->read(kReadLimit);
        if (response != nullptr) {
            engine::Log::print("Response Got: %s", response->toString().c_str());
            // Passed on before the lock is released: the session it names cannot be deleted meanwhile.
            response->doProcess(session);
        }
        manager_->unlockSession();
        if (response == nullptr) {
            mina::sleepMillis(kQuietSleep);
        }
    }
}
