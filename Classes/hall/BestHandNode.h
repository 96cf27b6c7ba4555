#pragma once

#include <vector>

#include "engine/Node.h"
#include "model/Poker.h"

namespace engine {
class Sprite;
}
class SimplePokerNode;

// A thirteen-card board in miniature: rows of 3, 5 and 5 small cards over small frames, cards placed
// by their index in the list (0-2 top, 3-7 middle, 8-12 bottom). Cells past the list stay hidden.
class BestHandNode : public engine::Node {
public:
    static constexpr int CELL_COUNT = 13;

    // topOffset shifts the top row by whole columns (1 centres it over the five below).
    static BestHandNode* create(const std::vector<Poker>& cards, int topOffset, float scale, float gap);
    ~BestHandNode() override = default;
    bool init() override;

    // Redraws the cells of the new list and shows them; cells past it keep what they show.
    void changePoker(const std::vector<Poker>& cards);
    void hidePokers();
    // One card cell at the board's scale.
    engine::Size getPokerContentSize() const;

    const std::vector<SimplePokerNode*>& getPokerNodes() const { return pokers_; }

protected:
    BestHandNode(std::vector<Poker> cards, int topOffset, float scale, float gap);

private:
    engine::Vec2 cellCentre(int index) const;

    std::vector<Poker> cards_;
    std::vector<engine::Sprite*> frames_;   // children
    std::vector<SimplePokerNode*> pokers_; // children, above the frames
    int topOffset_;
    float scale_;
    float gap_;
};
