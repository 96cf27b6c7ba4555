#pragma once

class MissionDialog;

// Hands the mission model's results to the lobby's mission dialog while one is registered.
class MissionManager {
public:
    static MissionManager* getInstance();

    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    void initMissionDialog(MissionDialog* dialog) { missionDialog_ = dialog; }
    void quit() { missionDialog_ = nullptr; }
    MissionDialog* getMissionDialog() const { return missionDialog_; }

private:
    MissionManager() = default;

    MissionDialog* missionDialog_ = nullptr;
};
