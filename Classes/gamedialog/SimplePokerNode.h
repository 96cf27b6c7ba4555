#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
}

// A static face-up card built from four pictures: drop shadow, blank card, the rank in the suit's
// colour at the top left and the suit (a figure for jack, queen and king) at the bottom right.
// A suit outside 0..3 or a rank outside 1..14 shows the blank card alone.
class SimplePokerNode : public engine::Node {
public:
    static const std::string RED_BASE_STR;
    static const std::string BLACK_BASE_STR;
    static const std::string CHARACTER_BASE_STR;
    static const std::string TYPE_BASE_STR;
    static const std::string PNG_END;

    // Rank 14 is the ace and is kept as 1.
    static SimplePokerNode* create(int suit, int rank, bool shadow);
    static std::string getPokerTypeStr(int suit);

    bool init() override;
    void changePoker(int suit, int rank);

    int getSuit() const { return suit_; }
    int getRank() const { return rank_; }
    engine::Sprite* getShadowSprite() const { return shadowSprite_; }
    engine::Sprite* getBgSprite() const { return bgSprite_; }
    engine::Sprite* getNumSprite() const { return numSprite_; }
    engine::Sprite* getTypeSprite() const { return typeSprite_; }

protected:
    SimplePokerNode(int suit, int rank, bool shadow);

private:
    void setCard(int suit, int rank);
    bool isDrawable() const;
    // Drawable cards only.
    const std::string& numPicture() const;
    const std::string& typePicture() const;
    // Gives the number and suit sprites the current card's pictures, or hides them for a blank card.
    void showFace();
    void layout();

    int suit_;
    int rank_;
    bool shadow_;
    engine::Sprite* shadowSprite_ = nullptr; // children, in this order
    engine::Sprite* bgSprite_ = nullptr;
    engine::Sprite* numSprite_ = nullptr;
    engine::Sprite* typeSprite_ = nullptr;
};
