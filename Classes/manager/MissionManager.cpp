#include "manager/MissionManager.h"

MissionManager* MissionManager::getInstance()
{
    static MissionManager instance;
    return &instance;
}
