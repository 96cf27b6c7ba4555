/*
 * Relays mission results to a dialog that may or may not be open. The refresh and reward methods
 * share one path: stop if no dialog is set, fetch the registered call table, then pass the dialog
 * and the argument on. A result therefore shows only once both the dialog and the call table have
 * been set.
 */
#include "manager/MissionManager.h"

#include "engine/Log.h"

MissionManager* MissionManager::getInstance()
{
    static MissionManager instance;
    return &instance;
}

MissionManager::MissionManager()
{
    // Results cannot arrive here until the first getInstance() call has run this registration.
    MissionEvents::set(this);
}

const MissionManager::DialogCalls* MissionManager::calls() const
{
    if (calls_ == nullptr) {
        engine::Log::print("MissionManager: no mission dialog calls registered, the call does nothing");
    }
    return calls_;
}

void MissionManager::initMissionDialog(MissionDialog* dialog)
{
    missionDialog_ = dialog;
}

void MissionManager::quit()
{
    // Forgets the pointer without calling into the dialog; later results then stop at the null
    // check.
    missionDialog_ = nullptr;
}

void MissionManager::refreshAllMission()
{
    // Tested before calls(), so a closed dialog causes no log line.
    if (missionDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->refreshAllMission(*missionDialog_);
    }
}

void MissionManager::refreshMission(int type)
{
    if (missionDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->refreshMission(*missionDialog_, type);
    }
}

void MissionManager::rewardSuccess(int missionId)
{
    if (missionDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->rewardSuccess(*missionDialog_, missionId);
    }
}

void MissionManager::rewardFailed(int missionId)
{
    if (missionDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->rewardFailed(*missionDialog_, missionId);
    }
}

void MissionManager::rewardShareSuccess(int missionId)
{
    if (missionDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->rewardShareSuccess(*missionDialog_, missionId);
    }
}

void MissionManager::rewardShareFailed(int missionId)
{
    if (missionDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->rewardShareFailed(*missionDialog_, missionId);
    }
}
