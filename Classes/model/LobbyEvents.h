#pragma once

#include "model/EventsSlot.h"

// What the models tell the lobby screen when their data changes; HallManager listens.
class LobbyEvents : public EventsSlot<LobbyEvents> {
public:
    virtual ~LobbyEvents() = default;

    virtual void changeUserCoinNum() {}
    virtual void changeUserName() {}
    virtual void changeUserIcon() {}
    virtual void checkShining() {}
    virtual void refresh30MinOfferShining() {}
    virtual void setPromotionBtn() {}
};
