#pragma once

namespace mina {

class IOBuffer;
class IOSession;
class IRequest;

class ProtocolEncoder {
public:
    // A new buffer holding the request's whole frame; the caller owns it.
    virtual IOBuffer* doEncode(IOSession* session, IRequest* request) = 0;
    virtual ~ProtocolEncoder() = default;
};

} // namespace mina
