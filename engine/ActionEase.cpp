/*
 * Wraps one inner action, starting and stopping it along with itself and passing it eased
 * progress.
 */
#include "engine/ActionEase.h"

namespace engine {

ActionEase::~ActionEase() {
    if (inner_ != nullptr) {
        inner_->release();
    }
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (action == nullptr) {
        return false;
    }
    action->retain();
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The ends bypass easing(), so rounding in a curve cannot keep the inner action from exactly
    // 1.
    inner_->update(t >= 1 ? 1.0f : (t <= 0 ? 0.0f : easing(t)));
}

} // namespace engine
