/*
 * Declares the hand-start message, which holds the players as its own objects from read until
 * dealInGLThread merges them into the shared player model.
 */
#pragma once

#include "model/Player.h"
#include "socket/BaseResponse.h"

#include <memory>
#include <vector>

// Message 20002: a hand starts, with the players taking part.
class ServerDeskStartBroadcast : public BaseResponse {
public:
    void read(int bodyLength, mina::IOBuffer* buffer) override;
    std::string toString() override;
    void dealInGLThread() override;

private:
    int hand_ = 0;
    int stake_ = 0;
    int dealerPos_ = 0;
    int currentPos_ = 0;
    int playerCount_ = 0;
    std::vector<std::unique_ptr<Player>> playersInDesk_;
};
