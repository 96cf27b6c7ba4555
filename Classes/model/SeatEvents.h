#pragma once

#include "model/EventsSlot.h"

// What the player model tells the table's seats; PlayerManager listens.
class SeatEvents : public EventsSlot<SeatEvents> {
public:
    virtual ~SeatEvents() = default;

    virtual void refreshPlayerInfo(int) {}
};
