#include "manager/HallManager.h"

#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"

HallManager* HallManager::getInstance()
{
    static HallManager instance;
    return &instance;
}

// The lobby layer is not part of this build yet, and without it there is nothing to redraw.
void HallManager::changeUserCoinNum() {}

// The guide shade and the lobby's disabled controls come with the full lobby screen.
void HallManager::guideFantasyland() {}

void HallManager::addNotification(int type)
{
    notifications_.push_back(type);
}

int HallManager::getFrontNotification() const
{
    return notifications_.empty() ? -1 : notifications_.front();
}

void HallManager::frontNotificationProceed()
{
    if (!notifications_.empty()) {
        notifications_.pop_front();
    }
}

// Without a lobby layer there is no lobby message box to be visible.
bool HallManager::notificationIsVisible() const {
    return lobbyNotificationVisible_ && lobbyNotificationVisible_();
}

// The Facebook bridge has no session-closed listener to register yet.
void HallManager::initManager() {}

void HallManager::rate()
{
    OSUtil::rate();
    LocalDataManager::getInstance()->saveHaveRated();
}

// The Facebook bridge has no logout yet; its outcome is what returns the app to the login screen.
void HallManager::logout() {}
