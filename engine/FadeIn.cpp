/*
 * Builds a fade whose end opacity is fixed at 255.
 */
#include "engine/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return createWith(new FadeIn(), [&](FadeIn& action) { return action.initWithDuration(duration, 255); });
}

} // namespace engine
