/*
 * Default bodies for the connection calls: each logs its own name through one local helper and
 * changes nothing, and the two that return a value answer false after logging.
 */
#include "model/GameConnection.h"

#include "engine/Log.h"

namespace {

void unregistered(const char* call)
{
    engine::Log::print("GameConnection: no connection registered; %s ignored", call);
}

} // namespace

bool GameConnection::needKeepAlive() const
{
    unregistered("needKeepAlive");
    return false;
}

bool GameConnection::isConnected()
{
    unregistered("isConnected");
    return false;
}

void GameConnection::reset()
{
    unregistered("reset");
}

void GameConnection::stopKeepAlive()
{
    unregistered("stopKeepAlive");
}

void GameConnection::reconnectFromUser()
{
    unregistered("reconnectFromUser");
}
