#include "manager/MissionManager.h"

#include "mission/MissionDialog.h"

MissionManager* MissionManager::getInstance()
{
    static MissionManager instance;
    return &instance;
}

MissionManager::MissionManager()
{
    MissionEvents::set(this);
}

void MissionManager::initMissionDialog(MissionDialog* dialog)
{
    missionDialog_ = dialog;
}

void MissionManager::quit()
{
    missionDialog_ = nullptr;
}

void MissionManager::refreshAllMission()
{
    if (missionDialog_ != nullptr) {
        missionDialog_->refreshAllMission();
    }
}

void MissionManager::refreshMission(int type)
{
    if (missionDialog_ != nullptr) {
        missionDialog_->refreshMission(type);
    }
}

void MissionManager::rewardSuccess(int missionId)
{
    if (missionDialog_ != nullptr) {
        missionDialog_->rewardSuccess(missionId);
    }
}

void MissionManager::rewardFailed(int missionId)
{
    if (missionDialog_ != nullptr) {
        missionDialog_->rewardFailed(missionId);
    }
}

void MissionManager::rewardShareSuccess(int missionId)
{
    if (missionDialog_ != nullptr) {
        missionDialog_->rewardShareSuccess(missionId);
    }
}

void MissionManager::rewardShareFailed(int missionId)
{
    if (missionDialog_ != nullptr) {
        missionDialog_->rewardShareFailed(missionId);
    }
}
