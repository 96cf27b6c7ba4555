/*
 * A listener that carries one callback taking a KeyCode; the private constructor leaves create()
 * as the way to get one.
 */
#pragma once

#include "engine/EventListener.h"
#include "engine/KeyCode.h"

#include <functional>

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode)> onKeyReleased;

private:
    EventListenerKeyboard() = default;
};

} // namespace engine
