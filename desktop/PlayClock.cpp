/*
 * Keeps two independent timers, an action count fed by advance() and a stage start on the steady
 * clock, so that restarting one leaves the other running.
 */
#include "PlayClock.h"

void PlayClock::advance(float seconds) {
    action_ += seconds;
}

bool PlayClock::after(float seconds) const {
    return action_ >= seconds;
}

float PlayClock::action() const {
    return action_;
}

void PlayClock::restartAction() {
    action_ = 0;
}

void PlayClock::backdateAction(float seconds) {
    action_ = seconds;
}

void PlayClock::restartStage() {
    stageStart_ = std::chrono::steady_clock::now();
}

std::chrono::steady_clock::duration PlayClock::inStage() const {
    return std::chrono::steady_clock::now() - stageStart_;
}
