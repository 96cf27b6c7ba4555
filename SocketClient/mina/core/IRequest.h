#pragma once

#include <string>

namespace mina {

class IOBuffer;

// Everything the client sends. Whoever holds a request owns it; the writer thread ends its life
// through onSent.
class IRequest {
public:
    virtual int type() = 0;
    virtual void writeData(IOBuffer* buffer) = 0;
    virtual int dataLength() = 0;
    virtual std::string toString() = 0;
    virtual ~IRequest() = default;

    // Appends the whole frame: length (4 + what writeData really wrote), id, body.
    void write(IOBuffer* buffer);
    // Called once the request has been through the chain, with the errno of a failed send or 0;
    // disposes of the request.
    void onSent(int errorNumber);
};

} // namespace mina
