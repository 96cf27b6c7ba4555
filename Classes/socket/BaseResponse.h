#pragma once

#include "SocketClient/mina/core/IResponse.h"

// Base of every server message: read on the reader thread, passed on by doProcess on the thread that
// took it from the session, applied on the main thread by dealInGLThread.
class BaseResponse : public mina::IResponse {
public:
    void doProcess(mina::IOSession* session) override;
    ~BaseResponse() override = default;
    virtual void dealInGLThread() = 0;
};
