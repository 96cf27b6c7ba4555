#pragma once

#include <cstdint>

#include "model/EventsSlot.h"

// What the models tell and ask the table screen's controller; MainGameManager listens. Until it is
// made no table was entered, so the chips at entry are 0, as a new manager would say.
class TableEvents : public EventsSlot<TableEvents> {
public:
    virtual ~TableEvents() = default;

    virtual void changeUserCoinNum() {}
    virtual int64_t getEnterGameCoin() const { return 0; }
};
