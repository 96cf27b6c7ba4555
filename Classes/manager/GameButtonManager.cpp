#include "manager/GameButtonManager.h"

#include "model/GameDeskModel.h"

GameButtonManager* GameButtonManager::getInstance()
{
    static GameButtonManager instance;
    return &instance;
}

void GameButtonManager::setAutoReadyBtnVisible(bool visible)
{
    // The button and its digits belong to the table screen, which is not built yet.
    if (visible) {
        GameDeskModel::getInstance()->startAutoReadyCountdown();
    } else {
        GameDeskModel::getInstance()->stopAutoReadyCountdown();
    }
}
