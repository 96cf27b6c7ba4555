#pragma once

#include "SocketClient/mina/core/BlockingQueue.h"
#include "SocketClient/mina/core/ODSocket.h"
#include "SocketClient/mina/core/ReadThread.h"
#include "SocketClient/mina/core/SessionPeriods.h"
#include "SocketClient/mina/core/SessionState.h"
#include "SocketClient/mina/core/WriteThread.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>

namespace mina {

class IOConnector;
class IOFilterChain;
class IRequest;
class IResponse;

// One TCP connection to the game server, with a reader and a writer thread of its own.
class IOSession {
public:
    // Received messages that may wait for the taker; the reader takes no more from the socket while
    // they are this many, or while the frames they came in reach the byte bound. The byte bound
    // keeps a server's largest frames (1 MiB each) from filling the count: a few of them still wait,
    // so the reader never stops for each one, and ordinary traffic (frames well under 1 KiB) meets
    // the count long before it.
    static constexpr std::size_t kMaxQueuedResponses = 256;
    static constexpr std::size_t kMaxQueuedResponseBytes = 4 << 20;

    IOSession(long id, IOConnector* connector, int readBufferSize);
    // Closes the session when its user has not, and frees whatever is still queued.
    virtual ~IOSession();

    IOSession(const IOSession&) = delete;
    IOSession& operator=(const IOSession&) = delete;

    // 0 when connected with both threads running, -1 otherwise (nothing left open or running).
    // A cancel test, when given, is asked every few milliseconds while the socket is not yet writable.
    int init(const char* address, unsigned short port, long timeoutSeconds,
             const std::function<bool()>& cancelled = {});

    // Queues the request for the writer, which owns it from now on.
    void write(IRequest* request);
    // The oldest received message (the caller owns it): waits without limit for a timeout of 0 or
    // less, otherwise at most the timeout; none when nothing came.
    IResponse* read(long long timeoutMillis);
    // Stops both threads and closes the socket; never called on the session's own threads.
    void close();

    bool isConnected() const { return getState() == SessionState::CONNECTED; }
    void setState(SessionState::EnumSessionState state) { state_ = state; }
    SessionState::EnumSessionState getState() const { return state_; }

    long getId() const { return id_; }
    ODSocket* getSocket() { return &socket_; }
    BlockingQueue<IResponse*>* getResponseQueue() { return &responses_; }
    // Whether a received message may be queued now, under both bounds.
    bool hasResponseRoom() { return responses_.hasRoom(kMaxQueuedResponses, kMaxQueuedResponseBytes); }
    // Waits at most the timeout for that room, and no longer once the session is closing; whether
    // there is room.
    bool waitForResponseRoom(long long timeoutMillis) {
        return responses_.waitForRoom(kMaxQueuedResponses, timeoutMillis, kMaxQueuedResponseBytes,
                                      [this] { return !isConnected(); });
    }
    // Queues a received message (the queue owns it) unless the bounds refuse; false then.
    bool offerResponse(IResponse* response);
    BlockingQueue<IRequest*>* getRequestQueue() { return &requests_; }
    int getReadBufferSize() const { return readBufferSize_; }
    const SessionPeriods& getPeriods() const { return periods_; }
    IOFilterChain* getFilterChain();

    void setIdleInterval(long long millis) { idleInterval_ = millis; }
    long long getIdleInterval() const { return idleInterval_; }
    void setIdleTimeout(long long millis) { idleTimeout_ = millis; }
    long long getIdleTimeout() const { return idleTimeout_; }
    // Whether an idle event is due now; one per interval, whichever thread asks first.
    bool checkAndSetIdle(long long now);

    void setHeartbeatSendTime(long long millis) { heartbeatSendTime_ = millis; }
    void setHeartbeatRecvTime(long long millis) { heartbeatRecvTime_ = millis; }
    // The last measured time from ping to answer; -1 until one is measured.
    long long getHeartbeatDelay();

private:
    // Undoes a start that got as far as a connected socket.
    int abortStart();
    // Ends the threads' waits early once the state no longer says connected.
    void wakeThreads();
    bool waitWritable(long long timeoutMillis, const std::function<bool()>& cancelled);

    const long id_;
    std::atomic<long long> idleInterval_{-1};
    std::atomic<long long> idleTimeout_{5000};
    const int readBufferSize_;
    std::atomic<long long> heartbeatSendTime_{0};
    std::atomic<long long> heartbeatRecvTime_{0};
    std::atomic<long long> heartbeatDelay_{-1};
    std::atomic<SessionState::EnumSessionState> state_{SessionState::NEW};
    ODSocket socket_;
    BlockingQueue<IResponse*> responses_;
    BlockingQueue<IRequest*> requests_;
    ReadThread reader_;
    WriteThread writer_;
    std::mutex idleMutex_;
    long long lastIdleTime_;
    IOConnector* connector_;
    const SessionPeriods periods_;
};

} // namespace mina
