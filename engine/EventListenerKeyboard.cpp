/*
 * Makes keyboard listeners on the heap and marks them for autorelease before returning them.
 */
#include "engine/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    EventListenerKeyboard* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

} // namespace engine
