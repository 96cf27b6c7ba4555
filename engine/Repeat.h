#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Runs an action a number of times, restarting it from the node's state at each round.
class Repeat : public ActionInterval {
public:
    // nullptr for a nullptr action.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Repeat() = default;

    FiniteTimeAction* inner_ = nullptr; // retained
    unsigned int times_ = 0;
    unsigned int roundsDone_ = 0;
    bool innerRunning_ = false;
};

} // namespace engine
