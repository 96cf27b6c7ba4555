#pragma once

#include "model/Poker.h"
#include "socket/BaseRequest.h"

#include <vector>

// Message 15000: the cards the user placed this round (one-byte count, three bytes a card).
class ClientUserSubmitCardRequest : public BaseRequest {
public:
    ClientUserSubmitCardRequest(bool timedOut, std::vector<Poker> cards)
        : isTimeOut(timedOut), pokers(std::move(cards)) {}

    int type() override { return 15000; }
    void writeData(mina::IOBuffer* buffer) override;
    int dataLength() override { return prefixLength() + 2 + 3 * static_cast<int>(pokers.size()); }
    std::string toString() override;

private:
    bool isTimeOut;
    std::vector<Poker> pokers;
};
