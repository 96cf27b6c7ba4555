#include "manager/HallDialogManager.h"

#include "common/BaseDialog.h"
#include "gamedialog/MonthlyOfferDialog.h"
#include "gamedialog/NewPackDialog.h"
#include "gamedialog/StoreDialog.h"
#include "hall/HeadSelectDialog.h"
#include "hall/SettingDialog.h"
#include "hall/UserInfoDialog.h"
#include "manager/MissionManager.h"
#include "manager/StoreManager.h"
#include "mission/MissionDialog.h"
#include "utils/LayoutUtil.h"

namespace {

constexpr int kDialogZ = 1;

// The lobby dialogs this build has; the other ids stay empty until theirs land.
BaseDialog* makeDialog(int id)
{
    switch (id) {
    case HALL_DIALOG_USER_INFO:
        return UserInfoDialog::create();
    case HALL_DIALOG_MISSION:
        return MissionDialog::create();
    case HALL_DIALOG_SETTING:
        return SettingDialog::create();
    case HALL_DIALOG_STORE:
        return StoreDialog::create();
    case HALL_DIALOG_MONTHLY_OFFER:
        return MonthlyOfferDialog::create();
    case HALL_DIALOG_NEW_PACK:
        return NewPackDialog::create();
    case HALL_DIALOG_HEAD_SELECT:
        return HeadSelectDialog::create();
    default:
        return nullptr;
    }
}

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
    for (int id = 0; id < DIALOG_COUNT; ++id) {
        BaseDialog* dialog = makeDialog(id);
        dialogs_[id] = dialog;
        if (dialog != nullptr) {
            hallLayer->addChild(dialog, kDialogZ);
            LayoutUtil::layoutParentCenter(dialog);
        }
    }
    MissionManager::getInstance()->initMissionDialog(dynamic_cast<MissionDialog*>(getDialog(HALL_DIALOG_MISSION)));
    StoreManager::getInstance()->initHallStoreDialog(dynamic_cast<StoreDialog*>(getDialog(HALL_DIALOG_STORE)),
                                                     dynamic_cast<MonthlyOfferDialog*>(getDialog(HALL_DIALOG_MONTHLY_OFFER)),
                                                     dynamic_cast<NewPackDialog*>(getDialog(HALL_DIALOG_NEW_PACK)));
}

BaseDialog* HallDialogManager::getDialog(int id) const
{
    return id >= 0 && id < DIALOG_COUNT ? dialogs_[id] : nullptr;
}

UserInfoDialog* HallDialogManager::getUserInfoDialog() const
{
    return dynamic_cast<UserInfoDialog*>(getDialog(HALL_DIALOG_USER_INFO));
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

void HallDialogManager::quit()
{
    MissionManager::getInstance()->quit();
    StoreManager::getInstance()->quitHall();
    dialogs_.fill(nullptr);
}
