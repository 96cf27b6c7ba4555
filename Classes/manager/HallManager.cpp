#include "manager/HallManager.h"

#include "app/VespraManager.h"
#include "facebook/FacebookUtil.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"

HallManager* HallManager::getInstance()
{
    static HallManager instance;
    return &instance;
}

// The lobby layer is not part of this build yet, and without it there is nothing to redraw.
void HallManager::changeUserName() {}

void HallManager::changeUserIcon() {}

void HallManager::changeUserCoinNum() {}

void HallManager::refreshUserInfo() {}

void HallManager::showRateNotification() {}

void HallManager::checkLevelUpReward() {}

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

void HallManager::initManager()
{
    FacebookUtil::getInstance()->registerOnSessionClosedListener([this] { facebookLogoutSucceed(); });
}

void HallManager::facebookLogoutSucceed()
{
    LocalDataManager::getInstance()->saveLoginType(0);
    OSUtil::saveSDCard();
    VespraManager::getInstance()->quitToLogin(false);
}

void HallManager::rate()
{
    OSUtil::rate();
    LocalDataManager::getInstance()->saveHaveRated();
}

// The bridge's session-closed callback is what returns the app to the login screen.
void HallManager::logout()
{
    FacebookUtil::getInstance()->logout();
}
