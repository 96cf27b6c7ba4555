#pragma once

#include "SocketClient/mina/core/filter/ProtocolEncoder.h"

// Frames a request into a new 128-byte buffer that grows for longer frames.
class RequestEncoder : public mina::ProtocolEncoder {
public:
    mina::IOBuffer* doEncode(mina::IOSession* session, mina::IRequest* request) override;
    ~RequestEncoder() override = default;
};
