/*
 * Holds the current lobby listener, falling back to a do-nothing one so that get() never returns
 * null.
 */
#include "model/LobbyEvents.h"

namespace {

LobbyEvents& nobody() {
    static LobbyEvents events;
    return events;
}

LobbyEvents*& current() {
    static LobbyEvents* events = &nobody();
    return events;
}

} // namespace

LobbyEvents* LobbyEvents::get() {
    return current();
}

void LobbyEvents::set(LobbyEvents* events) {
    current() = events != nullptr ? events : &nobody();
}
