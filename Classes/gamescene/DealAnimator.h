#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "model/Poker.h"
#include "utils/Random.h"

namespace engine {
class Armature;
class Node;
class Sprite;
} // namespace engine
class AbondonPokerNodeTest;
class PokerNode;
class PokerSlotsNode;
class SendPokerActNode;
class SendPokerBgNode;

// The deal's look on the table screen: face-down sprites flying from the deck pile to the trays and
// boards, the pile shrinking, the pending deal time, the user's five-card act, and another seat's
// sprites flying onto its board when its arrangement is accepted. It drives nodes the screen made and
// times its steps with actions on the screen, so stopping the screen's actions stops them too. Main
// thread only.
class DealAnimator {
public:
    // After the user's deal, before the user's cards or the Fantasyland screen open.
    static constexpr float USER_OPEN_DELAY = 0.3f;

    // Not owned: the screen's scene graph holds the nodes, the screen the two lists.
    struct Views {
        engine::Node* owner = nullptr; // parent of the deal sprites, runs the timed steps
        std::vector<PokerSlotsNode*> boards;
        std::vector<SendPokerBgNode*> trays;
        std::vector<engine::Sprite*> pile;
        engine::Armature* flash = nullptr;
        std::vector<SendPokerActNode*> acts;
        std::vector<AbondonPokerNodeTest*> discardRows;
        const std::vector<PokerNode*>* hand = nullptr;
        const std::vector<engine::Vec2>* cells = nullptr;
        // The screen's steps the deal leads to.
        std::function<void()> enterFantasy;
        std::function<void()> showPokerSendUser;
        std::function<void()> openFiveHand;
    };

    DealAnimator();

    void setViews(Views views);
    void update(float dt);

    void sendPoker(int clientSeat, int count);
    // The act cards and the opening of the user's dealt cards, timed after the user's sprites.
    void sendPokerToUser(int count);
    void sendFantasyPoker(int count0, int count1, int count2, int firstSeat);
    void showPokerSendPlayer(int clientSeat, int count);
    void hidePokerSend(int clientSeat);
    // The seat's deal and submit sprites go; a flip still due for the seat then finds nothing to show.
    void resetSeat(int clientSeat);
    void showSubmitResult(int clientSeat);
    void showAbondonPokerTest(int clientSeat, int playerId);

    void startPlaySendPokerAct();
    void hideSendPokerAct();

    void resetLeftSendPoker();
    // The deck back to full, as at a new table.
    void refillDeck();
    // The deck count from the cards the table shows.
    void setLeftRealPokerNum();

    float getSendPokerLeftTime() const { return sendPokerLeftTime_; }
    void setSendPokerLeftTime(float seconds) { sendPokerLeftTime_ = seconds; }
    int getLeftSendPokerNum() const { return leftSendPokerNum_; }
    int getLeftRealPokerNum() const { return leftRealPokerNum_; }
    const std::vector<engine::Sprite*>& getPokerSends(int clientSeat) const { return pokerSends_[clientSeat]; }

private:
    void after(float delay, std::function<void()> step);
    void createSendPoker(int clientSeat, int count);
    void flyAfter(engine::Sprite* sprite, int clientSeat, float delay);
    void playSendPokerMoveAct(engine::Sprite* sprite, int clientSeat);
    engine::Vec2 getSendPokerPoint(int clientSeat, int index);
    float getSendPokerScale(int clientSeat) const;
    bool userAtBottom() const;
    void doShowSubmitResult(int clientSeat, std::vector<Poker> cards, int resets);
    void showSendPokerActNode(int index);
    void showSendPokerBg();
    void playSendPokerAct();
    void playSendPokerActFinish();
    size_t handSize() const { return views_.hand->size(); }
    const engine::Vec2& cell(int index) const { return (*views_.cells)[index]; }

    Views views_;
    std::vector<std::vector<engine::Sprite*>> pokerSends_ = std::vector<std::vector<engine::Sprite*>>(3);
    std::vector<std::vector<engine::Sprite*>> submitPokerSends_ = std::vector<std::vector<engine::Sprite*>>(3);
    std::vector<std::vector<Poker>> submitPokers_ = std::vector<std::vector<Poker>>(3);
    // Counts each seat's resets: a landing still due from before a reset shows nothing.
    std::vector<int> seatResets_ = std::vector<int>(3, 0);
    float sendPokerLeftTime_ = 0;
    int leftSendPokerNum_ = 7;
    int leftRealPokerNum_ = 52;
    Random random_;
};
