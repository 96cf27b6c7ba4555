// The part of the table controller that makes, leaves and forgets the table screen: it stands on
// the screens and the screen flow, so it is built with them.
#include "manager/MainGameManager.h"

#include "app/LayerSwitchManager.h"
#include "app/VespraManager.h"
#include "gamescene/MainGameLayer.h"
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
    RequestResponseManager::getInstance()->stopKeepAlive();
    if (gameLayer_ == nullptr) {
        return;
    }
    gameLayer_->stopAllActions();
    gameLayer_->setEnableOperator(false);
    gameLayer_->release();
    gameLayer_ = nullptr;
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
    if (gameLayer_ == nullptr) {
        return;
    }
    quit();
    VespraManager::getInstance()->enterHall(SWITCH_TYPE_FROM_LEFT);
}

void MainGameManager::clientExitMainGame()
{
    GameDeskModel::getInstance()->setDeskID(-1);
    exitMainGame();
}
