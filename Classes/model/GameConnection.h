#pragma once

#include "model/EventsSlot.h"

// What the table and lobby controllers ask of the game-server connection. GameConnectionRelay
// (socket) hands each call to RequestResponseManager; it is registered at the app's start.
// Unregistered, each call only logs, and the questions answer as a closed connection would: not
// connected, no keep-alive wanted.
class GameConnection : public EventsSlot<GameConnection> {
public:
    virtual ~GameConnection() = default;

    virtual bool needKeepAlive() const;
    virtual bool isConnected();
    virtual void reset();
    virtual void stopKeepAlive();
    virtual void reconnectFromUser();
};
