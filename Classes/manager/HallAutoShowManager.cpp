#include "manager/HallAutoShowManager.h"

HallAutoShowManager* HallAutoShowManager::getInstance()
{
    static HallAutoShowManager instance;
    return &instance;
}

void HallAutoShowManager::addAutoShowTask(int id)
{
    tasks_.push_back(id);
}

void HallAutoShowManager::leaveHall()
{
    tasks_.clear();
}
