/*
 * Sums frame times and hands them to update() as a fraction of the duration.
 */
#include "engine/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(std::max(0.0f, duration));
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const {
    return elapsed_ + TIME_EPSILON >= getDuration();
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    const double duration = getDuration();
    // A zero duration goes straight to 1 and is never divided by. With duration 2, elapsed 0.5
    // gives 0.25.
    const double t = (duration <= 0 || elapsed_ + TIME_EPSILON >= duration) ? 1.0 : elapsed_ / duration;
    update(static_cast<float>(std::max(0.0, t)));
}

} // namespace engine
