/*
 * Turns a node by a relative angle, adding the elapsed share of it to the rotation read at start.
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return createWith(new RotateBy(), [&](RotateBy& action) {
        action.delta_ = degrees;
        return action.initWithDuration(duration);
    });
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read on each start, so a second run continues from the current angle.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_ != nullptr) {
        target_->setRotation(start_ + delta_ * (t >= 1 ? 1.0f : t));
    }
}

} // namespace engine
