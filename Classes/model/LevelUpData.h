#pragma once

#include <cstdint>

// One level-up reward not yet claimed: the level reached and its chips.
class LevelUpData {
public:
    LevelUpData(int toLevel, int64_t reward)
    {
        settoLevel(toLevel);
        setReward(reward);
    }
    virtual ~LevelUpData() = default;

    virtual int gettoLevel() const { return toLevel_; }
    virtual void settoLevel(int toLevel) { toLevel_ = toLevel; }
    virtual int64_t getReward() const { return reward_; }
    virtual void setReward(int64_t reward) { reward_ = reward; }

private:
    int toLevel_ = 0;
    int64_t reward_ = 0;
};
