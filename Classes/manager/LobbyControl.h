#pragma once

#include <functional>

// What the lobby's dialog managers ask of the lobby's controller above them: its notice queue, its
// join overlay and the offer badge. HallManager implements it; the app's start registers how to reach
// it, and that reaches it when a call comes, so the controller is made when it was before.
// Unregistered, each call only logs and the overlay counts as hidden.
class LobbyControl {
public:
    using Source = std::function<LobbyControl*()>;

    static void setSource(Source source);
    // Never null.
    static LobbyControl* get();

    virtual ~LobbyControl() = default;

    virtual void addNotification(int type);
    virtual void showPlayNowLoading(bool show);
    virtual bool isPlayNowLoadingVisible() const;
    virtual void refresh30MinOfferShining();
};
