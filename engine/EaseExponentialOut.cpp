/*
 * Eases an action along a flattening exponential.
 */
#include "engine/EaseExponentialOut.h"

#include <cmath>

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createWith(new EaseExponentialOut(), [&](EaseExponentialOut& ease) { return ease.initWithAction(action); });
}

float EaseExponentialOut::easing(float t) const {
    // t = 0 gives exactly 0; t = 0.5 gives 1 - 2^-5, about 0.969.
    return 1.0f - std::pow(2.0f, -10.0f * t);
}

} // namespace engine
