/*
 * Eases an action with two mirrored exponential halves.
 */
#include "engine/EaseExponentialInOut.h"

#include <cmath>

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return createWith(new EaseExponentialInOut(), [&](EaseExponentialInOut& ease) { return ease.initWithAction(action); });
}

float EaseExponentialInOut::easing(float t) const {
    // u runs from -1 to 1; t = 0.25 gives 0.5 * 2^-5, about 0.016.
    const float u = 2.0f * t - 1.0f;
    return t < 0.5f ? 0.5f * std::pow(2.0f, 10.0f * u) : 0.5f * (2.0f - std::pow(2.0f, -10.0f * u));
}

} // namespace engine
