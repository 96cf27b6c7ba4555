#pragma once

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"

// The mission model, as far as the web-service road needs it.
class MissionModel : public BaseModel {
public:
    static MissionModel* getInstance();

    void loadMission(int locale);
    Command* getLoadMissionCommand(int locale);
    // The "mission" object of the after-table data.
    void responseLoadMission(const nlohmann::ordered_json& missions);
    void clearData();
    // Every lobby frame: the daily missions reload once they have expired.
    void updata();
    // The first claimable mission of list 0 daily, 1 event or 2 common, or -1.
    int firstEnableRewardIndex(int type) const;

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    MissionModel() = default;
};
