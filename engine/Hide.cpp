/*
 * Makes the target node invisible when updated; the progress value is ignored, and without a
 * target nothing happens.
 */
#include "engine/Hide.h"

#include "engine/Node.h"

namespace engine {

Hide* Hide::create() {
    return createWith(new Hide(), [](Hide&) { return true; });
}

void Hide::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setVisible(false);
    }
}

} // namespace engine
