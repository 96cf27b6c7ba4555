#include "manager/HallDialogManager.h"

#include "engine/Log.h"
#include "friend/FriendDialog.h"
#include "privateroom/InviteToRoomDialog.h"
#include "friend/MessageDialog.h"
#include "privateroom/PrivateRoomDialog.h"
#include "store/DailyOfferDialog.h"
#include "store/ThirtyMinuteOfferDialog.h"
#include "store/MonthlyOfferDialog.h"
#include "store/NewPackDialog.h"
#include "store/StoreDialog.h"
#include "hall/BankRuptcyDialog.h"
#include "hall/HeadSelectDialog.h"
#include "hall/LevelUpRewardDialog.h"
#include "hall/LoginRewardDialog.h"
#include "hall/PostDialog.h"
#include "hall/SettingDialog.h"
#include "hall/StakeSelectDialog.h"
#include "hall/UserInfoDialog.h"
#include "manager/FriendManager.h"
#include "manager/MissionManager.h"
#include "manager/PrivateRoomManager.h"
#include "manager/StakeSelectManager.h"
#include "manager/StoreManager.h"
#include "mission/MissionDialog.h"
#include "rules/RulesDialog.h"
#include "tutorial/StartTutorialDialog.h"
#include "utils/LayoutUtil.h"

namespace {

using Factory = BaseDialog* (*)();

template <typename Dialog>
BaseDialog* make()
{
    return Dialog::create();
}

// In id order.
constexpr Factory kFactories[HallDialogManager::DIALOG_COUNT] = {
    make<UserInfoDialog>,    make<MissionDialog>,         make<FriendDialog>,
    make<SettingDialog>,     make<StakeSelectDialog>,     make<PrivateRoomDialog>,
    make<StoreDialog>,       make<MonthlyOfferDialog>,    make<NewPackDialog>,
    make<DailySpecialOfferDialog>, make<MinSpecialOfferDialog>, make<HeadSelectDialog>,
    make<MessageDialog>,     make<RulesDialog>,           make<StartTutorialDialog>,
    make<InviteToRoomDialog>, make<LoginRewardDialog>,    make<PostDialog>,
    make<BankRuptcyDialog>,  make<LevelUpRewardDialog>,
};

} // namespace

HallDialogManager* HallDialogManager::getInstance()
{
    static HallDialogManager instance;
    return &instance;
}

void HallDialogManager::initDialog(engine::Node* parent)
{
    dialogs_.clear();
    for (int id = 0; id < DIALOG_COUNT; ++id) {
        BaseDialog* dialog = kFactories[id]();
        dialogs_.push_back(dialog);
        if (dialog == nullptr) {
            engine::Log::print("HallDialogManager: lobby dialog %d could not be built", id);
            continue;
        }
        parent->addChild(dialog, DIALOG_Z);
        LayoutUtil::layoutParentCenter(dialog);
    }
    if (BaseDialog* invite = dialogs_[HALL_DIALOG_INVITE_TO_ROOM]) {
        LayoutUtil::layoutParentLeftBottom(invite, INVITE_LEFT, INVITE_BOTTOM);
    }
    MissionManager::getInstance()->initMissionDialog(dynamic_cast<MissionDialog*>(getDialog(HALL_DIALOG_MISSION)));
    FriendManager::getInstance()->initFriendDialog(dynamic_cast<FriendDialog*>(getDialog(HALL_DIALOG_FRIEND)),
                                                   dynamic_cast<MessageDialog*>(getDialog(HALL_DIALOG_MESSAGE)));
    StakeSelectManager::getInstance()->initStakeSelectDialog(
        dynamic_cast<StakeSelectDialog*>(getDialog(HALL_DIALOG_STAKE_SELECT)));
    PrivateRoomManager::getInstance()->initPrivateRoomDialog(
        dynamic_cast<PrivateRoomDialog*>(getDialog(HALL_DIALOG_PRIVATE_ROOM)));
    StoreManager::getInstance()->initHallStoreDialog(
        dynamic_cast<StoreDialog*>(getDialog(HALL_DIALOG_STORE)),
        dynamic_cast<MonthlyOfferDialog*>(getDialog(HALL_DIALOG_MONTHLY_OFFER)),
        dynamic_cast<NewPackDialog*>(getDialog(HALL_DIALOG_NEW_PACK)));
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

void HallDialogManager::changeUserCoinNum()
{
    if (auto* store = dynamic_cast<StoreDialog*>(getDialog(HALL_DIALOG_STORE))) {
        store->changeUserCoinNum();
    }
    if (auto* stake = dynamic_cast<StakeSelectDialog*>(getDialog(HALL_DIALOG_STAKE_SELECT))) {
        stake->changeUserCoinNum();
    }
    if (auto* room = dynamic_cast<PrivateRoomDialog*>(getDialog(HALL_DIALOG_PRIVATE_ROOM))) {
        room->changeUserCoinNum();
    }
}

void HallDialogManager::quit()
{
    MissionManager::getInstance()->quit();
    FriendManager::getInstance()->quit();
    StakeSelectManager::getInstance()->quit();
    PrivateRoomManager::getInstance()->quit();
    StoreManager::getInstance()->quitHall();
    dialogs_.clear();
}
