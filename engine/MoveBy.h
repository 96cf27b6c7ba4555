#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

// Moves by an offset. Moves of the same node add up: a position change made meanwhile (by code or
// another move) is kept.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveBy() = default;

    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
