/*
 * Passes received messages and connect failures to the main thread through two queues.
 * pushResponse() takes over a message and either queues or deletes it. Each frame,
 * dealResponsesInGLThread() handles or drops queued messages until its time is spent, and
 * dealErrorInGLThread() must run after it because it relies on leftOver_.
 */
#include "socket/SocketResponseManager.h"

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "resources/Messages.h"
#include "socket/BaseResponse.h"

SocketResponseManager* SocketResponseManager::getInstance() {
    static SocketResponseManager instance;
    return &instance;
}

SocketResponseManager::SocketResponseManager() {
    setClock(nullptr);
}

SocketResponseManager::~SocketResponseManager() {
    clearResponses();
}

bool SocketResponseManager::pushResponse(BaseResponse* response) {
    return pushResponse(response, -1);
}

bool SocketResponseManager::pushResponse(BaseResponse* response, long sessionId) {
    // The size is read now because the main thread may delete the message as soon as it is queued.
    const Entry entry{response, sessionId, response->frameBytes()};
    // Tested before adding, so the last message may overshoot: with 4194303 bytes waiting, one of
    // 1000 is still accepted.
    if (queuedBytes_ < kMaxQueuedResponseBytes) {
        queuedBytes_ += entry.bytes;
        if (responses_.offer(entry, kMaxQueuedResponses)) {
            return true;
        }
        queuedBytes_ -= entry.bytes;
    }
    delete response;
    return false;
}

void SocketResponseManager::release(const Entry& entry) {
    queuedBytes_ -= entry.bytes;
    delete entry.response;
}

void SocketResponseManager::onConnectionFailed() {
    errors_.push(-1);
}

bool SocketResponseManager::isRetired(const Entry& entry) const {
    // With firstLiveSession_ at 5, session 4 is retired, while 5 and -1 are not.
    return entry.sessionId >= 0 && entry.sessionId < firstLiveSession_;
}

void SocketResponseManager::setClock(Clock clock) {
    clock_ = clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); });
}

void SocketResponseManager::dealResponsesInGLThread() {
    const auto deadline = clock_() + kFrameBudget;
    leftOver_ = false;
    Entry entry;
    while (responses_.tryFront(entry)) {
        // Removed before handling, so a handler that calls clearResponses() cannot delete the
        // message being handled.
        responses_.pop();
        if (isRetired(entry)) {
            engine::Log::print("mina: %s of a closed session dropped", entry.response->toString().c_str());
        } else {
            entry.response->dealInGLThread();
        }
        release(entry);
        // Checked after a message, so that every frame makes progress however slow one is.
        if (clock_() >= deadline) {
            leftOver_ = responses_.tryFront(entry);
            return;
        }
    }
}

void SocketResponseManager::dealErrorInGLThread() {
    if (leftOver_) {
        return;
    }
    int code = 0;
    while (errors_.tryFront(code)) {
        errors_.pop();
        if (code == -1) {
            engine::Log::print("mina connect error");
            engine::NotificationCenter::getInstance()->postNotification(Messages::MINA_CONNECT_ERROR);
        }
    }
}

void SocketResponseManager::onServerError(int code) {
    engine::Log::print("onServerError: %d", code);
}

void SocketResponseManager::clearResponses() {
    Entry entry;
    while (responses_.tryPop(entry)) {
        release(entry);
    }
}

void SocketResponseManager::retireSessionsBefore(long sessionId) {
    long current = firstLiveSession_;
    // The bound only rises: 5 after 7 changes nothing. A failed exchange reloads current, so the
    // comparison is repeated.
    while (sessionId > current && !firstLiveSession_.compare_exchange_weak(current, sessionId)) {
    }
}
