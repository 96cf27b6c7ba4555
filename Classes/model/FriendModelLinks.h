#pragma once

#include "model/EventsSlot.h"

// What the friend model tells the message model above it when friends go: their conversations go
// too. ModelLinks forwards each call to MessageModel; it is registered at the app's start.
// Unregistered, each call only logs and every conversation is kept.
class FriendModelLinks : public EventsSlot<FriendModelLinks> {
public:
    virtual ~FriendModelLinks() = default;

    virtual void removeNotFriMsg();
    virtual void deleteMsgByUid(int uid);
};
