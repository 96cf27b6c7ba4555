#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// "Reward", a chip pile and the amount, in one row.
class LevelUpRewardNode : public engine::Node {
public:
    static LevelUpRewardNode* create();

    bool init() override;
    void setCoin(int64_t amount);
    // For the amount's picture font: '=' leads, '>' groups, ':' ';' '<' are thousand, million and
    // billion.
    static std::string getCoinStr(int64_t amount);

    engine::Label* getAmountLabel() const { return amount_; }

private:
    LevelUpRewardNode() = default;
    void layout();

    engine::Sprite* caption_ = nullptr; // children
    engine::Sprite* chips_ = nullptr;
    engine::Label* amount_ = nullptr;
};
