#pragma once

#include "model/MissionEvents.h"

class MissionDialog;

// Hands the mission model's results to the lobby's mission dialog while one is registered; without
// one they change the model only. It never owns the dialog.
class MissionManager : public MissionEvents {
public:
    static MissionManager* getInstance();

    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    void initMissionDialog(MissionDialog* dialog);
    void quit();

    void refreshAllMission() override;
    void refreshMission(int type) override;
    void rewardSuccess(int missionId) override;
    void rewardFailed(int missionId) override;
    void rewardShareSuccess(int missionId) override;
    void rewardShareFailed(int missionId) override;

private:
    MissionManager();

    MissionDialog* missionDialog_ = nullptr;
};
