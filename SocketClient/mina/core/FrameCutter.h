#pragma once

#include "SocketClient/mina/core/IOBuffer.h"

#include <memory>

namespace mina {

class IOSession;

// The reader's framing: gathers received bytes and cuts off one whole frame at a time, which it
// pushes backwards through the session's chain, keeping the bytes of later frames.
class FrameCutter {
public:
    enum class Result {
        Incomplete, // no whole frame buffered yet
        Delivered,  // one frame went through the chain
        BadLength,  // the length field cannot be a frame: the session must close
        Overflow,   // too many bytes wait behind the delivered frame: the session must close
    };

    static constexpr long long kMaxFrameLength = 1 << 20; // the length field's largest value
    static constexpr int kMaxLeftover = 102400;

    explicit FrameCutter(int bufferSize);

    void append(const char* bytes, int length);
    Result deliverOne(IOSession* session);
    // The bytes buffered and not yet delivered.
    int pending() const { return buffer_.getSize() - buffer_.getReadOffset(); }

private:
    void keepFrom(int offset);

    IOBuffer buffer_;
    std::unique_ptr<char[]> spare_;
};

} // namespace mina
