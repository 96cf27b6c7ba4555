/*
 * Builds the lobby's dialogs through the registered Builders and answers for them by id.
 * initDialog() fills dialogs_ and then hands the finished list to the managers; quit() lets those
 * managers forget their dialogs before the list is cleared. The pointers are not owned here, so
 * quit() must run when the lobby layer goes.
 */
#include "manager/HallDialogManager.h"

#include <utility>

#include "common/BaseDialog.h"
#include "engine/Log.h"
#include "utils/LayoutUtil.h"

namespace {

HallDialogManager::ManagersQuit& managersQuit()
{
    static HallDialogManager::ManagersQuit hook;
    return hook;
}

} // namespace

HallDialogManager* HallDialogManager::getInstance()
{
    static HallDialogManager instance;
    return &instance;
}

void HallDialogManager::setManagersQuit(ManagersQuit hook)
{
    managersQuit() = std::move(hook);
}

const HallDialogManager::Builders* HallDialogManager::builders() const
{
    if (builders_ == nullptr) {
        engine::Log::print("HallDialogManager: no lobby dialog builders registered, the call does nothing");
    }
    return builders_;
}

void HallDialogManager::initDialog(engine::Node* parent)
{
    dialogs_.clear();
    const Builders* made = builders();
    if (made == nullptr) {
        return;
    }
    for (int id = 0; id < DIALOG_COUNT; ++id) {
        BaseDialog* dialog = made->create(id);
        // A failed dialog is pushed as null as well: the position in the list is the id, and
        // skipping one would shift those after it.
        dialogs_.push_back(dialog);
        if (dialog == nullptr) {
            engine::Log::print("HallDialogManager: lobby dialog %d could not be built", id);
            continue;
        }
        parent->addChild(dialog, DIALOG_Z);
        LayoutUtil::layoutParentCenter(dialog);
    }
    // Centred by the loop like the others, then moved to its corner.
    if (BaseDialog* invite = dialogs_[HALL_DIALOG_INVITE_TO_ROOM]) {
        LayoutUtil::layoutParentLeftBottom(invite, INVITE_LEFT, INVITE_BOTTOM);
    }
    // Runs after the loop, because the managers look dialogs up by id and need the complete list.
    made->initManagers(*this);
}

BaseDialog* HallDialogManager::getDialog(int id) const
{
    if (id < 0 || id >= int(dialogs_.size())) {
        return nullptr;
    }
    return dialogs_[size_t(id)];
}

UserInfoDialog* HallDialogManager::getUserInfoDialog() const
{
    BaseDialog* dialog = getDialog(HALL_DIALOG_USER_INFO);
    if (dialog == nullptr) {
        return nullptr;
    }
    const Builders* made = builders();
    return made != nullptr ? made->asUserInfoDialog(dialog) : nullptr;
}

void HallDialogManager::showDialog(int id)
{
    BaseDialog* dialog = getDialog(id);
    if (dialog != nullptr && !dialog->getIsShow()) {
        dialog->show();
    }
}

void HallDialogManager::hideDialog(int id)
{
    if (BaseDialog* dialog = getDialog(id)) {
        dialog->hide();
    }
}

bool HallDialogManager::isVisible(int id) const
{
    const BaseDialog* dialog = getDialog(id);
    return dialog != nullptr && dialog->isVisible();
}

bool HallDialogManager::hasDialogVisible() const
{
    for (const BaseDialog* dialog : dialogs_) {
        if (dialog != nullptr && dialog->isVisible()) {
            return true;
        }
    }
    return false;
}

void HallDialogManager::changeUserCoinNum()
{
    // The list is empty outside the lobby; returning here also keeps builders() from logging on
    // each coin change at the table.
    if (dialogs_.empty()) {
        return;
    }
    if (const Builders* made = builders()) {
        made->changeUserCoinNum(*this);
    }
}

void HallDialogManager::quit()
{
    // The hook comes before clear(), so getDialog() still answers while the managers let go.
    if (managersQuit()) {
        managersQuit()();
    } else {
        engine::Log::print("HallDialogManager: no managers-quit hook is set; the managers keep their dialogs");
    }
    dialogs_.clear();
}
