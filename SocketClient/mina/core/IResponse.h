#pragma once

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
};

} // namespace mina
