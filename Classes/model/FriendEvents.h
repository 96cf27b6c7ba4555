/*
 * Carries the outcome of friend, gift and message requests to whichever listener is registered.
 */
#pragma once

#include <string>

#include "model/EventsSlot.h"

// What the friend and message models tell the friends and message dialogs; FriendManager listens.
class FriendEvents : public EventsSlot<FriendEvents> {
public:
    static constexpr int TAB_FRIENDS = 0;
    static constexpr int TAB_GIFTS = 1;
    static constexpr int TAB_MESSAGES = 2;
    static constexpr int TAB_SEARCH = 3;

    virtual ~FriendEvents() = default;

    // The bodies are empty rather than pure because EventsSlot creates an object of this very
    // class as its silent listener.
    virtual void refreshListTab(int) {}
    virtual void sendGiftSuccess(int) {}
    virtual void sendGiftFailed(int) {}
    virtual void openGiftSuccess(int) {}
    virtual void openGiftFailed(int) {}
    virtual void searchFriendSuccess() {}
    virtual void searchFriendFailed() {}
    virtual void sendMessagesSuccess() {}
    virtual void sendMessagesFailed(int, const std::string&) {}
};
