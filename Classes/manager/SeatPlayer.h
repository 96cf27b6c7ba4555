#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Node.h"

// A seat's player piece as the settlement drives it; the player node is one.
class SeatPlayer : public engine::Node {
public:
    virtual void changeCoinNum(int64_t delta, bool animated) = 0;
    virtual void showLight() = 0;
    virtual void showScore(int score) = 0;
    virtual void hideAccount() = 0;
    virtual engine::Vec2 getCoinPoint() const = 0;
};
