#include "manager/StakeSelectManager.h"

#include "common/NotificationDialog.h"
#include "hall/StakeSelectDialog.h"
#include "manager/HallManager.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"

StakeSelectManager* StakeSelectManager::getInstance()
{
    static StakeSelectManager instance;
    return &instance;
}

StakeSelectManager::StakeSelectManager()
{
    StakeSelectEvents::set(this);
}

StakeSelectManager::~StakeSelectManager()
{
    quit();
}

void StakeSelectManager::showDialog()
{
    if (stakeSelectDialog_ != nullptr) {
        stakeSelectDialog_->show();
    }
}

void StakeSelectManager::selectStake(int stake)
{
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(deskType_, stake, deskSeat_);
    if (desk == nullptr) {
        return;
    }
    const int deskConfigId = desk->getDeskId();
    if (!GameModel::getInstance()->enableSelect(deskConfigId)) {
        HallManager::getInstance()->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        return;
    }
    if (stakeSelectDialog_ != nullptr) {
        stakeSelectDialog_->selectStake(stake);
    }
    GameModel::getInstance()->choseGameServer(deskConfigId, deskType_);
}

void StakeSelectManager::enterGame(int deskConfigId, int deskType)
{
    HallManager::getInstance()->showPlayNowLoading(true);
    GameModel::getInstance()->choseGameServer(deskConfigId, deskType);
}

void StakeSelectManager::joinDeskFailed()
{
    if (stakeSelectDialog_ != nullptr && stakeSelectDialog_->isVisible()) {
        stakeSelectDialog_->joinDeskFailed();
    }
}
