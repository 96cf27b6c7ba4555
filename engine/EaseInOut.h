#pragma once

#include "engine/ActionEase.h"

namespace engine {

// Slow, fast, slow with a power curve of the given rate.
class EaseInOut : public ActionEase {
public:
    // nullptr for a nullptr action.
    static EaseInOut* create(ActionInterval* action, float rate);
    float easing(float t) const override;

private:
    EaseInOut() = default;

    float rate_ = 2;
};

} // namespace engine
