/*
 * Drains the session's request queue from the writer thread, pushing each request through the
 * filter chain and raising idle events when none came. A failed send moves the session to CLOSING,
 * which ends this loop and the reader's.
 */
#include "SocketClient/mina/core/WriteThread.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/IRequest.h"
#include "SocketClient/mina/core/MinaException.h"
#include "SocketClient/mina/core/MinaTime.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"

namespace mina {

void WriteThread::run() {
    long long wait = session_->getPeriods().writerFirstWait;
    const long long tick = session_->getPeriods().writerTick;
    while (session_->getState() == SessionState::CONNECTED) {
        IRequest* request = session_->getRequestQueue()->poll(wait, [this] { return !session_->isConnected(); });
        const long long t0 = nowMillis();
        if (request != nullptr) {
            bool failed = false;
            int errorNumber = 0;
            try {
                session_->getFilterChain()->fireSendMessage(session_, request);
            } catch (const MinaException& failure) {
                failed = true;
                errorNumber = failure.getErrorNumber();
            }
            // Deletes the request whether or not the send failed, so it must not be touched
            // afterwards.
            request->onSent(errorNumber);
            if (failed) {
                session_->setState(SessionState::CLOSING);
            }
        } else if (session_->checkAndSetIdle(nowMillis())) {
            session_->getFilterChain()->fireIdleSession(session_);
        }
        // Only the rest of the tick remains: 30 ms spent sending out of 100 leaves 70.
        wait = t0 + tick - nowMillis();
    }
}

} // namespace mina
