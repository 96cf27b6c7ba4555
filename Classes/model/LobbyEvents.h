#pragma once

// What the models tell the lobby screen when their data changes. The lobby controller registers
// itself when it is made; until then the calls go nowhere, as there is no lobby to show them.
// Main thread only.
class LobbyEvents {
public:
    virtual ~LobbyEvents() = default;

    virtual void changeUserCoinNum() {}
    virtual void changeUserName() {}
    virtual void changeUserIcon() {}
    virtual void checkShining() {}
    virtual void refresh30MinOfferShining() {}
    virtual void setPromotionBtn() {}

    // Never null.
    static LobbyEvents* get();
    // Not owned: the listener lives for the whole process.
    static void set(LobbyEvents* events);
};
