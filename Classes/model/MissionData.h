/*
 * Holds one mission as a plain mutable record, together with the constants for its list and its
 * state. Values are stored unchecked: the state is whatever was last set and is not worked out
 * from the counts. Text is taken by value and moved in, and handed out as a copy.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The three mission lists, and the value that names a list in every list operation.
constexpr int MISSION_TYPE_DAILY = 0;
constexpr int MISSION_TYPE_EVENT = 1;
constexpr int MISSION_TYPE_COMMON = 2;

// States start at 1, so a default-built mission, whose state is 0, matches none of them.
// MissionModel looks for CLAIMABLE to find a reward on offer and sets one of the two rewarded
// states once a claim succeeds.
constexpr int MISSION_STATE_IN_PROGRESS = 1;
constexpr int MISSION_STATE_CLAIMABLE = 2;
constexpr int MISSION_STATE_REWARDED = 3;
constexpr int MISSION_STATE_SHARE_REWARDED = 4;

// One mission of a list. The event fields (expiry in server seconds, whether to show the time left,
// the picture's full URL) stay 0, false and empty for daily and common missions.
class MissionData final {
public:
    MissionData() = default;
    MissionData(int missionId, int curNum, int needNum, int state, int rewardType, int64_t rewardNum,
                int64_t shareWard, std::string desc);
    MissionData(int missionId, int curNum, int needNum, int state, int rewardType, int64_t rewardNum,
                int64_t shareWard, std::string desc, int expire, bool showTime, std::string imgUrl);

    virtual int getMissionID() const { return missionId_; }
    virtual void setMissionID(int value) { missionId_ = value; }
    virtual int getCurNum() const { return curNum_; }
    virtual void setCurNum(int value) { curNum_ = value; }
    virtual int getNeedNum() const { return needNum_; }
    virtual void setNeedNum(int value) { needNum_ = value; }
    virtual int getState() const { return state_; }
    virtual void setState(int value) { state_ = value; }
    virtual int getRewardType() const { return rewardType_; }
    virtual void setRewardType(int value) { rewardType_ = value; }
    virtual int64_t getRewardNum() const { return rewardNum_; }
    virtual void setRewardNum(int64_t value) { rewardNum_ = value; }
    virtual int64_t getShareWard() const { return shareWard_; }
    virtual void setShareWard(int64_t value) { shareWard_ = value; }
    // Returns a copy: changing it leaves the mission as it was until setDesc is called.
    virtual std::string getDesc() const { return desc_; }
    virtual void setDesc(std::string value) { desc_ = std::move(value); }
    virtual int getExpire() const { return expire_; }
    virtual void setExpire(int value) { expire_ = value; }
    virtual bool getShowTime() const { return showTime_; }
    virtual void setShowTime(bool value) { showTime_ = value; }
    virtual std::string getImgUrl() const { return imgUrl_; }
    virtual void setImgUrl(std::string value) { imgUrl_ = std::move(value); }

private:
    // A default-built mission has 0 in its numbers, while one read from a server reply has -1
    // where a number was missing.
    int missionId_ = 0;
    int curNum_ = 0;
    int needNum_ = 0;
    int state_ = 0;
    int rewardType_ = 0;
    int64_t rewardNum_ = 0;
    int64_t shareWard_ = 0;
    std::string desc_;
    int expire_ = 0;
    bool showTime_ = false;
    std::string imgUrl_;
};
