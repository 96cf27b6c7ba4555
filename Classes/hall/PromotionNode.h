#pragma once

#include "engine/Node.h"

// The lobby's promotion button for the store's current offer.
// Its pictures come with its own screens; until then it shows nothing.
class PromotionNode : public engine::Node {
public:
    static PromotionNode* create();

    // 4 daily special offer, 5 new-player pack, 6 monthly card.
    void showPromotion(int) {}
    void setTouchEnable(bool) {}

protected:
    PromotionNode() = default;
};
