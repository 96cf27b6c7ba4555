// The part of the table controller that makes, leaves and forgets the table screen: it stands on
// the screens and the screen flow, so it is built with them.
#include "manager/MainGameManager.h"

#include "app/LayerSwitchManager.h"
#include "app/VespraManager.h"
#include "manager/GameAccountManager.h"
#include "manager/GameButtonManager.h"
#include "manager/GameDialogManager.h"
#include "manager/HallManager.h"
#include "manager/PlayerManager.h"
#include "manager/PokerTypeActManager.h"
#include "gamescene/MainGameLayer.h"
#include "model/BlacklistModel.h"
#include "model/GameDeskModel.h"
#include "socket/RequestResponseManager.h"

MainGameLayer* MainGameManager::getGameLayer()
{
    if (gameLayer_ == nullptr) {
        gameLayer_ = MainGameLayer::create();
        if (gameLayer_ != nullptr) {
            gameLayer_->retain();
        }
    }
    return gameLayer_;
}

void MainGameManager::quit()
{
    inGame_ = false;
    RequestResponseManager::getInstance()->stopKeepAlive();
    if (gameLayer_ != nullptr) {
        gameLayer_->stopAllAct();
        gameLayer_->setEnableOperator(false);
        BlacklistModel::getInstance()->saveChatBlocksToLocal();
        gameLayer_->release();
        gameLayer_ = nullptr;
    }
    PokerTypeActManager::getInstance()->quit();
    GameAccountManager::getInstance()->quit();
    PlayerManager::getInstance()->quit();
    GameButtonManager::getInstance()->quit();
    GameDialogManager::getInstance()->quit();
    playerChange_ = false;
    playerStateChange_ = false;
    userStandByReason_ = -1;
    hasSubmitPoker_ = 0;
}

void MainGameManager::reconnectFromUser()
{
    RequestResponseManager* connection = RequestResponseManager::getInstance();
    if (!connection->isConnected()) {
        connection->reconnectFromUser();
    }
}

void MainGameManager::exitMainGame()
{
    if (!inGame_) {
        return;
    }
    quit();
    HallManager::getInstance()->setNeedLoadAfterDesk(true);
    // Cleared now rather than when the engine releases the old screen, so that a quick re-join
    // keeps the desk data its own snapshot writes.
    GameDeskModel::getInstance()->clearAllDeskData();
    VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_LEFT);
}

void MainGameManager::clientExitMainGame()
{
    GameDeskModel::addQuitDeskRequest();
    GameDeskModel::getInstance()->setDeskID(-1);
    exitMainGame();
}
