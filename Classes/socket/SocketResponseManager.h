#pragma once

#include "net/BlockingQueue.h"

#include <atomic>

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

    // Socket threads; takes ownership. A message of no session (sessionId < 0) is never retired.
    // False when the queue is full: the message is deleted and its session must end.
    bool pushResponse(BaseResponse* response);
    bool pushResponse(BaseResponse* response, long sessionId);
    // Connecting thread.
    void onConnectionFailed();
    // Main thread, once per frame each.
    void dealResponsesInGLThread();
    void dealErrorInGLThread();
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

    SocketResponseManager() = default;
    ~SocketResponseManager();

    bool isRetired(const Entry& entry) const;

    BlockingQueue<Entry> responses_;
    BlockingQueue<int> errors_;
    std::atomic<long> firstLiveSession_{0};
};
