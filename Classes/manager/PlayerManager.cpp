#include "manager/PlayerManager.h"

PlayerManager* PlayerManager::getInstance()
{
    static PlayerManager instance;
    return &instance;
}

void PlayerManager::refreshPlayerInfo(int)
{
    // Redraws a seat node; the table screen that owns the seat nodes is not built yet, so there is
    // no seat to redraw.
}

void PlayerManager::showChatNode(int, const std::string&)
{
    // The bubble belongs to a seat node of the table screen, which is not built yet.
}
