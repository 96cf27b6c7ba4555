/*
 * Holds one outgoing chat line from construction until it is written, and reports its type and
 * body length.
 */
#pragma once

#include "socket/BaseRequest.h"

// Message 23000: one preset or typed chat line.
class ClientUserChatMsgRequest : public BaseRequest {
public:
    explicit ClientUserChatMsgRequest(std::string message) : chatMsg(std::move(message)) {}

    int type() override { return 23000; }
    void writeData(mina::IOBuffer* buffer) override;
    // Must grow with whatever writeData writes; a 5-byte text adds 5 to the prefix.
    int dataLength() override { return prefixLength() + static_cast<int>(chatMsg.size()); }
    std::string toString() override;

private:
    std::string chatMsg;
};
