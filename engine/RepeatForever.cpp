/*
 * Loops an interval action without end. The inner action keeps the time: step forwards each frame
 * to it and, once it is done, stops it and starts it afresh on the same target.
 */
#include "engine/RepeatForever.h"

#include "engine/ActionInterval.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (action == nullptr) {
        return nullptr;
    }
    return createWith(new RepeatForever(), [&](RepeatForever& repeat) {
        action->retain();
        repeat.inner_ = action;
        return true;
    });
}

RepeatForever::~RepeatForever() {
    if (inner_ != nullptr) {
        inner_->release();
    }
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (target_ == nullptr || !inner_->isDone()) {
        return;
    }
    // Measured before the restart. A 1 s action at 0.9 s that is stepped by 0.3 leaves 0.2 for the
    // new round.
    const double overshoot = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (overshoot > ActionInterval::TIME_EPSILON) {
        inner_->step(static_cast<float>(overshoot));
    }
}

void RepeatForever::update(float t) {
    inner_->update(t);
}

} // namespace engine
