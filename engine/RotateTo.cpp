/*
 * Turns a node to an absolute angle, choosing the direction at start and interpolating along it.
 */
#include "engine/RotateTo.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createWith(new RotateTo(), [&](RotateTo& action) {
        action.end_ = degrees;
        return action.initWithDuration(duration);
    });
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    // From 350 to 10 the raw difference is -340, which becomes 20, so the node runs from 350 to
    // 370.
    turn_ = std::fmod(end_, 360.0f) - start_;
    if (turn_ > 180) {
        turn_ -= 360;
    } else if (turn_ < -180) {
        turn_ += 360;
    }
}

void RotateTo::update(float t) {
    if (target_ != nullptr) {
        target_->setRotation(start_ + turn_ * (t >= 1 ? 1.0f : t));
    }
}

} // namespace engine
