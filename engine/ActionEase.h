#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Runs an action along a curve: the inner action sees easing(t) in place of t. Every curve maps 0 to
// 0 and 1 to 1 exactly, so eased actions end where the plain ones do.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    virtual float easing(float t) const = 0;

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);

private:
    ActionInterval* inner_ = nullptr; // retained
};

} // namespace engine
