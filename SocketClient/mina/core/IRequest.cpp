/*
 * Builds a request's frame by writing a placeholder length, then the id and body, and finally
 * patching in the length really written.
 */
#include "SocketClient/mina/core/IRequest.h"

#include "SocketClient/mina/core/IOBuffer.h"

namespace mina {

void IRequest::write(IOBuffer* buffer) {
    const int lengthOffset = buffer->getWriteOffset();
    buffer->putInt(4);
    buffer->resetWriteByteCount();
    buffer->putInt(type());
    writeData(buffer);
    buffer->putIntAt(buffer->getWriteByteCount(), lengthOffset);
}

void IRequest::onSent(int /*errorNumber*/) {
    delete this;
}

} // namespace mina
