#pragma once

#include "SocketClient/mina/core/IResponse.h"

class BodyReader;

// Base of every server message: read on the reader thread, passed on by doProcess on the thread that
// took it from the session, applied on the main thread by dealInGLThread.
class BaseResponse : public mina::IResponse {
public:
    void doProcess(mina::IOSession* session) override;
    ~BaseResponse() override = default;
    virtual void dealInGLThread() = 0;

    // False when the body was short of what it announced or carried impossible values: the decoder
    // then drops the message unapplied.
    bool isWellFormed() const { return fault_ == nullptr; }
    const char* getFault() const { return fault_ == nullptr ? "" : fault_; }

protected:
    // Called at the end of read.
    void finishRead(const BodyReader& body);
    // A value the message cannot be applied with; the fault is a static text.
    void reject(const char* fault);
    // The desk guard: false while the user is at no table (desk id below 0).
    static bool atTable();
    // Any thread; -1 before the first login.
    static int loggedInUserId();

private:
    const char* fault_ = nullptr;
};
