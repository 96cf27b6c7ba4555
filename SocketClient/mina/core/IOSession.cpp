#include "SocketClient/mina/core/IOSession.h"

#include "SocketClient/mina/core/IOConnector.h"
#include "SocketClient/mina/core/IRequest.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/MinaTime.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace mina {

IOSession::IOSession(long id, IOConnector* connector, int readBufferSize)
    : id_(id),
      readBufferSize_(readBufferSize),
      lastIdleTime_(nowMillis()),
      connector_(connector),
      periods_(connector->getSessionPeriods()) {
    socket_.setSendStallMillis(periods_.sendStall);
}

IOSession::~IOSession() {
    if (getState() != SessionState::CLOSED) {
        close();
    }
    connector_->removeSession(this);
    for (IRequest* request : requests_.drain()) {
        delete request;
    }
    for (IResponse* response : responses_.drain()) {
        delete response;
    }
}

bool IOSession::waitWritable(long long timeoutMillis, const std::function<bool()>& cancelled) {
    if (!cancelled) {
        return socket_.Poll(POLLOUT, timeoutMillis);
    }
    constexpr long long kSlice = 10;
    const long long deadline = nowMillis() + timeoutMillis;
    for (;;) {
        const long long left = deadline - nowMillis();
        if (socket_.Poll(POLLOUT, left < kSlice ? left : kSlice)) {
            return true;
        }
        if (left <= kSlice || cancelled()) {
            return false;
        }
    }
}

int IOSession::init(const char* address, unsigned short port, long timeoutSeconds,
                    const std::function<bool()>& cancelled) {
    socket_.Init();
    if (!socket_.Create(AF_INET, SOCK_STREAM, 0)) {
        return -1;
    }
    // A socket that never became writable, or did so with an error (a refused connect), is no
    // connection.
    if (!socket_.setNonblockingMode() || !socket_.Connect(address, port) ||
        !waitWritable(static_cast<long long>(timeoutSeconds) * 1000, cancelled) ||
        socket_.getPendingError() != 0) {
        socket_.Close();
        socket_.Clean();
        return -1;
    }
    setState(SessionState::CONNECTED);
    getFilterChain()->fireBeforeAdd(this);
    reader_.init(this);
    if (!reader_.start()) {
        return abortStart();
    }
    writer_.init(this);
    if (!writer_.start()) {
        return abortStart();
    }
    return 0;
}

int IOSession::abortStart() {
    // The reader may already run: it must be gone before the session can be deleted.
    setState(SessionState::CLOSING);
    wakeThreads();
    reader_.join();
    socket_.Close();
    socket_.Clean();
    setState(SessionState::CLOSED);
    return -1;
}

void IOSession::write(IRequest* request) {
    requests_.add(request);
}

bool IOSession::offerResponse(IResponse* response) {
    return responses_.offer(response, kMaxQueuedResponses, response->frameBytes(), kMaxQueuedResponseBytes);
}

IResponse* IOSession::read(long long timeoutMillis) {
    return timeoutMillis <= 0 ? responses_.remove() : responses_.poll(timeoutMillis);
}

void IOSession::close() {
    if (getState() == SessionState::CLOSED) {
        return;
    }
    setState(SessionState::CLOSING);
    // Wakes a writer that waits for room to send, so that the join below is prompt.
    socket_.Shutdown();
    wakeThreads();
    reader_.join();
    writer_.join();
    socket_.Close();
    socket_.Clean();
    setState(SessionState::CLOSED);
}

void IOSession::wakeThreads() {
    // The reader sleeps out its tick or waits for room in the received queue, the writer waits for
    // a request: each would otherwise hold the join up by up to a tick.
    wakeSleepers();
    responses_.wakeWaiters();
    requests_.wakeWaiters();
}

IOFilterChain* IOSession::getFilterChain() {
    return connector_->getFilterChain();
}

bool IOSession::checkAndSetIdle(long long now) {
    if (getIdleInterval() <= 0) {
        return false;
    }
    std::lock_guard<std::mutex> lock(idleMutex_);
    if (now - lastIdleTime_ < getIdleInterval()) {
        return false;
    }
    lastIdleTime_ = now;
    return true;
}

long long IOSession::getHeartbeatDelay() {
    const long long sent = heartbeatSendTime_;
    const long long received = heartbeatRecvTime_;
    if (sent < received) {
        heartbeatDelay_ = received - sent;
    }
    return heartbeatDelay_;
}

} // namespace mina
