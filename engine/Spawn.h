#pragma once

#include "engine/ActionInterval.h"

#include <vector>

namespace engine {

// Runs actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    // nullptr when the list is empty or holds a nullptr.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Spawn* create(Actions*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Spawn() = default;

    std::vector<FiniteTimeAction*> actions_; // retained
    std::vector<bool> finished_;
};

} // namespace engine
