/*
 * Builds a fade whose end opacity is fixed at 0.
 */
#include "engine/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    return createWith(new FadeOut(), [&](FadeOut& action) { return action.initWithDuration(duration, 0); });
}

} // namespace engine
