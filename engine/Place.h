/*
 * An instant action that places its target at the position given to create().
 */
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Geometry.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;

private:
    Place() = default;

    Vec2 position_;
};

} // namespace engine
