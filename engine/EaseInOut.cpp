/*
 * Eases an action with two mirrored power curves.
 */
#include "engine/EaseInOut.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createWith(new EaseInOut(), [&](EaseInOut& ease) {
        ease.rate_ = rate;
        return ease.initWithAction(action);
    });
}

float EaseInOut::easing(float t) const {
    const float u = 2.0f * t;
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return u < 1 ? 0.5f * std::pow(u, rate_) : 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

} // namespace engine
