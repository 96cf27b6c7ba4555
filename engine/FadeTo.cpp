/*
 * Moves a node's opacity linearly from the value read when the action starts to the end value
 * given at creation.
 */
#include "engine/FadeTo.h"

#include "engine/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createWith(new FadeTo(), [&](FadeTo& action) { return action.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    end_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // From 255 to 0 at t = 0.25 this gives 191.25, stored as 191; from t = 1 on it is exactly the
    // end value.
    const float value = t >= 1 ? end_ : start_ + (end_ - start_) * t;
    target_->setOpacity(static_cast<uint8_t>(value));
}

} // namespace engine
