/*
 * Registers small functions with the lobby, table, dialog and player classes, through which these
 * reach the controllers. Nothing is fetched during install() itself.
 */
#include "manager/ControllerLinks.h"

#include "manager/FriendManager.h"
#include "manager/GameButtonManager.h"
#include "manager/HallDialogManager.h"
#include "manager/HallManager.h"
#include "manager/LobbyControl.h"
#include "manager/MainGameManager.h"
#include "manager/MissionManager.h"
#include "manager/PlayerManager.h"
#include "manager/PrivateRoomManager.h"
#include "manager/StakeSelectManager.h"
#include "manager/StoreManager.h"
#include "manager/TableControl.h"

void ControllerLinks::install()
{
    // The explicit return type turns the concrete manager into the interface pointer.
    LobbyControl::setSource([]() -> LobbyControl* { return HallManager::getInstance(); });
    // Runs the five quits in this order; FriendManager's, for one, forgets its dialog pointers, so
    // later friend events are dropped.
    HallDialogManager::setManagersQuit([] {
        MissionManager::getInstance()->quit();
        FriendManager::getInstance()->quit();
        StakeSelectManager::getInstance()->quit();
        PrivateRoomManager::getInstance()->quit();
        StoreManager::getInstance()->quitHall();
    });
    TableControl::setSource([]() -> TableControl* { return MainGameManager::getInstance(); });
    PlayerManager::setAutoReadyQuery([] { return GameButtonManager::getInstance()->autoReadyBtnIsVisible(); });
}
