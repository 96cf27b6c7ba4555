#pragma once

#include <cstdint>

// One level-up reward not yet claimed: the level reached and its chips.
class LevelUpData {
public:
    LevelUpData() = default;
    LevelUpData(int level, int64_t reward) : level_(level), reward_(reward) {}

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int64_t getReward() const { return reward_; }
    void setReward(int64_t reward) { reward_ = reward; }

private:
    int level_ = 0;
    int64_t reward_ = 0;
};
