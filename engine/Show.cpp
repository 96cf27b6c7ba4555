/*
 * Makes the target visible on update, whatever t is; does nothing without a target.
 */
#include "engine/Show.h"

#include "engine/Node.h"

namespace engine {

Show* Show::create() {
    return createWith(new Show(), [](Show&) { return true; });
}

void Show::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setVisible(true);
    }
}

} // namespace engine
