/*
 * An action that only lets its duration pass, as update changes nothing.
 */
#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createWith(new DelayTime(), [&](DelayTime& action) { return action.initWithDuration(duration); });
}

void DelayTime::update(float /*t*/) {}

} // namespace engine
