#pragma once

#include "engine/Action.h"

namespace engine {

class ActionInterval;

// Runs an action again and again until it is stopped; time left over at the end of a round carries
// into the next one.
class RepeatForever : public Action {
public:
    // nullptr for a nullptr action.
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    void update(float t) override;

private:
    RepeatForever() = default;

    ActionInterval* inner_ = nullptr; // retained
};

} // namespace engine
