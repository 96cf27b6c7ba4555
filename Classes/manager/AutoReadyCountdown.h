#pragma once

#include "engine/Node.h"

// The seconds on the table's auto-ready button, as the button controller drives them; the
// countdown node is one, and the app's start registers how to make it.
class AutoReadyCountdown : public engine::Node {
public:
    virtual void startCountDown(float seconds) = 0;
    virtual void stopCountdown() = 0;
};
