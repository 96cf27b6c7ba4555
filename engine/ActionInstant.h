#pragma once

#include "engine/FiniteTimeAction.h"

namespace engine {

// An action that takes no time: its first step applies it and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

} // namespace engine
