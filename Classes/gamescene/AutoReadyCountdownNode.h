#pragma once

#include "manager/AutoReadyCountdown.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The seconds shown on the auto-ready button between two hands. It never hides itself: its
// visibility follows the button that holds it. Main thread only.
class AutoReadyCountdownNode : public AutoReadyCountdown {
public:
    static AutoReadyCountdownNode* create();

    bool init() override;
    void update(float dt) override;
    // The label keeps its old text until the first frame.
    void startCountDown(float seconds) override;
    void stopCountdown() override;

    float getLeftTime() const { return leftTime_; }
    engine::Label* getNumLabel() const { return label_; }

private:
    AutoReadyCountdownNode() = default;
    void layout();

    float leftTime_ = 0;
    engine::Sprite* bg_ = nullptr; // children
    engine::Label* label_ = nullptr;
};
