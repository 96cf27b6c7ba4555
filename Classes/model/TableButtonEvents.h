#pragma once

#include "model/EventsSlot.h"

// What the desk model tells the table's buttons; GameButtonManager listens.
class TableButtonEvents : public EventsSlot<TableButtonEvents> {
public:
    virtual ~TableButtonEvents() = default;

    virtual void setAutoReadyBtnVisible(bool) {}
};
