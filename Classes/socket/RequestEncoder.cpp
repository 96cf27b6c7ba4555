/*
 * Writes a request into a fresh buffer that the caller then owns; a throwing write() frees it
 * instead.
 */
#include "socket/RequestEncoder.h"

#include "SocketClient/mina/core/IOBuffer.h"
#include "SocketClient/mina/core/IRequest.h"

#include <memory>

mina::IOBuffer* RequestEncoder::doEncode(mina::IOSession* /*session*/, mina::IRequest* request) {
    auto buffer = std::make_unique<mina::IOBuffer>(128);
    buffer->setAutoExpansion(true);
    request->write(buffer.get());
    return buffer.release();
}
