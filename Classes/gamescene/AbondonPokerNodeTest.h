#pragma once

#include <vector>

#include "engine/Node.h"

class PokerNode;

// A strip for an opponent's discards under each opponent's board. The table screen keeps and
// fills it, but nothing ever shows it. Main thread only.
class AbondonPokerNodeTest : public engine::Node {
public:
    static constexpr int SLOT_COUNT = 4;

    static AbondonPokerNodeTest* create();

    bool init() override;
    // That player's discards; nothing for a missing or standing player.
    void showAbondonPoker(int playerId);
    void restart();

    PokerNode* getPokerNode(int slot) const;

private:
    AbondonPokerNodeTest() = default;

    std::vector<PokerNode*> pokers_; // children
};
