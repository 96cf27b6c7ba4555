#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The stake badge: "Stake:", a small stake picture by the stake's rank among the configured stakes,
// and the stake in K/M/B form. Its anchor is its centre. Main thread only.
class DeskStakeNode : public engine::Node {
public:
    static constexpr float STAKE_PICTURE_SCALE = 0.13f;

    static DeskStakeNode* create();

    bool init() override;
    void setStake(int stake);

    engine::Label* getTitleLabel() const { return title_; }
    engine::Sprite* getStakeSprite() const { return stakeSprite_; }
    engine::Label* getAmountLabel() const { return amount_; }

private:
    DeskStakeNode() = default;
    void layout();

    engine::Label* title_ = nullptr; // children
    engine::Sprite* stakeSprite_ = nullptr;
    engine::Label* amount_ = nullptr;
};
