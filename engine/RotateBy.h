/*
 * Interval action that adds a relative turn in degrees to the rotation its target has at start.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy() = default;

    float delta_ = 0;
    float start_ = 0;
};

} // namespace engine
