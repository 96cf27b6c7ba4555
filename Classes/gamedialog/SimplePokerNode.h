#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// A still, face-up card of four pictures: an optional drop shadow, the blank card, the rank in the
// suit's colour at the top left and the suit (a figure for jack, queen and king) at the bottom right.
// The card of the miniature boards and help tables; it takes no touches.
class SimplePokerNode : public engine::Node {
public:
    static const std::string RED_BASE_STR;
    static const std::string BLACK_BASE_STR;
    static const std::string CHARACTER_BASE_STR;
    static const std::string TYPE_BASE_STR;
    static const std::string PNG_END;

    // Suit 0 diamond to 3 spade; rank 2 to 14, the ace given as 14 or 1.
    static SimplePokerNode* create(int suit, int rank, bool shadow);
    bool init() override;
    void changePoker(int suit, int rank);
    static std::string getPokerTypeStr(int suit);

    int getSuit() const { return suit_; }
    int getRank() const { return rank_; }
    engine::Sprite* getShadow() const { return shadow_; }
    engine::Sprite* getNumber() const { return number_; }
    engine::Sprite* getSuitSprite() const { return suitSprite_; }

protected:
    SimplePokerNode(int suit, int rank, bool shadow);

private:
    engine::Sprite* partSprite(const std::string& path);
    bool knownSuit() const;
    std::string numberPicture() const;
    std::string suitPicture() const;
    void layout();

    int suit_;
    int rank_;
    bool hasShadow_;
    engine::Sprite* shadow_ = nullptr;     // children in this order
    engine::Sprite* background_ = nullptr;
    engine::Sprite* number_ = nullptr;
    engine::Sprite* suitSprite_ = nullptr;
};
