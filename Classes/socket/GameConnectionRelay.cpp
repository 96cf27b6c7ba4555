/*
 * Passes connection calls straight on to RequestResponseManager and keeps no state of its own.
 * install() has to run before the controllers use GameConnection, and its static relay keeps the
 * registered pointer valid afterwards.
 */
#include "socket/GameConnectionRelay.h"

#include "socket/RequestResponseManager.h"

void GameConnectionRelay::install()
{
    static GameConnectionRelay relay;
    GameConnection::set(&relay);
}

bool GameConnectionRelay::needKeepAlive() const
{
    return RequestResponseManager::getInstance()->needKeepAlive();
}

bool GameConnectionRelay::isConnected()
{
    return RequestResponseManager::getInstance()->isConnected();
}

void GameConnectionRelay::reset()
{
    RequestResponseManager::getInstance()->reset();
}

void GameConnectionRelay::stopKeepAlive()
{
    RequestResponseManager::getInstance()->stopKeepAlive();
}

void GameConnectionRelay::reconnectFromUser()
{
    RequestResponseManager::getInstance()->reconnectFromUser();
}
