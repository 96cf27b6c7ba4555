#pragma once

#include "engine/ActionInterval.h"

#include <cstddef>
#include <vector>

namespace engine {

// Runs actions one after another; instant ones take no time, so a call at the end runs in the same
// frame as the end of the action before it.
class Sequence : public ActionInterval {
public:
    // nullptr when the list is empty or holds a nullptr.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Sequence* create(Actions*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Sequence() = default;

    std::vector<FiniteTimeAction*> actions_; // retained
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace engine
