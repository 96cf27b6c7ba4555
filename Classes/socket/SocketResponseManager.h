#pragma once

#include "net/BlockingQueue.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>

class BaseResponse;

// Hands game-server messages and connection failures from the socket threads to the main thread,
// where the per-frame pump drains both queues without blocking.
class SocketResponseManager {
public:
    static SocketResponseManager* getInstance();

    SocketResponseManager(const SocketResponseManager&) = delete;
    SocketResponseManager& operator=(const SocketResponseManager&) = delete;

    // Messages that may wait for the main thread, and the bytes of the frames they came in: a stalled
    // frame loop must not pile up more. The byte bound is the session queue's, for the same reason.
    static constexpr unsigned kMaxQueuedResponses = 512;
    static constexpr std::size_t kMaxQueuedResponseBytes = 4 << 20;
    // Main-thread time one frame spends on messages; the rest wait for the next frame, in order.
    static constexpr std::chrono::microseconds kFrameBudget{4000};
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Socket threads; takes ownership. A message of no session (sessionId < 0) is never retired.
    // False when the queue is full (either bound): the message is deleted and its session must end.
    bool pushResponse(BaseResponse* response);
    bool pushResponse(BaseResponse* response, long sessionId);
    // Whether a socket thread may push without the queue refusing.
    bool hasRoom() const {
        return responses_.size() < kMaxQueuedResponses && queuedBytes_ < kMaxQueuedResponseBytes;
    }
    // The frame bytes of the messages waiting.
    std::size_t queuedBytes() const { return queuedBytes_; }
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
        std::size_t bytes = 0;
    };

    SocketResponseManager();
    ~SocketResponseManager();

    bool isRetired(const Entry& entry) const;
    void release(const Entry& entry);

    Clock clock_;
    bool leftOver_ = false;
    BlockingQueue<Entry> responses_;
    BlockingQueue<int> errors_;
    std::atomic<long> firstLiveSession_{0};
    // Counted before a message is queued and after it is taken, so it never goes below what waits.
    std::atomic<std::size_t> queuedBytes_{0};
};
