#include "manager/PrivateRoomManager.h"

#include "common/NotificationDialog.h"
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
    if (kind == 0) {
        HallManager::getInstance()->addNotification(NOTICE_BACK_TO_DESK);
    } else if (kind == 1) {
        HallManager::getInstance()->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
    }
}

void PrivateRoomManager::joinPrivateDeskFailed(int kind) {
    dropJoin();
    HallManager* hall = HallManager::getInstance();
    switch (kind) {
    case 0:
        hall->addNotification(NOTICE_BACK_TO_DESK);
        break;
    case 1:
        hall->addNotification(NOTICE_CIPHER_WRONG);
        break;
    case 2:
        hall->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        break;
    case 3:
        hall->addNotification(NOTICE_DESK_NOT_EXIT);
        GameModel::getInstance()->loadFriendDesk();
        break;
    default:
        break;
    }
}
