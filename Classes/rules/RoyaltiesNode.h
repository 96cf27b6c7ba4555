#pragma once

#include <vector>

#include "engine/Node.h"
#include "rules/CardTypeNode.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class SimplePokerNode;

// The "ROYALTIES" tab of the rules dialog: the top row's royalties for pairs and trips, and the
// middle and bottom royalties of the ten hand types, each row with example cards. Rows spread with
// the screen's height; columns stay put.
class RoyaltiesNode : public engine::Node {
public:
    static constexpr int ROW_COUNT = 11;

    static RoyaltiesNode* create();

    bool init() override;

    float getVerticalScale() const { return scale_; }
    // The y of a row's centre, from the top edge.
    float rowY(int row) const;

    engine::Scale9Sprite* getBackground() const { return background_; }
    const std::vector<engine::Sprite*>& getGridLines() const { return lines_; }
    const std::vector<engine::Label*>& getHeadings() const { return headings_; }
    const std::vector<engine::Label*>& getNumbers() const { return numbers_; }
    const std::vector<engine::Sprite*>& getTypePictures() const { return typePictures_; }
    const std::vector<SimplePokerNode*>& getCards() const { return cards_; }

private:
    RoyaltiesNode() = default;
    bool initBackground();
    bool initGrid();
    bool initHeadings();
    bool initNumbers();
    bool initCards();
    bool initTypePictures();
    bool addCard(int suit, int rank, float x, int row);
    bool addNumber(int value, float x, int row);

    float height_ = 0;
    float scale_ = 1;
    CardTypeNode::ExampleHands examples_;
    engine::Scale9Sprite* background_ = nullptr; // children
    std::vector<engine::Sprite*> lines_;
    std::vector<engine::Label*> headings_;
    std::vector<engine::Label*> numbers_;
    std::vector<engine::Sprite*> typePictures_;
    std::vector<SimplePokerNode*> cards_;
};
