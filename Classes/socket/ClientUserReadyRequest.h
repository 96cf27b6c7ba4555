#pragma once

#include "socket/BaseRequest.h"

// Message 19000: ready for the next hand, by the button or by the auto-ready countdown.
class ClientUserReadyRequest : public BaseRequest {
public:
    explicit ClientUserReadyRequest(bool autoReady) : isAutoReady(autoReady) {}

    int type() override { return 19000; }
    void writeData(mina::IOBuffer* buffer) override;
    int dataLength() override { return prefixLength() + 1; }
    std::string toString() override;

private:
    bool isAutoReady;
};
