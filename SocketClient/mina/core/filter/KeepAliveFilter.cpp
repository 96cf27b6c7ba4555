/*
 * Turns idle events into pings and measures how long an answer takes. The first idle event starts
 * a wait; a later idle event or the answer brings it up to date, and a wait beyond the session's
 * idle timeout moves the session to CLOSING. One mutex guards the wait's state, and the session's
 * state is changed only after it is released.
 */
#include "SocketClient/mina/core/filter/KeepAliveFilter.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IResponse.h"
#include "SocketClient/mina/core/MinaTime.h"
#include "SocketClient/mina/core/filter/NextFilter.h"

namespace mina {

KeepAliveFilter::KeepAliveFilter(int interval, int timeout, AnswerTest isAnswer, PingMaker makePing, Clock clock)
    : interval_(interval),
      timeout_(timeout),
      isAnswer_(isAnswer),
      makePing_(makePing),
      clock_(clock ? std::move(clock) : Clock(&nowMillis)) {}

void KeepAliveFilter::beforeAdd(NextFilter* next, IOSession* session) {
    session->setIdleInterval(interval_);
    session->setIdleTimeout(timeout_);
    {
        std::lock_guard<std::mutex> lock(waitMutex_);
        waiting_ = false;
    }
    next->beforeAdd(session);
}

void KeepAliveFilter::sendMessage(NextFilter* next, IOSession* session, void* message) {
    next->sendMessage(session, message);
}

void KeepAliveFilter::receiveMessage(NextFilter* previous, IOSession* session, void* message) {
    if (!isAnswer_(session, message)) {
        previous->receiveMessage(session, message);
        return;
    }
    IResponse* answer = static_cast<IResponse*>(message);
    bool wasWaiting;
    bool tooLate = false;
    const long long now = clock_();
    {
        std::lock_guard<std::mutex> lock(waitMutex_);
        wasWaiting = waiting_;
        if (wasWaiting) {
            tooLate = waitedTooLong(session, now);
            waiting_ = false;
        }
    }
    // An answer that no wait asked for ends here: it is freed and leaves the receive time
    // untouched.
    if (!wasWaiting) {
        delete answer;
        return;
    }
    session->setHeartbeatRecvTime(now);
    if (tooLate) {
        session->setState(SessionState::CLOSING);
    }
    answer->doProcess(session);
}

void KeepAliveFilter::idleSession(NextFilter* /*next*/, IOSession* session) {
    IRequest* ping = makePing_(session);
    const long long now = clock_();
    if (ping != nullptr) {
        session->write(ping);
        session->setHeartbeatSendTime(now);
    }
    bool silent = false;
    {
        std::lock_guard<std::mutex> lock(waitMutex_);
        // Later idle events do not restart a running wait; otherwise each new ping would put the
        // timeout off again.
        if (!waiting_) {
            waiting_ = true;
            waited_ = 0;
            lastTick_ = now;
        } else if (waitedTooLong(session, now)) {
            waiting_ = false;
            silent = true;
        }
    }
    if (silent) {
        session->setState(SessionState::CLOSING);
    }
}

bool KeepAliveFilter::waitedTooLong(IOSession* session, long long now) {
    // Readings of 1000, 4000, 2000 and 2500 add 3000, nothing and 500, so the wait is 3500. The
    // tick follows the clock even backwards, which lets counting resume at once. A wait equal to
    // the timeout is not yet too long.
    if (now > lastTick_) {
        waited_ += now - lastTick_;
    }
    lastTick_ = now;
    return waited_ > session->getIdleTimeout();
}

} // namespace mina
