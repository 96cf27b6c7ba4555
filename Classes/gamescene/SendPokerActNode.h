#pragma once

#include "engine/Node.h"
#include "model/Poker.h"

namespace engine {
class Sprite;
}

class PokerNode;

// One card of the first deal's show: it appears face down, then grows, turns face up and settles
// at the size of the user's cards. Main thread only.
class SendPokerActNode : public engine::Node {
public:
    static SendPokerActNode* create();

    bool init() override;
    void setPokerBack(int style);
    void show();
    void playAct(Poker poker);
    void hideShadow();

    PokerNode* getPokerNode() const { return poker_; }
    engine::Sprite* getShadow() const { return shadow_; }

private:
    SendPokerActNode() = default;

    PokerNode* poker_ = nullptr; // children
    engine::Sprite* shadow_ = nullptr;
};
