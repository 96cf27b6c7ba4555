/*
 * Declares notifications with empty bodies, so a listener overrides just the ones it needs and the
 * rest do nothing. The int of the two desk failures is a kind from the matching group of
 * constants, and the groups are numbered separately: 1 is CREATE_FAILED_MONEY in one and
 * JOIN_FAILED_CIPHER in the other.
 */
#pragma once

#include "model/EventsSlot.h"

// What the models tell the private-room dialogs; PrivateRoomManager listens.
class PrivateRoomEvents : public EventsSlot<PrivateRoomEvents> {
public:
    // Kinds of createDeskFailed.
    static constexpr int CREATE_FAILED_IN_DESK = 0;
    static constexpr int CREATE_FAILED_MONEY = 1;
    static constexpr int CREATE_FAILED_OTHER = 2;
    // Kinds of joinPrivateDeskFailed.
    static constexpr int JOIN_FAILED_IN_DESK = 0;
    static constexpr int JOIN_FAILED_CIPHER = 1;
    // The join kinds skip 2, so they cannot be treated as an unbroken range.
    static constexpr int JOIN_FAILED_DESK_GONE = 3;
    static constexpr int JOIN_FAILED_OTHER = 4;

    virtual ~PrivateRoomEvents() = default;

    virtual void createDeskFailed(int) {}
    virtual void joinPrivateDeskFailed(int) {}
    virtual void loadFriendDeskSuccess() {}
    virtual void loadFriendDeskFailed() {}
    virtual void refreshFriendList() {}
};
