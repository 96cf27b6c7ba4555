#pragma once

#include <cstdint>

#include "manager/CoinBadge.h"

namespace engine {
class Scale9Sprite;
}

class CoinNode;

// The chip badge that flies from the paying seat to the receiving one during settlement: coin icon
// and amount on a stretched background. Its anchor is its centre; its owner moves and shows it.
// Main thread only.
class GiveCoinNode : public CoinBadge {
public:
    static GiveCoinNode* create();
    GiveCoinNode* asGiveCoinNode() override { return this; }

    bool init() override;
    void setCoin(int64_t chips) override;

    engine::Scale9Sprite* getBackground() const { return bg_; }
    CoinNode* getCoinNode() const { return coin_; }

private:
    GiveCoinNode() = default;
    void layout();

    engine::Scale9Sprite* bg_ = nullptr; // children
    CoinNode* coin_ = nullptr;
};
