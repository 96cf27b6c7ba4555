#pragma once

#include "model/MissionEvents.h"

class MissionDialog;

// Hands the mission model's results to the lobby's mission dialog while one is registered; without
// one they change the model only. It never owns the dialog.
class MissionManager : public MissionEvents {
public:
    // The calls into the dialog, which only the screens' side can make; registered at start.
    class DialogCalls {
    public:
        virtual void refreshAllMission(MissionDialog& dialog) const = 0;
        virtual void refreshMission(MissionDialog& dialog, int type) const = 0;
        virtual void rewardSuccess(MissionDialog& dialog, int missionId) const = 0;
        virtual void rewardFailed(MissionDialog& dialog, int missionId) const = 0;
        virtual void rewardShareSuccess(MissionDialog& dialog, int missionId) const = 0;
        virtual void rewardShareFailed(MissionDialog& dialog, int missionId) const = 0;

    protected:
        ~DialogCalls() = default;
    };

    static MissionManager* getInstance();

    void setDialogCalls(const DialogCalls* calls) { calls_ = calls; }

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

    // Logs when none is registered.
    const DialogCalls* calls() const;

    const DialogCalls* calls_ = nullptr;

    MissionDialog* missionDialog_ = nullptr;
};
