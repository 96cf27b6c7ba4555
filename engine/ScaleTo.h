/*
 * Interval action towards an absolute scale; the single-value factory uses one value for both
 * axes, and the start values are read when it begins.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleTo() = default;

    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

} // namespace engine
