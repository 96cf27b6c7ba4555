#include "SocketClient/mina/core/ReadThread.h"

#include "SocketClient/mina/core/FrameCutter.h"
#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/MinaTime.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace mina {

namespace {

bool nothingWaiting(int received) {
    return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

} // namespace

void ReadThread::run() {
    FrameCutter frames(session_->getReadBufferSize());
    std::vector<char> block(static_cast<size_t>(std::min(4096, std::max(session_->getReadBufferSize(), 1))));
    const long long tick = session_->getPeriods().readerTick;
    while (session_->getState() == SessionState::CONNECTED) {
        const int received = session_->getSocket()->Recv(block.data(), static_cast<int>(block.size()), 0);
        if (nothingWaiting(received)) {
            const long long t0 = nowMillis();
            if (session_->checkAndSetIdle(t0)) {
                session_->getFilterChain()->fireIdleSession(session_);
            }
            sleepMillis(t0 + tick - nowMillis());
        } else if (received <= 0) {
            // The stream has ended: every whole frame received before its end is still delivered.
            session_->setState(SessionState::CLOSING);
            while (frames.deliverOne(session_) == FrameCutter::Result::Delivered) {
            }
            return;
        } else {
            frames.append(block.data(), received);
        }
        const FrameCutter::Result result = frames.deliverOne(session_);
        if (result == FrameCutter::Result::BadLength || result == FrameCutter::Result::Overflow) {
            session_->setState(SessionState::CLOSING);
            return;
        }
    }
}

} // namespace mina
