/*
 * Keeps the enabled and selected flags of a tappable node and runs its callback on activation.
 * Changing a flag draws nothing here; a subclass that shows the state overrides the virtual
 * setters.
 */
#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    return createWith(new MenuItem(), [&](MenuItem& item) { return item.initWithCallback(std::move(callback)); });
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    callback_ = std::move(callback);
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) {
        return;
    }
    // The callback may remove this item, or replace its own callback.
    retain();
    // Runs from a local copy, since a callback that calls setCallback would otherwise destroy the
    // function object it is running in.
    Callback callback = callback_;
    callback(this);
    release();
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

} // namespace engine
