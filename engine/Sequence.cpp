/*
 * Plays actions back to back: creation adds the durations up and notes in starts_ the second at
 * which each action begins. An update turns the fraction of the whole into seconds, then drives
 * the current action with a fraction of its own. The position is kept between updates, so
 * startWithTarget has to run first to reset it.
 */
#include "engine/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        return nullptr;
    }
    return createWith(new Sequence(), [&](Sequence& sequence) {
        double total = 0;
        for (FiniteTimeAction* action : actions) {
            action->retain();
            sequence.actions_.push_back(action);
            sequence.starts_.push_back(total);
            total += action->getDuration();
        }
        return sequence.initWithDuration(static_cast<float>(total));
    });
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Actions that have run out were stopped by update, so at most the one in progress is left.
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = t * static_cast<double>(getDuration());
    while (target_ != nullptr && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        // With durations 1 and 3, t = 0.5 gives now = 2: the first action ends and the second gets
        // (2 - 1) / 3 = 0.33.
        const double start = starts_[current_];
        const double length = action->getDuration();
        if (t < 1 && now + TIME_EPSILON < start + length) {
            action->update(static_cast<float>((now - start) / length));
            return;
        }
        action->update(1);
        if (target_ == nullptr) {
            return; // the action's end stopped this sequence
        }
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

} // namespace engine
