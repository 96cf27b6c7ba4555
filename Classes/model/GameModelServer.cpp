// The part of the lobby-level model that reaches the game-server connection: it stands on the
// table road, so it is built with the screens.
#include "model/GameModel.h"

#include <memory>

#include "manager/HallManager.h"
#include "socket/ClientUserCreateDeskRequest.h"
#include "socket/ClientUserJoinDeskRequest.h"
#include "socket/ClientUserJoinSpDeskRequest.h"
#include "socket/RequestResponseManager.h"

void GameModel::connectToServer(bool backToDesk)
{
    setIsBackToDesk(backToDesk);
    if (backToDesk) {
        HallManager::getInstance()->showPlayNowLoading(true);
    }
    RequestResponseManager::getInstance()->setServer(serverHost_, static_cast<unsigned short>(serverPort_));
}

void GameModel::addJoinDeskRequest()
{
    std::unique_ptr<mina::IRequest> request;
    switch (curGameModel_) {
    case GAME_MODE_QUICK_PLAY:
        request = std::make_unique<ClientUserJoinDeskRequest>();
        break;
    case GAME_MODE_CREATE_PRIVATE:
        request = std::make_unique<ClientUserCreateDeskRequest>(createStake_, createCipher_, inviteIds_);
        break;
    case GAME_MODE_JOIN_PRIVATE:
        request = std::make_unique<ClientUserJoinSpDeskRequest>(joinDeskId_, joinCipher_);
        break;
    default:
        return;
    }
    RequestResponseManager::getInstance()->addRequest(request.release());
}
