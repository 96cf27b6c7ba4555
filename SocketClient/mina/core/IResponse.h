#pragma once

#include <cstddef>
#include <string>

namespace mina {

class IOBuffer;
class IOSession;

// Everything the server sends; the caller that takes one from a queue owns it.
class IResponse {
public:
    // Takes the body (bodyLength bytes) from the buffer's read offset.
    virtual void read(int bodyLength, IOBuffer* buffer) = 0;
    virtual void doProcess(IOSession* session) = 0;
    virtual std::string toString() = 0;
    virtual ~IResponse() = default;

    // The bytes of the frame it was decoded from: what it weighs in the queues it waits in.
    void setFrameBytes(std::size_t bytes) { frameBytes_ = bytes; }
    std::size_t frameBytes() const { return frameBytes_; }

private:
    std::size_t frameBytes_ = 0;
};

} // namespace mina
