#pragma once

#include "model/Poker.h"
#include "socket/BaseResponse.h"

#include <vector>

// Message 22002: a Fantasyland player's finished board revealed: thirteen cards in cells 0 to 12
// in wire order, then the discarded card.
class ServerUserFantasyCardBroadcast : public BaseResponse {
public:
    static constexpr int kBoardCards = 13;

    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int seat_ = 0;
    int playerId_ = 0;
    std::vector<Poker> pokers_;
    Poker abandoned_{0, 0, -1};
};
