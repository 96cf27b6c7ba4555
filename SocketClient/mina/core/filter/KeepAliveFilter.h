#pragma once

#include "SocketClient/mina/core/filter/IOFilter.h"

#include <functional>
#include <mutex>

namespace mina {

class IRequest;

// Pings on every idle event and closes the session once no answer has come for longer than the
// timeout. The wait for an answer starts at the first idle event, whether or not a ping was made.
// One filter serves every session of a connector (one session at a time); before-add resets it.
// The wait counts only the clock's forward steps, so a clock that jumps back cannot stretch it.
class KeepAliveFilter : public IOFilter {
public:
    using AnswerTest = bool (*)(IOSession* session, void* message);
    using PingMaker = IRequest* (*)(IOSession* session);

    using Clock = std::function<long long()>;

    // Without a clock the sessions' monotonic one.
    KeepAliveFilter(int interval, int timeout, AnswerTest isAnswer, PingMaker makePing, Clock clock = nullptr);

    void beforeAdd(NextFilter* next, IOSession* session) override;
    void sendMessage(NextFilter* next, IOSession* session, void* message) override;
    void receiveMessage(NextFilter* previous, IOSession* session, void* message) override;
    void idleSession(NextFilter* next, IOSession* session) override;

private:
    // Called under the wait mutex while a wait runs.
    bool waitedTooLong(IOSession* session, long long now);

    int interval_;
    int timeout_;
    AnswerTest isAnswer_;
    PingMaker makePing_;
    std::mutex waitMutex_; // the waiting flag and the wait start change together
    Clock clock_;
    bool waiting_ = false;
    long long waited_ = 0;   // ms of the running wait
    long long lastTick_ = 0; // the clock's reading when waited_ was last brought up to date
};

} // namespace mina
