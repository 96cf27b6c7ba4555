#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

class PlayerNode;

// A seat's player piece as the seat controller and the settlement drive it; the player node is one,
// and the app's start registers how to make it.
class SeatPlayer : public engine::Node {
public:
    virtual PlayerNode* asPlayerNode() = 0;

    virtual int getPlayerId() const = 0;
    virtual void setPlayerInfo(int playerId) = 0;
    virtual void setPlayerHeadIcon(const std::string& icon, const std::string& facebookId) = 0;
    virtual void setPlayerCoin(int64_t chips, bool animated) = 0;
    virtual void startCountDown(float total, float left) = 0;
    virtual void stopCountDown() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setDetailEnable(bool enabled) = 0;
    virtual void changeCoinNum(int64_t delta, bool animated) = 0;
    virtual void showLight() = 0;
    virtual void showScore(int score) = 0;
    virtual void hideAccount() = 0;
    virtual engine::Vec2 getCoinPoint() const = 0;
};
