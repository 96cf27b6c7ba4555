#pragma once

#include <chrono>

// The scripted player's pace: game seconds since its current action began (headless frames may run
// ahead of the clock), and wall time since its current stage began.
class PlayClock {
public:
    // Lets a slide or a card's flight end before the next touch.
    static constexpr float kSettle = 0.4f;
    // A tap that did not take is tried again after this.
    static constexpr float kRetapAfter = 3;

    void advance(float seconds);
    bool after(float seconds) const;
    float action() const;
    void restartAction();
    // As if the current action had begun this many seconds ago.
    void backdateAction(float seconds);
    void restartStage();
    std::chrono::steady_clock::duration inStage() const;

private:
    std::chrono::steady_clock::time_point stageStart_ = std::chrono::steady_clock::now();
    float action_ = 0;
};
