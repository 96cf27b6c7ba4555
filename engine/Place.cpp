/*
 * Moves the target node to a stored position on update, ignoring the time and doing nothing
 * without a target.
 */
#include "engine/Place.h"

#include "engine/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    return createWith(new Place(), [&](Place& action) {
        action.position_ = position;
        return true;
    });
}

void Place::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setPosition(position_);
    }
}

} // namespace engine
