#pragma once

#include "model/EventsSlot.h"

// What the models tell the lobby when their data changes; HallManager listens (made at the app's
// start, so its notice queue hears every event).
class LobbyEvents : public EventsSlot<LobbyEvents> {
public:
    // Reasons of joinDeskFailed.
    static constexpr int JOIN_FAILED_IN_DESK = 0;
    static constexpr int JOIN_FAILED_MONEY = 1;
    static constexpr int JOIN_FAILED_OTHER = 2;

    virtual ~LobbyEvents() = default;

    virtual void refreshUserInfo() {}
    virtual void changeUserCoinNum() {}
    virtual void changeUserName() {}
    virtual void changeUserIcon() {}
    virtual void checkShining() {}
    virtual void refresh30MinOfferShining() {}
    virtual void setPromotionBtn() {}
    virtual void showPlayNowLoading(bool) {}
    virtual void joinDeskFailed(int) {}
    virtual void showRateNotification() {}
    virtual void checkLevelUpReward() {}
    // The server names a newer app version: the lobby queues its notice.
    virtual void suggestUpdate() {}
};
