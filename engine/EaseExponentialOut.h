#pragma once

#include "engine/ActionEase.h"

namespace engine {

// Starts fast and slows down: 1-2^(-10t).
class EaseExponentialOut : public ActionEase {
public:
    // nullptr for a nullptr action.
    static EaseExponentialOut* create(ActionInterval* action);
    float easing(float t) const override;

private:
    EaseExponentialOut() = default;
};

} // namespace engine
