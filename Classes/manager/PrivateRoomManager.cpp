/*
 * Carries the private-room flow of the lobby: it passes friend and desk updates to the open
 * dialog, starts creating or joining a desk, and reports failures. Dialog work goes through the
 * registered table of calls in calls_, and an update is dropped when the dialog or the table is
 * absent. Creating and joining raise the loading display, which dropJoin takes down on failure.
 * Invites wait at the front of a list in GameModel until they are accepted or refused.
 */
#include "manager/PrivateRoomManager.h"

#include "common/BaseDialog.h"
#include "common/NotificationDialog.h"
#include "engine/Log.h"
#include "manager/HallDialogManager.h"
#include "manager/LobbyControl.h"
#include "model/ConfigModel.h"
#include "model/GameConnection.h"
#include "model/GameModel.h"
#include "model/PrivateInviteData.h"

PrivateRoomManager* PrivateRoomManager::getInstance() {
    static PrivateRoomManager instance;
    return &instance;
}

// Registration happens when getInstance first builds the object, so that first call must come
// before events are expected here.
PrivateRoomManager::PrivateRoomManager() {
    PrivateRoomEvents::set(this);
}

// Logs when no table is registered and returns nullptr, which callers must check. The forwarding
// methods test the dialog first, so a closed dialog causes no log line.
const PrivateRoomManager::DialogCalls* PrivateRoomManager::calls() const {
    if (calls_ == nullptr) {
        engine::Log::print("PrivateRoomManager: no private-room dialog calls registered, the call does nothing");
    }
    return calls_;
}

void PrivateRoomManager::loadFriendDeskSuccess() {
    if (privateRoomDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->loadFriendDeskSuccess(*privateRoomDialog_);
    }
}

void PrivateRoomManager::loadFriendDeskFailed() {
    if (privateRoomDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->loadFriendDeskFailed(*privateRoomDialog_);
    }
}

void PrivateRoomManager::refreshFriendDeskListView(bool opened) {
    if (privateRoomDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->refreshFriendDeskListView(*privateRoomDialog_, opened);
    }
}

void PrivateRoomManager::refreshFriendList() {
    if (privateRoomDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->refreshFriendList(*privateRoomDialog_);
    }
}

void PrivateRoomManager::setAllFriendsSelectedBtn(bool selected) {
    if (privateRoomDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->setAllFriendsSelectedBtn(*privateRoomDialog_, selected);
    }
}

// A stake below 1 is treated as too few coins: the user gets a notice and no request is made.
void PrivateRoomManager::createDesk(int deskConfigId, int stake, const std::string& cipher,
                                    const std::vector<int>& inviteIds) {
    LobbyControl* hall = LobbyControl::get();
    if (stake < 1) {
        hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        return;
    }
    // Raised before the request, so that a failure reported during the call would still find it up
    // and take it down.
    hall->showPlayNowLoading(true);
    GameModel::getInstance()->createDesk(deskConfigId, stake, cipher, inviteIds);
}

// An unknown desk configuration ends the attempt silently, while a stake not allowed for the
// desk's type gives a notice. The stake serves only this check and is not passed on with the join.
void PrivateRoomManager::joinPrivateDesk(const std::string& host, int port, int deskConfigId, int deskId,
                                         const std::string& cipher, int stake) {
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(deskConfigId);
    if (desk == nullptr) {
        return;
    }
    LobbyControl* hall = LobbyControl::get();
    GameModel* game = GameModel::getInstance();
    if (!game->enableSelectStake(desk->getType(), stake)) {
        hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        return;
    }
    hall->showPlayNowLoading(true);
    game->joinPrivateDesk(host, port, deskConfigId, deskId, cipher);
}

// Shared by both failure handlers. Taking the loading display down also matters for invites,
// because checkPrivateInvite shows none while it is visible.
void PrivateRoomManager::dropJoin() {
    GameConnection::get()->reset();
    LobbyControl::get()->showPlayNowLoading(false);
}

// The attempt is dropped for any kind, but kinds other than these two give the user no notice.
void PrivateRoomManager::createDeskFailed(int kind) {
    dropJoin();
    if (kind == CREATE_FAILED_IN_DESK) {
        LobbyControl::get()->addNotification(NOTICE_BACK_TO_DESK);
    } else if (kind == CREATE_FAILED_MONEY) {
        LobbyControl::get()->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
    }
}

void PrivateRoomManager::joinPrivateDeskFailed(int kind) {
    dropJoin();
    LobbyControl* hall = LobbyControl::get();
    switch (kind) {
    case JOIN_FAILED_IN_DESK:
        hall->addNotification(NOTICE_BACK_TO_DESK);
        break;
    case JOIN_FAILED_CIPHER:
        hall->addNotification(NOTICE_CIPHER_WRONG);
        break;
    case JOIN_FAILED_DESK_GONE:
        hall->addNotification(NOTICE_DESK_NOT_EXIT);
        // The friend desks are loaded again, since the list may still offer the desk that is gone.
        GameModel::getInstance()->loadFriendDesk();
        break;
    default:
        break;
    }
}

// Offers the front invite unless its dialog is already open or a desk is being entered. Returning
// early leaves the invite in place, so a later call can offer it again.
void PrivateRoomManager::checkPrivateInvite() {
    PrivateInviteData* invite = GameModel::getInstance()->getFrontInviteData();
    if (invite == nullptr) {
        return;
    }
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    if (dialogs->isVisible(HALL_DIALOG_INVITE_TO_ROOM) || LobbyControl::get()->isPlayNowLoadingVisible()) {
        return;
    }
    BaseDialog* dialog = dialogs->getDialog(HALL_DIALOG_INVITE_TO_ROOM);
    if (dialog == nullptr) {
        return;
    }
    const DialogCalls* call = calls();
    // The dialog is filled before it is shown, and a false result keeps it closed.
    if (call == nullptr || !call->setInviteData(*dialog, invite)) {
        return;
    }
    dialogs->showDialog(HALL_DIALOG_INVITE_TO_ROOM);
}

void PrivateRoomManager::acceptInvite() {
    GameModel* game = GameModel::getInstance();
    const PrivateInviteData* invite = game->getFrontInviteData();
    if (invite == nullptr) {
        return;
    }
    joinPrivateDesk(invite->getServerHost(), invite->getServerPort(), invite->getDeskConfigId(), invite->getDeskId(),
                    invite->getCipher(), invite->getStake());
    // Deleted only after the join has read its fields, as invite points at this front entry. It
    // goes even when joinPrivateDesk turned the attempt down, for example over the stake.
    game->deleteFrontInvite();
}

void PrivateRoomManager::refuseInvite() {
    GameModel::getInstance()->deleteFrontInvite();
}
