/*
 * Creates sessions, starts them and records the started ones by id until they are removed or
 * disposed of. The map holds plain pointers while the caller of connect owns the session, so an
 * entry must be gone before its session is destroyed. One mutex guards the map and another the
 * periods.
 */
#include "SocketClient/mina/core/IOConnector.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"

namespace mina {

IOConnector::IOConnector() : filterChain_(std::make_unique<IOFilterChain>()) {}

IOConnector::~IOConnector() = default;

std::unique_ptr<IOSession> IOConnector::connect(const char* address, unsigned short port,
                                                const std::function<bool()>& cancelled) {
    auto session = std::make_unique<IOSession>(getAndIncSid(), this, getReadBufferSize());
    if (session->init(address, port, getConnectTimeout(), cancelled) != 0) {
        return nullptr;
    }
    // Locked only after init has finished, so a slow connect does not hold up removeSession or
    // dispose.
    std::lock_guard<std::mutex> lock(sessionsMutex_);
    sessions_[session->getId()] = session.get();
    return session;
}

void IOConnector::setSessionPeriods(const SessionPeriods& periods) {
    std::lock_guard<std::mutex> lock(periodsMutex_);
    periods_ = periods;
}

SessionPeriods IOConnector::getSessionPeriods() const {
    std::lock_guard<std::mutex> lock(periodsMutex_);
    // Copied under the lock, so a reader gets one complete set of periods, not a mix of old and
    // new.
    return periods_;
}

void IOConnector::removeSession(IOSession* session) {
    std::lock_guard<std::mutex> lock(sessionsMutex_);
    sessions_.erase(session->getId());
}

void IOConnector::dispose() {
    std::map<long, IOSession*> sessions;
    {
        // The map is emptied under the lock but the sessions are closed outside it: the mutex is
        // not recursive, so a removeSession call made during a close would otherwise deadlock.
        std::lock_guard<std::mutex> lock(sessionsMutex_);
        sessions.swap(sessions_);
    }
    // Every session is marked as closing before the first one is closed.
    for (auto& entry : sessions) {
        entry.second->setState(SessionState::CLOSING);
    }
    for (auto& entry : sessions) {
        entry.second->close();
    }
}

} // namespace mina
