/*
 * Runs several actions side by side over the longest duration. An update turns the shared fraction
 * into seconds and from that gives each unfinished action its own fraction, so shorter ones end
 * early. The finished_ flags, cleared at every start, keep an ended action from being updated or
 * stopped again.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        return nullptr;
    }
    return createWith(new Spawn(), [&](Spawn& spawn) {
        float longest = 0;
        for (FiniteTimeAction* action : actions) {
            action->retain();
            spawn.actions_.push_back(action);
            longest = std::max(longest, action->getDuration());
        }
        spawn.finished_.assign(actions.size(), false);
        return spawn.initWithDuration(longest);
    });
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = t * static_cast<double>(getDuration());
    // The target is checked on every round because an action's update may stop this spawn.
    for (size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        if (finished_[i]) {
            continue;
        }
        const double length = actions_[i]->getDuration();
        // With durations 1 and 4, t = 0.5 gives now = 2: the first action gets 1 and ends, the
        // second gets 2 / 4 = 0.5.
        const bool ends = t >= 1 || now + TIME_EPSILON >= length;
        actions_[i]->update(ends ? 1.0f : static_cast<float>(now / length));
        if (ends && target_ != nullptr) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
}

} // namespace engine
