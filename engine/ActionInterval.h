#pragma once

#include "engine/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Each step adds the frame time; the action is done, and has
// applied update(1), once the summed frame times reach the duration.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;

    double getElapsed() const { return elapsed_; }

    // Sums of float frame times miss an exact end by a rounding step; this much short counts as done.
    static constexpr double TIME_EPSILON = 1e-6;

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

private:
    double elapsed_ = 0;
};

} // namespace engine
