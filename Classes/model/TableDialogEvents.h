#pragma once

#include "model/EventsSlot.h"

// What the player model tells the table's dialogs; GameDialogManager listens.
class TableDialogEvents : public EventsSlot<TableDialogEvents> {
public:
    virtual ~TableDialogEvents() = default;

    virtual void refreshPlayerDialogInfo() {}
    virtual void playerChange() {}
    virtual void changeUserCoinNum() {}
};
