// The part of the lobby-level model that reaches the game-server connection: it stands on the
// table road, so it is built with the screens.
#include "model/GameModel.h"

#include "socket/RequestResponseManager.h"

void GameModel::connectToServer(bool backToDesk)
{
    setIsBackToDesk(backToDesk);
    // The lobby's join-table overlay comes with the lobby screen.
    RequestResponseManager::getInstance()->setServer(serverHost_, static_cast<unsigned short>(serverPort_));
}
