#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"
#include "model/MissionData.h"

// The user's daily, event and common missions: loaded whole from the web service, kept until the
// next load, claimed one by one, and the daily list reloaded once the server's daily expiry has
// passed. Results go to MissionManager. Main thread only.
class MissionModel : public BaseModel {
public:
    // A list owns its records; callers get plain pointers and never delete them.
    using MissionList = std::vector<std::unique_ptr<MissionData>>;

    // Two loads the daily refresh sends are at least this far apart, so a reply without an expiry
    // or a failing connection does not make every lobby frame send one.
    static constexpr int MIN_RELOAD_SECONDS = 60;

    static MissionModel* getInstance();

    MissionModel(const MissionModel&) = delete;
    MissionModel& operator=(const MissionModel&) = delete;

    void requestFailed(const Command* command) override;
    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;

    virtual int getDailyExpire() const { return dailyExpire_; }
    virtual void setDailyExpire(int value) { dailyExpire_ = value; }
    virtual bool getDailyHasRefreshed() const { return dailyHasRefreshed_; }
    virtual void setDailyHasRefreshed(bool value) { dailyHasRefreshed_ = value; }

    void loadMission(int locale);
    // The same request for the login batch, which owns it.
    Command* getLoadMissionCommand(int locale);
    // The "loadMission" reply, or the "mission" object of the after-table reply.
    void responseLoadMission(const nlohmann::ordered_json& reply);
    void getReward(int missionId);
    void getRewardShare(int missionId);

    // A type never loaded gets an empty list.
    const MissionList& getMissions(int type);
    MissionData* getMission(int type, int missionId);
    // Daily, event, then common.
    MissionData* getMission(int missionId);
    void setMissions(int type, MissionList list);
    // The first record with that id; then the dialog rebuilds that list.
    void removeMission(int type, int missionId);
    // The index of the first claimable record, or -1.
    int firstEnableRewardIndex(int type);
    bool haveNotFinishMission(int type);
    void clearMissions(MissionList& list);
    // Logout: the lists go; the expiry and the refresh flag wait for the next reply.
    void clearData();
    // The daily refresh check, every lobby frame.
    void updata();

private:
    MissionModel() = default;
    ~MissionModel() override = default;

    void responseGetReward(const nlohmann::ordered_json& result, const Command* command, int rewardedState);
    // Notes the time of a load for the refresh's minimum spacing.
    nlohmann::ordered_json loadArguments(int locale);

    int dailyExpire_ = 0;
    bool dailyHasRefreshed_ = false;
    std::optional<int> lastLoadTime_;
    std::map<int, MissionList> missions_;
};
