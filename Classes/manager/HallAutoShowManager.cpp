/*
 * Opens queued lobby pop-ups one after another: addAutoShowTask() appends an id, and update()
 * opens the front one once no registered dialog is visible. The registry holds plain pointers, so
 * leaveHall() has to empty it when the lobby goes.
 */
#include "manager/HallAutoShowManager.h"

#include "common/BaseDialog.h"
#include "utils/OSUtil.h"

HallAutoShowManager* HallAutoShowManager::getInstance()
{
    static HallAutoShowManager instance;
    return &instance;
}

HallAutoShowManager::HallAutoShowManager()
{
    AutoShowEvents::set(this);
}

void HallAutoShowManager::registToAutoShow(int id, BaseDialog* dialog)
{
    dialogs_.emplace(id, dialog);
}

void HallAutoShowManager::addAutoShowTask(int id)
{
    tasks_.push_back(id);
}

void HallAutoShowManager::update()
{
    if (tasks_.empty() || haveDialogShown()) {
        return;
    }
    const int id = tasks_.front();
    // The offer wall is opened through OSUtil and needs no entry in the registry.
    if (id == AUTO_SHOW_OFFER_WALL) {
        OSUtil::showOfferWallDialog();
    } else if (BaseDialog* dialog = getDialog(id)) {
        dialog->show();
    }
    // An id without a dialog is dropped too, so it cannot block those behind it.
    tasks_.pop_front();
}

void HallAutoShowManager::leaveHall()
{
    tasks_.clear();
    dialogs_.clear();
}

bool HallAutoShowManager::haveDialogShown() const
{
    for (const auto& entry : dialogs_) {
        if (entry.second != nullptr && entry.second->isVisible()) {
            return true;
        }
    }
    return false;
}

BaseDialog* HallAutoShowManager::getDialog(int id) const
{
    const auto found = dialogs_.find(id);
    return found == dialogs_.end() ? nullptr : found->second;
}
