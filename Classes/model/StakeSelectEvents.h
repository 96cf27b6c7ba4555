#pragma once

#include "model/EventsSlot.h"

// What the game model tells the stake choice; StakeSelectManager listens (made at the app's start).
class StakeSelectEvents : public EventsSlot<StakeSelectEvents> {
public:
    virtual ~StakeSelectEvents() = default;

    virtual void setEnableSelectSeat(bool) {}
};
