#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// A row's hand type with its royalty: the hand-type name picture, then ":" and the royalty in digit
// pictures. Fading the node fades both. Main thread only.
class PokerTypeNode : public engine::Node {
public:
    static PokerTypeNode* create();

    bool init() override;
    void setPokerType(int type, int score);

    engine::Sprite* getTypeSprite() const { return typeSprite_; }
    engine::Label* getScoreLabel() const { return scoreLabel_; }

private:
    PokerTypeNode() = default;
    void initItems();
    void layout();

    engine::Sprite* typeSprite_ = nullptr; // children
    engine::Label* scoreLabel_ = nullptr;
};
