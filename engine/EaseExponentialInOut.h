#pragma once

#include "engine/ActionEase.h"

namespace engine {

// Slow, fast, slow: the exponential in curve for the first half, out for the second.
class EaseExponentialInOut : public ActionEase {
public:
    // nullptr for a nullptr action.
    static EaseExponentialInOut* create(ActionInterval* action);
    float easing(float t) const override;

private:
    EaseExponentialInOut() = default;
};

} // namespace engine
