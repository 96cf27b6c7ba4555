#pragma once

namespace mina {

class IOBuffer;
class IOSession;
class IResponse;

class ProtocolDecoder {
public:
    // Takes one whole frame from the buffer's read offset and leaves the offset at its end; a new
    // message the caller owns, or none when the frame cannot be made into one.
    virtual IResponse* doDecode(IOSession* session, IOBuffer* buffer) = 0;
    virtual ~ProtocolDecoder() = default;
};

} // namespace mina
