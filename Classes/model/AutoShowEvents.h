#pragma once

#include "model/EventsSlot.h"

// The offer wall's task id in the lobby's pop-up queue.
constexpr int AUTO_SHOW_OFFER_WALL = 21;

// What the game model queues for the lobby's pop-ups; HallAutoShowManager listens. Its queue lives
// for the whole process and may fill before the lobby is up: the manager is made at the app's start.
class AutoShowEvents : public EventsSlot<AutoShowEvents> {
public:
    virtual ~AutoShowEvents() = default;

    virtual void addAutoShowTask(int) {}
};
