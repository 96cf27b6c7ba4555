#pragma once

#include <vector>

#include "engine/Node.h"
#include "model/Poker.h"

namespace engine {
class Sprite;
}
class SimplePokerNode;

// A thirteen-card board in miniature: rows of 3, 5 and 5 small cards over small frames, cards placed
// by their index in the list. Shared by the profile, player-info, result and friends views.
class BestHandNode : public engine::Node {
public:
    static constexpr int CELL_COUNT = 13;
    static constexpr float CELL_WIDTH = 94;
    static constexpr float CELL_HEIGHT = 138;

    // topOffset moves the three top cards that many columns right (1 centres them).
    static BestHandNode* create(const std::vector<Poker>& pokers, int topOffset, float scale, float gap);

    bool init() override;
    // Redraws the cards the new list has; cells past its end keep their picture and visibility.
    void changePoker(const std::vector<Poker>& pokers);
    void hidePokers();
    engine::Size getPokerContentSize() const;

    SimplePokerNode* getPokerNode(int index) const { return pokerNodes_.at(index); }
    engine::Sprite* getFrame(int index) const { return frames_.at(index); }

protected:
    BestHandNode(std::vector<Poker> pokers, int topOffset, float scale, float gap);

private:
    bool initCell(int index);
    engine::Vec2 cellCentre(int index) const;

    std::vector<Poker> pokers_;
    std::vector<engine::Sprite*> frames_;            // children
    std::vector<SimplePokerNode*> pokerNodes_;       // children
    int topOffset_;
    float scale_;
    float gap_;
};
