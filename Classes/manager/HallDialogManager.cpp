#include "manager/HallDialogManager.h"

#include <cstddef>

HallDialogManager* HallDialogManager::getInstance()
{
    static HallDialogManager instance;
    return &instance;
}

// The lobby dialogs come with the lobby screen; there is none to show yet.
void HallDialogManager::showDialog(int) {}

BaseDialog* HallDialogManager::getDialog(int id) const
{
    return id < 0 || id >= static_cast<int>(dialogs_.size()) ? nullptr : dialogs_[static_cast<std::size_t>(id)];
}

void HallDialogManager::setDialog(int id, BaseDialog* dialog)
{
    if (id >= 0 && id < static_cast<int>(dialogs_.size())) {
        dialogs_[static_cast<std::size_t>(id)] = dialog;
    }
}
