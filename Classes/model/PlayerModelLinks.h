#pragma once

#include "model/EventsSlot.h"

// What the seats' model asks of the desk model above it. ModelLinks answers from GameDeskModel; it
// is registered at the app's start. Unregistered, the call logs and answers no game type (0), as a
// desk that was never set up would.
class PlayerModelLinks : public EventsSlot<PlayerModelLinks> {
public:
    virtual ~PlayerModelLinks() = default;

    virtual int getGameType() const;
};
