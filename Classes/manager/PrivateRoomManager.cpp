#include "manager/PrivateRoomManager.h"

#include "socket/RequestResponseManager.h"

PrivateRoomManager* PrivateRoomManager::getInstance() {
    static PrivateRoomManager instance;
    return &instance;
}

void PrivateRoomManager::joinPrivateDeskFailed(int /*kind*/) {
    RequestResponseManager::getInstance()->reset();
}
