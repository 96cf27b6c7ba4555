#pragma once

#include "model/Poker.h"
#include "socket/BaseResponse.h"

#include <vector>

// Message 14001: cards dealt to a player for the round now being dealt.
class ServerRawCardsResponse : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
    int deskState_ = 0;
    std::vector<Poker> pokers_;
};
