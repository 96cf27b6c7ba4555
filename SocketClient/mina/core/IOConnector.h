#pragma once

#include "SocketClient/mina/core/SessionPeriods.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace mina {

class IOFilterChain;
class IOSession;

// Makes sessions to the game server; owns the filter chain that all of them share.
class IOConnector {
public:
    IOConnector();
    virtual ~IOConnector();

    IOConnector(const IOConnector&) = delete;
    IOConnector& operator=(const IOConnector&) = delete;

    IOFilterChain* getFilterChain() { return filterChain_.get(); }

    // A started session to the dotted IPv4 address, or none. The caller owns it; every attempt,
    // failed ones included, uses up a session id.
    // A cancel test, when given, is asked while the connect waits and ends the wait early.
    std::unique_ptr<IOSession> connect(const char* address, unsigned short port,
                                       const std::function<bool()>& cancelled = {});

    void setConnectTimeout(long seconds) { connectTimeout_ = seconds; }
    long getConnectTimeout() const { return connectTimeout_; }
    void setReadBufferSize(int size) { readBufferSize_ = size; }
    int getReadBufferSize() const { return readBufferSize_; }
    // For sessions made later; a connecting thread may read them while they are set.
    void setSessionPeriods(const SessionPeriods& periods);
    SessionPeriods getSessionPeriods() const;

    long getAndIncSid() { return nextSessionId_++; }
    // The id the next session will get; every session made so far has a smaller one.
    long peekNextSid() const { return nextSessionId_; }
    // Forgets the session; it is neither closed nor deleted.
    void removeSession(IOSession* session);
    // Closes every session not yet removed, in id order, and forgets them; none is deleted.
    void dispose();

private:
    std::unique_ptr<IOFilterChain> filterChain_;
    std::mutex sessionsMutex_;
    std::map<long, IOSession*> sessions_; // not owned
    std::atomic<long> connectTimeout_{8};
    std::atomic<int> readBufferSize_{4096};
    std::atomic<long> nextSessionId_{0};
    mutable std::mutex periodsMutex_;
    SessionPeriods periods_;
};

} // namespace mina
