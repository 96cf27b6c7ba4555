/*
 * Holds a finger's id with its current, previous and starting points; the delta is current less
 * previous, so a move from (10, 10) to (13, 14) gives (3, 4).
 */
#pragma once

#include "engine/Geometry.h"

namespace engine {

// One finger on the screen, in world (design) coordinates.
class Touch {
public:
    Touch(int id, const Vec2& location);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }
    void moveTo(const Vec2& location);

private:
    int id_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

} // namespace engine
