#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Does nothing for a while; a pause inside a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;

private:
    DelayTime() = default;
};

} // namespace engine
