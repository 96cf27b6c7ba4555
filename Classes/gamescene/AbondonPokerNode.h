#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "model/Poker.h"

namespace engine {
class Sprite;
}

class PokerNode;

// The user's fold zone: up to four discards, face up, smaller and dimmed, meeting at the zone's
// centre two by two. A slot is free while its card is hidden. Main thread only.
class AbondonPokerNode : public engine::Node {
public:
    static constexpr int SLOT_COUNT = 4;

    static AbondonPokerNode* create();

    bool init() override;
    void setPokerBack(int style);
    void restart();
    // The user's discards of this hand, from the player list.
    void showAbondonPoker();
    // The same after a Fantasyland hand, turning each card over.
    void showFantasyAbondonPoker();
    // One discard into the first free slot.
    void showAbondonPoker(Poker poker);
    // The first free slot's centre in the zone's parent; (0, 0) when none is free.
    engine::Vec2 getNextPoint() const;

    PokerNode* getPokerNode(int slot) const;

private:
    AbondonPokerNode() = default;
    void layoutSlot(int slot);

    engine::Sprite* zone_ = nullptr; // children
    std::vector<PokerNode*> pokers_;
};
