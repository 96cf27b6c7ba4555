/*
 * Makes touch listeners, autoreleased before they are returned, with their callbacks still empty.
 */
#include "engine/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    EventListenerTouchOneByOne* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

} // namespace engine
