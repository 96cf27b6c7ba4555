#include "manager/GameAccountManager.h"

#include "manager/MainGameManager.h"

GameAccountManager* GameAccountManager::getInstance()
{
    static GameAccountManager instance;
    return &instance;
}

void GameAccountManager::showResult()
{
    accounting_ = true;
    accountFinish();
}

void GameAccountManager::accountFinish()
{
    accounting_ = false;
    MainGameManager::getInstance()->accountFinish();
}

void GameAccountManager::stopAccount()
{
    accounting_ = false;
}

void GameAccountManager::quit()
{
    accounting_ = false;
}
