#pragma once

#include "SocketClient/mina/core/filter/ProtocolDecoder.h"

// Makes one frame into a message of the class for its id. The read offset always ends at the
// frame's end; a message whose body was short or carried impossible values is dropped.
class ResponseDecoder : public mina::ProtocolDecoder {
public:
    mina::IResponse* doDecode(mina::IOSession* session, mina::IOBuffer* buffer) override;
    ~ResponseDecoder() override = default;
};
