/*
 * Eases an action along a rising power of two.
 */
#include "engine/EaseExponentialIn.h"

#include <cmath>

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createWith(new EaseExponentialIn(), [&](EaseExponentialIn& ease) { return ease.initWithAction(action); });
}

float EaseExponentialIn::easing(float t) const {
    // Half way, t = 0.5 gives 2^-5, about 0.031.
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}

} // namespace engine
