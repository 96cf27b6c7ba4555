#include "manager/HallDialogManager.h"

HallDialogManager* HallDialogManager::getInstance()
{
    static HallDialogManager instance;
    return &instance;
}

// The lobby dialogs come with the lobby screen; there is none to show yet.
void HallDialogManager::showDialog(int) {}

BaseDialog* HallDialogManager::getDialog(int) const
{
    return nullptr;
}
