/*
 * Moves a node by an offset over time, measuring from where its last update left the node.
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createWith(new MoveBy(), [&](MoveBy& action) {
        action.delta_ = delta;
        return action.initWithDuration(duration);
    });
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // Shifts the start by whatever moved the node since the last update: left at x 10 and found at
    // 13, start_ gains 3.
    start_ += target_->getPosition() - previous_;
    const Vec2 position = t >= 1 ? start_ + delta_ : start_ + delta_ * t;
    target_->setPosition(position);
    previous_ = position;
}

} // namespace engine
