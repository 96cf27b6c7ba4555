#pragma once

#include <array>

#include "engine/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BestHandNode;
class HeadIconNode;
class IconCharMapLabelNode;
class PlayerResultData;
class PokerTypeNode;

// One seat's panel of the result details: the stored board in miniature with its royalties, the
// rows won, tied or lost against each opponent (a column of marks on each side), scoops, the foul,
// the dealer, the name and avatar and the hand's score and chips.
class ResultPokerSlotsNode : public engine::Node {
public:
    static constexpr int SIZE_LARGE = 0;
    static constexpr int SIZE_SMALL = 1;
    static constexpr int ROW_COUNT = 3; // top, middle, bottom
    static constexpr int SIDE_LEFT = 0;
    static constexpr int SIDE_RIGHT = 1;

    // topOffset: columns the three-card top row is shifted right (0 to 2).
    static ResultPokerSlotsNode* create(int topOffset, int size);
    // The client seat whose rows the left (right) column of marks compares against.
    static int getLeftSeat(int seat);
    static int getRightSeat(int seat);

    using engine::Node::init;
    virtual bool init(int topOffset, int size);
    void setData(const PlayerResultData* entry, bool dealer);
    // false clears the panel to its frames; true shows the name, avatar and totals.
    void showWithData(bool withData);

    BestHandNode* getBestHand() const { return bestHand_; }
    PokerTypeNode* getPokerType(int row) const { return pokerTypes_.at(size_t(row)); }
    engine::Sprite* getRowMark(int side, int row) const { return rowMarks_.at(size_t(side)).at(size_t(row)); }
    engine::Sprite* getScoop(int side) const { return scoops_.at(size_t(side)); }
    engine::Sprite* getFoulIcon() const { return foulIcon_; }
    engine::Sprite* getFoulBanner() const { return foulBanner_; }
    engine::Sprite* getDealer() const { return dealer_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    HeadIconNode* getHeadIcon() const { return headIcon_; }
    IconCharMapLabelNode* getChips() const { return chips_; }
    IconCharMapLabelNode* getScore() const { return score_; }

protected:
    ResultPokerSlotsNode() = default;

private:
    bool initItems();
    void layout();
    void layoutMarks();
    void showColumn(int side, const std::array<int, ROW_COUNT>& scores);
    bool large() const { return size_ == SIZE_LARGE; }

    int topOffset_ = 0;
    int size_ = SIZE_LARGE;
    engine::Scale9Sprite* panel_ = nullptr; // children
    BestHandNode* bestHand_ = nullptr;
    std::array<PokerTypeNode*, ROW_COUNT> pokerTypes_{};
    std::array<std::array<engine::Sprite*, ROW_COUNT>, 2> rowMarks_{};
    engine::Sprite* foulIcon_ = nullptr;
    engine::Sprite* foulBanner_ = nullptr;
    std::array<engine::Sprite*, 2> scoops_{};
    IconCharMapLabelNode* chips_ = nullptr;
    IconCharMapLabelNode* score_ = nullptr;
    HeadIconNode* headIcon_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Sprite* dealer_ = nullptr;
};
