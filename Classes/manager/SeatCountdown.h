#pragma once

#include "engine/Node.h"

// A seat's next-hand countdown as the seat controller drives it; the ready countdown node is one,
// and the app's start registers how to make it.
class SeatCountdown : public engine::Node {
public:
    virtual void startCountDown() = 0;
    virtual void hide() = 0;
};
