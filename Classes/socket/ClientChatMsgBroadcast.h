#pragma once

#include "socket/BaseResponse.h"

#include <cstddef>

// Message 23002: a chat line from a player at the table.
class ClientChatMsgBroadcast : public BaseResponse {
public:
    // The longest text kept of a line: the chat box sends far less, so only a hostile sender reaches
    // it. Longer lines are cut at a whole UTF-8 character.
    static constexpr std::size_t kMaxChatBytes = 1024;

    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
    std::string chatMsg_;
};
