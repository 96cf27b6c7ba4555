#pragma once

#include "manager/SeatCountdown.h"

namespace engine {
class Label;
}

// The next-hand countdown digits beside a seat. It shows the desk model's own countdown and keeps
// no time of its own. Main thread only.
class ReadyCountdownNode : public SeatCountdown {
public:
    // alignment: 0 left, 1 right, 2 centre.
    static ReadyCountdownNode* create(int alignment);

    using SeatCountdown::init;
    virtual bool init(int alignment);
    void update(float dt) override;
    void startCountDown() override;
    void hide() override;

    engine::Label* getNumLabel() const { return digits_; }

private:
    ReadyCountdownNode() = default;
    void alignDigits();

    int alignment_ = 0;
    engine::Label* digits_ = nullptr; // child
};
