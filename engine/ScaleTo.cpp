/*
 * Scales a node from the scale it has at start to fixed end values, with each axis interpolated on
 * its own.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith(new ScaleTo(), [&](ScaleTo& action) {
        action.endX_ = scaleX;
        action.endY_ = scaleY;
        return action.initWithDuration(duration);
    });
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // The end values are written directly, since start + (end - start) can miss them by a rounding
    // step.
    if (t >= 1) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
    }
}

} // namespace engine
