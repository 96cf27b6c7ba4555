#include "SocketClient/mina/core/FrameCutter.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstring>

namespace mina {

FrameCutter::FrameCutter(int bufferSize) : buffer_(bufferSize) {
    buffer_.setAutoExpansion(true);
    spare_.reserve(kMaxWaiting);
}

void FrameCutter::append(const char* bytes, int length) {
    buffer_.putRaw(bytes, length);
}

long long FrameCutter::frameEnd() const {
    if (pending() < 4) {
        return 0;
    }
    // Checked before anything waits for or allocates the frame's bytes.
    const long long length = buffer_.peekInt();
    if (length < 4 || length > kMaxFrameLength) {
        return -1;
    }
    const long long end = buffer_.getReadOffset() + length + 4;
    return buffer_.getSize() < end ? 0 : end;
}

FrameCutter::Result FrameCutter::deliverAll(IOSession* session) {
    Result result = Result::Incomplete;
    bool delivered = false;
    for (;;) {
        const long long end = frameEnd();
        if (end < 0) {
            engine::Log::print("mina session %ld: frame length %lld out of range, closing", session->getId(),
                               static_cast<long long>(buffer_.peekInt()));
            return Result::BadLength;
        }
        if (end == 0) {
            break;
        }
        // Only the reader adds to the queue: room seen here is still there for the head filter.
        if (!session->hasResponseRoom()) {
            result = Result::Waiting;
            break;
        }
        session->getFilterChain()->fireReceiveMessage(session, &buffer_);
        // Whatever the codec read, the next frame starts right after this one.
        buffer_.setReadOffset(static_cast<int>(end));
        delivered = true;
    }
    waiting_ = result == Result::Waiting;
    // Once per pass, not per frame: a burst of small frames costs one move of what is left.
    if (delivered) {
        compact();
    }
    return result;
}

int FrameCutter::receiveRoom(int block) const {
    return waiting_ ? std::clamp(kMaxWaiting - pending(), 0, block) : block;
}

void FrameCutter::compact() {
    const int left = pending();
    spare_.assign(buffer_.getCharBuffer() + buffer_.getReadOffset(),
                  buffer_.getCharBuffer() + buffer_.getReadOffset() + left);
    buffer_.reset();
    buffer_.putRaw(spare_.data(), left);
}

} // namespace mina
