#include "manager/HallDialogManager.h"

#include "common/BaseDialog.h"
#include "manager/MissionManager.h"
#include "mission/MissionDialog.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kDialogZ = 1;

} // namespace

HallDialogManager* HallDialogManager::getInstance()
{
    static HallDialogManager instance;
    return &instance;
}

void HallDialogManager::initDialog(engine::Node* hallLayer)
{
    if (hallLayer == nullptr) {
        return;
    }
    MissionDialog* mission = MissionDialog::create();
    dialogs_[HALL_DIALOG_MISSION] = mission;
    for (BaseDialog* dialog : dialogs_) {
        if (dialog != nullptr) {
            hallLayer->addChild(dialog, kDialogZ);
            LayoutUtil::layoutParentCenter(dialog);
        }
    }
    MissionManager::getInstance()->initMissionDialog(mission);
}

void HallDialogManager::quit()
{
    MissionManager::getInstance()->quit();
    dialogs_.fill(nullptr);
}

BaseDialog* HallDialogManager::getDialog(int id) const
{
    return id >= 0 && id < DIALOG_COUNT ? dialogs_[id] : nullptr;
}

bool HallDialogManager::isVisible(int id) const
{
    const BaseDialog* dialog = getDialog(id);
    return dialog != nullptr && dialog->isVisible();
}

void HallDialogManager::showDialog(int id)
{
    BaseDialog* dialog = getDialog(id);
    if (dialog != nullptr && !dialog->getIsShow()) {
        dialog->show();
    }
}
