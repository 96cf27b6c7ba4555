#pragma once

class MissionDialog;

// Hands the mission model's results to the lobby's mission dialog while one is registered; without
// one they change the model only. It never owns the dialog.
class MissionManager {
public:
    static MissionManager* getInstance();

    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    void initMissionDialog(MissionDialog* dialog);
    void quit();

    void refreshAllMission();
    void refreshMission(int type);
    void rewardSuccess(int missionId);
    void rewardFailed(int missionId);
    void rewardShareSuccess(int missionId);
    void rewardShareFailed(int missionId);

private:
    MissionManager() = default;

    MissionDialog* missionDialog_ = nullptr;
};
