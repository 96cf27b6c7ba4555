#include "manager/LoginManager.h"

#include "model/ConfigModel.h"
#include "model/FriendModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/MissionModel.h"
#include "model/StoreModel.h"
#include "net/GeneralRequestTask.h"
#include "net/RequestController.h"

LoginManager* LoginManager::getInstance()
{
    static LoginManager instance;
    return &instance;
}

void LoginManager::setScreenHooks(ScreenHooks hooks)
{
    hooks_ = std::move(hooks);
}

void LoginManager::loginFailed()
{
    if (hooks_.loginFailed) {
        hooks_.loginFailed();
    }
}

void LoginManager::showBindFbConfirmNotification()
{
    if (hooks_.showBindConfirm) {
        hooks_.showBindConfirm();
    }
}

void LoginManager::loginSuccess()
{
    ConfigModel* config = ConfigModel::getInstance();
    config->init();
    config->loadLocal();
    auto* batch = new GeneralRequestTask(RequestController::BATCH_COMMAND);
    batch->setIsLoginLoadData(true);
    batch->addCommand(GameModel::getInstance()->getLoadBeforeInCommand());
    batch->addCommand(MissionModel::getInstance()->getLoadMissionCommand(0));
    batch->addCommand(FriendModel::getInstance()->getLoadFriendCommand());
    batch->addCommand(FriendModel::getInstance()->getLoadFriendRequestCommand());
    batch->addCommand(FriendModel::getInstance()->getLoadGiftCommand());
    batch->addCommand(StoreModel::getInstance()->getLoadPromotionTypeCommand());
    batch->addCommand(MessageModel::getInstance()->getLoadMessageCommand());
    batch->addCommand(MessageModel::getInstance()->getLoadHandResultCommand());
    RequestController::getInstance()->addRequestTask(batch);
}

void LoginManager::loadLoginDataFinish()
{
    if (hooks_.loginDataLoaded) {
        hooks_.loginDataLoaded();
    }
}

// The Facebook bridge has no login listeners to register yet.
void LoginManager::initManager() {}
