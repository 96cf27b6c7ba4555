#pragma once

#include <utility>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class SimplePokerNode;

// The "CARD TYPE" tab of the rules dialog, also shown by the tutorial: the ten hand types from the
// strongest down, each with an example hand, in two columns of five.
class CardTypeNode : public engine::Node {
public:
    static constexpr int HAND_COUNT = 10;
    static constexpr int HAND_SIZE = 5;
    // (suit, rank) per card, the strongest type first.
    using ExampleHands = std::vector<std::vector<std::pair<int, int>>>;

    static CardTypeNode* create();
    static ExampleHands exampleHands();

    bool init() override;

    engine::Sprite* getHeading() const { return heading_; }
    const std::vector<std::vector<SimplePokerNode*>>& getHands() const { return hands_; }
    // The ten type names, then the note on the top row.
    const std::vector<engine::Label*>& getLabels() const { return labels_; }

private:
    CardTypeNode() = default;
    void layout();

    ExampleHands examples_;
    engine::Sprite* heading_ = nullptr; // children
    std::vector<std::vector<SimplePokerNode*>> hands_;
    std::vector<engine::Label*> labels_;
};
