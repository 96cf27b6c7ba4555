#pragma once

#include "model/EventsSlot.h"

// What the models tell the store dialogs; StoreManager listens.
class StoreEvents : public EventsSlot<StoreEvents> {
public:
    virtual ~StoreEvents() = default;

    virtual void refreshNewGiftAndNormalData() {}
    virtual void refreshMonthOfferData() {}
    virtual void refreshSpecialOfferData() {}
    virtual void start30MinOffer() {}
};
