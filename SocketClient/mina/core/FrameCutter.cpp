#include "SocketClient/mina/core/FrameCutter.h"

#include "SocketClient/mina/core/IOSession.h"
#include "SocketClient/mina/core/filter/IOFilterChain.h"
#include "engine/Log.h"

#include <cstring>

namespace mina {

FrameCutter::FrameCutter(int bufferSize) : buffer_(bufferSize), spare_(new char[kMaxLeftover]) {
    buffer_.setAutoExpansion(true);
}

void FrameCutter::append(const char* bytes, int length) {
    buffer_.putRaw(bytes, length);
}

FrameCutter::Result FrameCutter::deliverOne(IOSession* session) {
    if (pending() < 4) {
        return Result::Incomplete;
    }
    // Checked before anything waits for or allocates the frame's bytes.
    const long long length = buffer_.peekInt();
    if (length < 4 || length > kMaxFrameLength) {
        engine::Log::print("mina session %ld: frame length %lld out of range, closing", session->getId(), length);
        return Result::BadLength;
    }
    const long long frameEnd = buffer_.getReadOffset() + length + 4;
    if (buffer_.getSize() < frameEnd) {
        return Result::Incomplete;
    }
    session->getFilterChain()->fireReceiveMessage(session, &buffer_);
    // Whatever the codec read, the next frame starts right after this one.
    const int left = buffer_.getSize() - static_cast<int>(frameEnd);
    if (left > kMaxLeftover) {
        engine::Log::print("mina session %ld: %d bytes wait behind a frame, closing", session->getId(), left);
        return Result::Overflow;
    }
    keepFrom(static_cast<int>(frameEnd));
    return Result::Delivered;
}

void FrameCutter::keepFrom(int offset) {
    const int left = buffer_.getSize() - offset;
    if (left > 0) {
        std::memcpy(spare_.get(), buffer_.getCharBuffer() + offset, static_cast<size_t>(left));
    }
    buffer_.reset();
    buffer_.putRaw(spare_.get(), left);
}

} // namespace mina
