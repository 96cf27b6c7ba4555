#pragma once

#include <string>

#include "engine/Node.h"
#include "model/Poker.h"

namespace engine {
class Sprite;
}

// One playing card on the screen: a face built from a blank card, a rank picture in the suit's
// colour and a suit symbol (court picture for J, Q, K), a back in the table's style, a drop shadow
// and an "operable" highlight. It carries the card it shows, and can turn over with a horizontal
// flip. Main thread only.
class PokerNode : public engine::Node {
public:
    static constexpr float POKER_SCALE_B = 0.76f;
    static constexpr float POKER_SCALE_S = 0.5f;

    static const std::string RED_BASE_STR;
    static const std::string BLACK_BASE_STR;
    static const std::string BACK_BASE_STR;
    static const std::string CHARACTER_BASE_STR;
    static const std::string TYPE_BASE_STR;
    static const std::string PNG_END;

    static PokerNode* create();
    // "diamond", "club", "heart", "spade"; empty for any other suit.
    static std::string getPokerTypeStr(int type);

    bool init() override;
    void update(float dt) override;

    // Swaps the face pictures to the card's; which side shows is left as it is.
    void setPokerInfo(Poker card);
    Poker getPokerData() const { return card_; }
    void setPos(int pos) { card_.setPos(pos); }
    int getPos() const { return card_.getPos(); }
    void setBack(int style);
    void setPokerScale(float scale);
    void setOperable(bool on);
    void showPokerHand();
    void showPokerBack();
    // Whether the face shows.
    bool isInHand() const { return faceShown_; }
    void setFlipTime(float seconds);
    // The caller shows the back first.
    void showFlipAnimation();
    void stopFlipAnimation();

    int getFlipPhase() const { return flipPhase_; }
    float getBaseScale() const { return baseScale_; }
    engine::Sprite* getRankSprite() const { return rank_; }
    engine::Sprite* getSuitSprite() const { return suit_; }
    engine::Sprite* getBackSprite() const { return back_; }
    engine::Sprite* getHighlight() const { return highlight_; }

protected:
    PokerNode();

private:
    void inititems();
    void layout();
    void updateFlipBackAnimation(float dt);
    void updateFlipCoverAnimation(float dt);
    void flip(float angle);
    void setPicture(engine::Sprite* sprite, const std::string& path);

    engine::Sprite* background_ = nullptr; // children, in drawing order after the shadow
    engine::Sprite* shadow_ = nullptr;
    engine::Sprite* rank_ = nullptr;
    engine::Sprite* suit_ = nullptr;
    engine::Sprite* back_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    Poker card_;
    float flipAngle_ = 0;
    float flipSpeed_ = 300;
    int flipPhase_ = 0;
    bool faceShown_ = false;
    float baseScale_ = 1.0f;
};
