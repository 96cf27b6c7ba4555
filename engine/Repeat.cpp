/*
 * Plays an inner action for a set number of rounds inside one interval whose duration is the inner
 * duration times the count. update turns overall progress into a position within the current round
 * and ends, stops and restarts the inner action at round borders. startWithTarget has to come
 * first, since it resets the round counter.
 */
#include "engine/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (action == nullptr) {
        return nullptr;
    }
    return createWith(new Repeat(), [&](Repeat& repeat) {
        action->retain();
        repeat.inner_ = action;
        repeat.times_ = times;
        return repeat.initWithDuration(action->getDuration() * static_cast<float>(times));
    });
}

Repeat::~Repeat() {
    if (inner_ != nullptr) {
        inner_->release();
    }
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    roundsDone_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_) {
        inner_->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        inner_->stop();
        innerRunning_ = false;
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double length = inner_->getDuration();
    const double now = t * static_cast<double>(getDuration());
    // One call may pass several rounds. With 1 s rounds and times_ 2, t = 0.75 gives now = 1.5:
    // round 0 is completed, then round 1 gets 0.5.
    while (target_ != nullptr && roundsDone_ < times_) {
        const double roundStart = roundsDone_ * length;
        if (t < 1 && now + TIME_EPSILON < roundStart + length) {
            inner_->update(static_cast<float>((now - roundStart) / length));
            return;
        }
        inner_->update(1);
        // The inner update can end this action and clear target_, so no restart follows.
        if (target_ == nullptr) {
            return;
        }
        inner_->stop();
        innerRunning_ = false;
        if (++roundsDone_ < times_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
    }
}

} // namespace engine
