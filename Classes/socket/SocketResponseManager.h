#pragma once

#include "net/BlockingQueue.h"

#include <atomic>
#include <chrono>
#include <functional>

class BaseResponse;

// Hands game-server messages and connection failures from the socket threads to the main thread,
// where the per-frame pump drains both queues without blocking.
class SocketResponseManager {
public:
    static SocketResponseManager* getInstance();

    SocketResponseManager(const SocketResponseManager&) = delete;
    SocketResponseManager& operator=(const SocketResponseManager&) = delete;

    // Messages that may wait for the main thread; a stalled frame loop must not pile up more.
    static constexpr unsigned kMaxQueuedResponses = 512;
    // Main-thread time one frame spends on messages; the rest wait for the next frame, in order.
    static constexpr std::chrono::microseconds kFrameBudget{4000};
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Socket threads; takes ownership. A message of no session (sessionId < 0) is never retired.
    // False when the queue is full: the message is deleted and its session must end.
    bool pushResponse(BaseResponse* response);
    bool pushResponse(BaseResponse* response, long sessionId);
    // Whether a socket thread may push without the queue refusing.
    bool hasRoom() const { return responses_.size() < kMaxQueuedResponses; }
    // Connecting thread.
    void onConnectionFailed();
    // Main thread, once per frame each. Messages are handled until the frame's budget is spent; a
    // failure report waits while messages that came before it are still queued.
    void dealResponsesInGLThread();
    void dealErrorInGLThread();
    // Test seam: the clock the frame budget is measured by; empty restores the steady clock.
    void setClock(Clock clock);
    void onServerError(int code);
    void clearResponses();

    // Messages of every session with an id below this one are dropped unhandled: their session no
    // longer exists (reset, pause), so they must not act on the next session's table.
    void retireSessionsBefore(long sessionId);

private:
    struct Entry {
        BaseResponse* response = nullptr;
        long sessionId = -1;
    };

    SocketResponseManager();
    ~SocketResponseManager();

    bool isRetired(const Entry& entry) const;

    Clock clock_;
    bool leftOver_ = false;
    BlockingQueue<Entry> responses_;
    BlockingQueue<int> errors_;
    std::atomic<long> firstLiveSession_{0};
};
