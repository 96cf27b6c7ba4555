#pragma once

#include "SocketClient/mina/core/filter/IOFilter.h"

#include <mutex>

namespace mina {

class IRequest;

// Pings on every idle event and closes the session once no answer has come for longer than the
// timeout. The wait for an answer starts at the first idle event, whether or not a ping was made.
// One filter serves every session of a connector (one session at a time); before-add resets it.
class KeepAliveFilter : public IOFilter {
public:
    using AnswerTest = bool (*)(IOSession* session, void* message);
    using PingMaker = IRequest* (*)(IOSession* session);

    KeepAliveFilter(int interval, int timeout, AnswerTest isAnswer, PingMaker makePing);

    void beforeAdd(NextFilter* next, IOSession* session) override;
    void sendMessage(NextFilter* next, IOSession* session, void* message) override;
    void receiveMessage(NextFilter* previous, IOSession* session, void* message) override;
    void idleSession(NextFilter* next, IOSession* session) override;

private:
    // Called under the wait mutex while a wait runs.
    bool waitedTooLong(IOSession* session, long long now) const;

    int interval_;
    int timeout_;
    AnswerTest isAnswer_;
    PingMaker makePing_;
    std::mutex waitMutex_; // the waiting flag and the wait start change together
    bool waiting_ = false;
    long long waitStart_ = 0;
};

} // namespace mina
