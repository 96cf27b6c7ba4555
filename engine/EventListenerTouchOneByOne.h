#pragma once

#include "engine/EventListener.h"

#include <functional>

namespace engine {

class Touch;

// One touch at a time: onTouchBegan decides whether this listener takes the touch; a taken touch
// then reaches onTouchMoved, onTouchEnded or onTouchCancelled. A swallowing listener that takes a
// touch keeps it from every listener asked after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

private:
    EventListenerTouchOneByOne() = default;

    bool swallowTouches_ = false;
};

} // namespace engine
