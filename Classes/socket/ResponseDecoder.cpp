/*
 * Turns one length-prefixed frame into a message object, checking the length against the buffer
 * before the body is read and the message's own verdict after it.
 */
#include "socket/ResponseDecoder.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "engine/Log.h"
#include "socket/ResponseFactory.h"

mina::IResponse* ResponseDecoder::doDecode(mina::IOSession* /*session*/, mina::IOBuffer* buffer) {
    const long long frameStart = buffer->getReadOffset();
    // The length field counts the 4-byte id as well as the body: a length of 22 means an 18-byte
    // body and a frame of 26 bytes.
    const long long bodyLength = static_cast<long long>(buffer->getInt()) - 4;
    const long long frameEnd = frameStart + 8 + bodyLength;
    if (bodyLength < 0 || frameEnd > buffer->getSize()) {
        engine::Log::print("mina decoder: frame of body length %lld does not fit the %lld bytes received",
                           bodyLength, buffer->getSize() - frameStart - 4);
        // Without a usable length the start of the next frame is unknown, so the rest of the
        // buffer is given up.
        buffer->setReadOffset(buffer->getSize());
        return nullptr;
    }
    const int type = buffer->getInt();
    std::unique_ptr<BaseResponse> response = createResponse(type);
    buffer->resetReadByteCount();
    response->read(static_cast<int>(bodyLength), buffer);
    const int taken = buffer->getReadByteCount();
    // Set before the checks below, so a body read short or too far cannot shift the next frame.
    buffer->setReadOffset(static_cast<int>(frameEnd));
    if (taken > bodyLength) {
        engine::Log::print("mina decoder: message %d read %d bytes of a %lld-byte body, dropped", type, taken,
                           bodyLength);
        return nullptr;
    }
    if (!response->isWellFormed()) {
        engine::Log::print("mina decoder: message %d malformed (%s), dropped", type, response->getFault());
        return nullptr;
    }
    return response.release();
}
