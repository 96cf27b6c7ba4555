/*
 * Connects the lobby's managers with the concrete dialog classes through the Builders and
 * DialogCalls interfaces. HallBuilders makes dialogs from a table indexed by id and hands the
 * managers typed pointers to the dialogs they drive. When a manager later wants something from a
 * dialog, it passes that dialog to its DialogCalls object, which forwards to the dialog's own
 * method. One object per manager is registered by install(), which has to run before a manager
 * makes or reaches a dialog.
 */
#include "app/LobbyDialogBuilders.h"

#include "friend/FriendDialog.h"
#include "friend/MessageDialog.h"
#include "hall/BankRuptcyDialog.h"
#include "hall/HeadSelectDialog.h"
#include "hall/LevelUpRewardDialog.h"
#include "hall/LoginRewardDialog.h"
#include "hall/PostDialog.h"
#include "hall/SettingDialog.h"
#include "hall/StakeSelectDialog.h"
#include "hall/UserInfoDialog.h"
#include "manager/FriendManager.h"
#include "manager/HallDialogManager.h"
#include "manager/MissionManager.h"
#include "manager/PrivateRoomManager.h"
#include "manager/StakeSelectManager.h"
#include "manager/StoreManager.h"
#include "mission/MissionDialog.h"
#include "privateroom/InviteToRoomDialog.h"
#include "privateroom/PrivateRoomDialog.h"
#include "rules/RulesDialog.h"
#include "store/DailyOfferDialog.h"
#include "store/MonthlyOfferDialog.h"
#include "store/NewPackDialog.h"
#include "store/StoreDialog.h"
#include "store/ThirtyMinuteOfferDialog.h"
#include "tutorial/StartTutorialDialog.h"

namespace {

using Factory = BaseDialog* (*)();

// Gives every dialog class a plain function of the same signature, so that all of them fit in one
// table of Factory pointers. The return converts the concrete pointer to BaseDialog*.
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

// Looks a dialog up by id and checks its real type. The result is null both when the manager has
// no dialog under that id and when the dialog there is of another class, so callers have to allow
// for null.
template <typename Dialog>
Dialog* dialogAs(const HallDialogManager& dialogs, int id)
{
    return dynamic_cast<Dialog*>(dialogs.getDialog(id));
}

// Builds the lobby's dialogs and finds them again by type. It keeps no state: the dialogs are
// looked up in the HallDialogManager passed to each call.
class HallBuilders final : public HallDialogManager::Builders {
public:
    // The id is used directly as the table index, without a range check, so it must lie between 0
    // and DIALOG_COUNT - 1. Id 0 makes a UserInfoDialog and id 2 a FriendDialog; a new or moved id
    // needs the same change in kFactories.
    BaseDialog* create(int id) const override { return kFactories[id](); }

    // Needs the dialogs to exist already, since it only looks them up. A dialog that is absent or
    // of another class reaches its manager as a null pointer, so each init method called here must
    // accept null. The ids have to agree with the order of kFactories, or the type check in
    // dialogAs yields null.
    void initManagers(const HallDialogManager& dialogs) const override
    {
        MissionManager::getInstance()->initMissionDialog(dialogAs<MissionDialog>(dialogs, HALL_DIALOG_MISSION));
        FriendManager::getInstance()->initFriendDialog(dialogAs<FriendDialog>(dialogs, HALL_DIALOG_FRIEND),
                                                       dialogAs<MessageDialog>(dialogs, HALL_DIALOG_MESSAGE));
        StakeSelectManager::getInstance()->initStakeSelectDialog(
            dialogAs<StakeSelectDialog>(dialogs, HALL_DIALOG_STAKE_SELECT));
        PrivateRoomManager::getInstance()->initPrivateRoomDialog(
            dialogAs<PrivateRoomDialog>(dialogs, HALL_DIALOG_PRIVATE_ROOM));
        StoreManager::getInstance()->initHallStoreDialog(dialogAs<StoreDialog>(dialogs, HALL_DIALOG_STORE),
                                                         dialogAs<MonthlyOfferDialog>(dialogs, HALL_DIALOG_MONTHLY_OFFER),
                                                         dialogAs<NewPackDialog>(dialogs, HALL_DIALOG_NEW_PACK));
    }

    // Gives null for any other kind of dialog. The cast is done here because it needs the full
    // class definition, which this side includes.
    UserInfoDialog* asUserInfoDialog(BaseDialog* dialog) const override
    {
        return dynamic_cast<UserInfoDialog*>(dialog);
    }

    // Tells the store, stake and private-room dialogs that the user's coins have changed. Each is
    // looked up on its own, so one that is missing is skipped and the others are still refreshed.
    void changeUserCoinNum(const HallDialogManager& dialogs) const override
    {
        if (auto* store = dialogAs<StoreDialog>(dialogs, HALL_DIALOG_STORE)) {
            store->changeUserCoinNum();
        }
        if (auto* stake = dialogAs<StakeSelectDialog>(dialogs, HALL_DIALOG_STAKE_SELECT)) {
            stake->changeUserCoinNum();
        }
        if (auto* room = dialogAs<PrivateRoomDialog>(dialogs, HALL_DIALOG_PRIVATE_ROOM)) {
            room->changeUserCoinNum();
        }
    }
};

// Forwards FriendManager's calls to two classes, FriendDialog and MessageDialog. Dialogs arrive by
// reference, so the manager has to check its pointers for null before it calls. No result is
// returned and nothing is remembered between calls.
class FriendCalls final : public FriendManager::DialogCalls {
public:
    void refreshListTab(FriendDialog& dialog, int index) const override { dialog.refreshListTab(index); }
    void startSendGift(FriendDialog& dialog, int uid) const override { dialog.startSendGift(uid); }
    void sendGiftSuccess(FriendDialog& dialog, int uid) const override { dialog.sendGiftSuccess(uid); }
    void sendGiftFailed(FriendDialog& dialog, int uid) const override { dialog.sendGiftFailed(uid); }
    void openGiftSuccess(FriendDialog& dialog, int uid) const override { dialog.openGiftSuccess(uid); }
    void openGiftFailed(FriendDialog& dialog, int uid) const override { dialog.openGiftFailed(uid); }
    void searchFriendSuccess(FriendDialog& dialog) const override { dialog.searchFriendSuccess(); }
    void searchFriendFailed(FriendDialog& dialog) const override { dialog.searchFriendFailed(); }
    void selectFriendToDelete(FriendDialog& dialog) const override { dialog.selectFriendToDelete(); }
    void selectMessageToDelete(FriendDialog& dialog) const override { dialog.selectMessageToDelete(); }
    void show(MessageDialog& dialog) const override { dialog.show(); }
    void setData(MessageDialog& dialog, int kind, int uid) const override { dialog.setData(kind, uid); }
    void refreshMessages(MessageDialog& dialog) const override { dialog.refreshMessages(); }
    // Passes on the text along with the uid, so the dialog is told which message to which user
    // failed.
    void sendMessagesFailed(MessageDialog& dialog, int uid, const std::string& text) const override
    {
        dialog.sendMessagesFailed(uid, text);
    }
};

// Forwards MissionManager's calls to the mission dialog. Rewards and share rewards have separate
// success and failure calls, each carrying the mission's id, so the dialog can tell which entry an
// answer belongs to.
class MissionCalls final : public MissionManager::DialogCalls {
public:
    void refreshAllMission(MissionDialog& dialog) const override { dialog.refreshAllMission(); }
    void refreshMission(MissionDialog& dialog, int type) const override { dialog.refreshMission(type); }
    void rewardSuccess(MissionDialog& dialog, int missionId) const override { dialog.rewardSuccess(missionId); }
    void rewardFailed(MissionDialog& dialog, int missionId) const override { dialog.rewardFailed(missionId); }
    void rewardShareSuccess(MissionDialog& dialog, int missionId) const override
    {
        dialog.rewardShareSuccess(missionId);
    }
    void rewardShareFailed(MissionDialog& dialog, int missionId) const override
    {
        dialog.rewardShareFailed(missionId);
    }
};

// Forwards PrivateRoomManager's calls. All but setInviteData work on the PrivateRoomDialog the
// manager was given; setInviteData takes any BaseDialog and finds out the type itself.
class PrivateRoomCalls final : public PrivateRoomManager::DialogCalls {
public:
    void loadFriendDeskSuccess(PrivateRoomDialog& dialog) const override { dialog.loadFriendDeskSuccess(); }
    void loadFriendDeskFailed(PrivateRoomDialog& dialog) const override { dialog.loadFriendDeskFailed(); }
    void refreshFriendDeskListView(PrivateRoomDialog& dialog, bool opened) const override
    {
        dialog.refreshFriendDeskListView(opened);
    }
    void refreshFriendList(PrivateRoomDialog& dialog) const override { dialog.refreshFriendList(); }
    void setAllFriendsSelectedBtn(PrivateRoomDialog& dialog, bool selected) const override
    {
        dialog.setAllFriendsSelectedBtn(selected);
    }
    // Returns true only if the dialog really is an InviteToRoomDialog and has been given the
    // invite. For any other dialog it returns false and changes nothing. The invite is passed on
    // as the same pointer, so no copy is made here.
    bool setInviteData(BaseDialog& dialog, PrivateInviteData* invite) const override
    {
        auto* inviteDialog = dynamic_cast<InviteToRoomDialog*>(&dialog);
        if (inviteDialog == nullptr) {
            return false;
        }
        inviteDialog->setData(invite);
        return true;
    }
};

// Forwards StakeSelectManager's calls to the stake dialog. isVisible asks the dialog each time
// instead of keeping a flag, so the answer cannot lag behind a dialog that was closed in another
// way.
class StakeSelectCalls final : public StakeSelectManager::DialogCalls {
public:
    void show(StakeSelectDialog& dialog) const override { dialog.show(); }
    bool isVisible(const StakeSelectDialog& dialog) const override { return dialog.isVisible(); }
    void selectStake(StakeSelectDialog& dialog, int stake) const override { dialog.selectStake(stake); }
    void joinDeskFailed(StakeSelectDialog& dialog) const override { dialog.joinDeskFailed(); }
};

// Forwards StoreManager's calls for several offer dialogs. show and isVisible are overloaded on
// the dialog's class, so the static type of the argument decides which dialog is meant; another
// offer dialog needs its own pair of overloads.
class StoreCalls final : public StoreManager::DialogCalls {
public:
    void refreshSpecialOfferData(StoreDialog& dialog) const override { dialog.refreshSpecialOfferData(); }
    void refreshMonthOfferData(StoreDialog& dialog) const override { dialog.refreshMonthOfferData(); }
    void refreshNewGiftAndNormalData(StoreDialog& dialog) const override { dialog.refreshNewGiftAndNormalData(); }
    void refreshInfo(MonthlyOfferDialog& dialog) const override { dialog.refreshInfo(); }
    void show(MonthlyOfferDialog& dialog) const override { dialog.show(); }
    bool isVisible(const MonthlyOfferDialog& dialog) const override { return dialog.isVisible(); }
    void show(NewPackDialog& dialog) const override { dialog.show(); }
    bool isVisible(const NewPackDialog& dialog) const override { return dialog.isVisible(); }
    // Works like setInviteData: the URL is handed over and true returned only for a
    // MinSpecialOfferDialog, while any other dialog is left alone and gives false.
    bool set30MinOfferData(BaseDialog& dialog, const std::string& posterUrl) const override
    {
        auto* offer = dynamic_cast<MinSpecialOfferDialog*>(&dialog);
        if (offer == nullptr) {
            return false;
        }
        offer->setData(posterUrl);
        return true;
    }
};

// Stateless and trivially destructible: they stay valid for the whole process.
const HallBuilders kHallBuilders{};
const FriendCalls kFriendCalls{};
const MissionCalls kMissionCalls{};
const PrivateRoomCalls kPrivateRoomCalls{};
const StakeSelectCalls kStakeSelectCalls{};
const StoreCalls kStoreCalls{};

} // namespace

// The managers receive addresses, not copies, so the objects passed here need static storage. A
// repeated call hands over the same addresses again.
void LobbyDialogBuilders::install()
{
    HallDialogManager::getInstance()->setBuilders(&kHallBuilders);
    FriendManager::getInstance()->setDialogCalls(&kFriendCalls);
    MissionManager::getInstance()->setDialogCalls(&kMissionCalls);
    PrivateRoomManager::getInstance()->setDialogCalls(&kPrivateRoomCalls);
    StakeSelectManager::getInstance()->setDialogCalls(&kStakeSelectCalls);
    StoreManager::getInstance()->setDialogCalls(&kStoreCalls);
}
