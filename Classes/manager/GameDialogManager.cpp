#include "manager/GameDialogManager.h"

// Each operation refreshes a dialog of the table screen; the dialogs are not built yet, so there is
// none to refresh.

GameDialogManager* GameDialogManager::getInstance()
{
    static GameDialogManager instance;
    return &instance;
}

void GameDialogManager::refreshPlayerDialogInfo()
{
}

void GameDialogManager::playerChange()
{
}

void GameDialogManager::changeUserCoinNum()
{
}

void GameDialogManager::showOrHide(int)
{
}

void GameDialogManager::showPlayerDialog(int)
{
}
