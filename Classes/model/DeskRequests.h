#pragma once

#include <string>
#include <vector>

#include "model/EventsSlot.h"
#include "model/Poker.h"

// The game-server messages the desk and game models send. DeskRequestSender (socket) builds each
// request at the call, with the session of that moment, and queues it; it is registered at the
// app's start. Unregistered, nothing is sent.
class DeskRequests : public EventsSlot<DeskRequests> {
public:
    virtual ~DeskRequests() = default;

    virtual void setServer(const std::string&, unsigned short) {}
    virtual void joinDesk() {}
    virtual void createDesk(int, const std::string&, const std::vector<int>&) {}
    virtual void joinSpDesk(int, const std::string&) {}
    virtual void ready(bool) {}
    virtual void submitCards(bool, const std::vector<Poker>&) {}
    virtual void chatMsg(const std::string&) {}
    virtual void addFriend(int) {}
    virtual void gift(int, int) {}
    virtual void sitDown() {}
    virtual void standBy() {}
    virtual void quitDesk() {}
    virtual void invite(int, const std::vector<int>&) {}
};
