#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "model/Poker.h"
#include "utils/Random.h"

namespace engine {
class Armature;
class Label;
class Sprite;
} // namespace engine

class SendPokerActNode;
class SendPokerBgNode;

// Every dealing animation of the lesson table: the shrinking deck pile, face-down cards flying to
// the left opponent (seat 0) and to the user (seat 2), the first deal's five-card flip, the
// opponent's cards moving onto his board with the fold flying off, and the fourteen-card deals. It
// holds no game state: the lesson driver says what to deal and places the real cards afterwards.
// Main thread only.
class TutorialSendPokerNode : public engine::Node {
public:
    static constexpr int PILE_COUNT = 7;
    static constexpr int ACT_COUNT = 5;
    static constexpr int FLYING_COUNT = 28;
    static constexpr int DECK_SIZE = 52;
    static constexpr int SEAT_LEFT = 0;
    static constexpr int SEAT_USER = 2;
    static constexpr float PILE_SCALE = 0.64f;

    static TutorialSendPokerNode* create();

    bool init() override;

    void sendPokerToLeft(int count, const std::vector<engine::Vec2>& targets);
    void sendPokerToCenter(const std::vector<Poker>& cards);
    std::vector<engine::Vec2> getForMePokerPos() const;
    void sendPokerForFantasy();
    void sendFantasyPoker();
    void reset();
    void fantasyReset();
    void hideSendBg();

    const std::vector<engine::Sprite*>& getPileSprites() const { return pileSprites_; }
    const std::vector<engine::Sprite*>& getFlyingCards() const { return flyingCards_; }
    const std::vector<SendPokerActNode*>& getActNodes() const { return actNodes_; }
    SendPokerBgNode* getLeftTray() const { return leftTray_; }
    SendPokerBgNode* getUserTray() const { return userTray_; }
    engine::Label* getHintLabel() const { return hintLabel_; }
    engine::Armature* getEffect() const { return effect_; }
    int getDealCount() const { return dealCount_; }
    int getCardsLeft() const { return cardsLeft_; }
    int getVisiblePileCount() const { return visiblePileCount_; }

private:
    TutorialSendPokerNode();
    void initItem();
    void layout();

    void sendPoker(int seat);
    void playMoveAct(engine::Sprite* card, int seat);
    engine::Vec2 getSendPokerMoveToPoint(int seat, int index);
    engine::Vec2 pileTop() const;
    void showSendPokerActNode(int index);
    void playSendFlipAct();
    void showSendPokerBg();
    void playSendPokerAct();
    void playSendPokerActFinish();
    void setPokerNumFantasy();
    void playSoundLeftMovePokerToPos();
    void resetLeftSendPoker();
    void hideSendPoker();
    void showHint(int textId);

    std::vector<engine::Sprite*> pileSprites_; // children, in this order
    engine::Label* hintLabel_ = nullptr;
    SendPokerBgNode* leftTray_ = nullptr;
    SendPokerBgNode* userTray_ = nullptr;
    engine::Armature* effect_ = nullptr;
    std::vector<SendPokerActNode*> actNodes_;
    std::vector<engine::Sprite*> flyingCards_;
    int dealCount_ = 0;
    std::vector<Poker> userCards_;
    int visiblePileCount_ = PILE_COUNT;
    int cardsLeft_ = DECK_SIZE;
    Random random_;
};
