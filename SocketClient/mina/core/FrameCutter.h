#pragma once

#include "SocketClient/mina/core/IOBuffer.h"

#include <vector>

namespace mina {

class IOSession;

// The reader's framing: gathers received bytes and pushes every whole frame backwards through the
// session's chain while the session's received-message queue has room, keeping the bytes of later
// frames.
class FrameCutter {
public:
    enum class Result {
        Incomplete, // every whole frame was handed on; what is left is part of a frame, if anything
        Waiting,    // a whole frame waits for room in the received-message queue
        BadLength,  // the length field cannot be a frame: the session must close
    };

    static constexpr long long kMaxFrameLength = 1 << 20; // the length field's largest value
    // Received bytes that may wait behind a full received-message queue; the reader takes no more
    // from the socket until frames are handed on, so a fast server is held back by the stream.
    static constexpr int kMaxWaiting = 102400;

    explicit FrameCutter(int bufferSize);

    void append(const char* bytes, int length);
    Result deliverAll(IOSession* session);
    // How many bytes the reader may receive now, at most block: none while a whole frame waits for
    // room and kMaxWaiting bytes are already buffered.
    int receiveRoom(int block) const;
    // The bytes buffered and not yet delivered.
    int pending() const { return buffer_.getSize() - buffer_.getReadOffset(); }

private:
    // The end of the whole frame at the read offset; 0 when it is not all buffered yet, -1 when its
    // length field cannot be a frame.
    long long frameEnd() const;
    void compact();

    IOBuffer buffer_;
    std::vector<char> spare_;
    bool waiting_ = false;
};

} // namespace mina
