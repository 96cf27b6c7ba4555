#include "manager/HallManager.h"

HallManager* HallManager::getInstance()
{
    static HallManager instance;
    return &instance;
}

// The lobby layer is not part of this build yet, and without it there is nothing to redraw.
void HallManager::changeUserName() {}

void HallManager::changeUserIcon() {}

void HallManager::changeUserCoinNum() {}

// Without a lobby layer there is no lobby message box to be visible.
bool HallManager::notificationIsVisible() const {
    return false;
}
