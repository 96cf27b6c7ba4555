#pragma once

#include <cstdint>

#include "engine/Node.h"

class GiveCoinNode;

// The chip badge that flies from a hand's loser to its winner; the give-coin node is one, and the
// app's start registers how to make it.
class CoinBadge : public engine::Node {
public:
    virtual GiveCoinNode* asGiveCoinNode() = 0;
    virtual void setCoin(int64_t chips) = 0;
};
