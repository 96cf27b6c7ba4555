/*
 * Interpolates a node's position between two fixed points, overwriting changes made to it in
 * between.
 */
#include "engine/MoveTo.h"

#include "engine/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createWith(new MoveTo(), [&](MoveTo& action) {
        action.end_ = position;
        return action.initWithDuration(duration);
    });
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_ != nullptr) {
        // The end is used as it is, because start_ + (end_ - start_) can miss it by rounding.
        target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
    }
}

} // namespace engine
