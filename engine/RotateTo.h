#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Turns to an angle (degrees) the short way round; the end rotation is the start plus that turn,
// so it may differ from the angle by whole turns.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo() = default;

    float end_ = 0;
    float start_ = 0;
    float turn_ = 0;
};

} // namespace engine
