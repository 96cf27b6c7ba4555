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
        const int room = frames.receiveRoom(static_cast<int>(block.size()));
        const int received = room > 0 ? session_->getSocket()->Recv(block.data(), room, 0) : -1;
        if (room == 0 || nothingWaiting(received)) {
            const long long t0 = nowMillis();
            if (session_->checkAndSetIdle(t0)) {
                session_->getFilterChain()->fireIdleSession(session_);
            }
            if (room == 0) {
                // Woken as soon as the taker makes room, so a held-back burst flows on at its pace.
                session_->waitForResponseRoom(t0 + tick - nowMillis());
            } else {
                sleepMillis(t0 + tick - nowMillis(), [this] { return !session_->isConnected(); });
            }
        } else if (received <= 0) {
            // The stream has ended: every whole frame received before its end that the queue takes is
            // still delivered.
            session_->setState(SessionState::CLOSING);
            frames.deliverAll(session_);
            return;
        } else {
            frames.append(block.data(), received);
        }
        if (frames.deliverAll(session_) == FrameCutter::Result::BadLength) {
            session_->setState(SessionState::CLOSING);
            return;
        }
    }
}

} // namespace mina
