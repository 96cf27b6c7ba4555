#include "manager/PrivateRoomManager.h"

#include "common/NotificationDialog.h"
#include "friend/PrivateRoomDialog.h"
#include "manager/HallManager.h"
#include "model/GameModel.h"
#include "socket/RequestResponseManager.h"

PrivateRoomManager* PrivateRoomManager::getInstance() {
    static PrivateRoomManager instance;
    return &instance;
}

void PrivateRoomManager::dropJoin() {
    RequestResponseManager::getInstance()->reset();
    HallManager::getInstance()->showPlayNowLoading(false);
}

void PrivateRoomManager::createDeskFailed(int kind) {
    dropJoin();
    if (kind == CREATE_FAILED_IN_DESK) {
        HallManager::getInstance()->addNotification(NOTICE_BACK_TO_DESK);
    } else if (kind == CREATE_FAILED_MONEY) {
        HallManager::getInstance()->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
    }
}

void PrivateRoomManager::joinPrivateDeskFailed(int kind) {
    dropJoin();
    HallManager* hall = HallManager::getInstance();
    switch (kind) {
    case JOIN_FAILED_IN_DESK:
        hall->addNotification(NOTICE_BACK_TO_DESK);
        break;
    case JOIN_FAILED_CIPHER:
        hall->addNotification(NOTICE_CIPHER_WRONG);
        break;
    case JOIN_FAILED_MONEY:
        hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        break;
    case JOIN_FAILED_DESK_GONE:
        hall->addNotification(NOTICE_DESK_NOT_EXIT);
        GameModel::getInstance()->loadFriendDesk();
        break;
    default:
        break;
    }
}

// No private-room page is registered in this build yet.
void PrivateRoomManager::refreshFriendList() {}

void PrivateRoomManager::setAllFriendsSelectedBtn(bool selected) {
    if (privateRoomDialog_ != nullptr) {
        privateRoomDialog_->setAllFriendsSelectedBtn(selected);
    }
}

void PrivateRoomManager::loadFriendDeskSuccess() {}

void PrivateRoomManager::loadFriendDeskFailed() {}

// The lobby model queues invitations; showing them comes with the invitation dialog.
void PrivateRoomManager::checkPrivateInvite() {}
