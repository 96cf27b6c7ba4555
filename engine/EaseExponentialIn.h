#pragma once

#include "engine/ActionEase.h"

namespace engine {

// Starts slowly and speeds up: 2^(10(t-1)).
class EaseExponentialIn : public ActionEase {
public:
    // nullptr for a nullptr action.
    static EaseExponentialIn* create(ActionInterval* action);
    float easing(float t) const override;

private:
    EaseExponentialIn() = default;
};

} // namespace engine
