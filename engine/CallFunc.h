#pragma once

#include "engine/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function once when it runs (in a sequence: when the actions before it have ended).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;

private:
    CallFunc() = default;

    std::function<void()> function_;
};

} // namespace engine
