#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "model/Poker.h"

namespace engine {
class Node;
class Ref;
} // namespace engine

class BaseDialog;
class PokerNode;
class TutorialSettlement;
class TutorialTable;

// The lessons' step bodies on the lesson table: the board demonstrations, the Pineapple hand's turns
// with the guided placement of the user's cards, and the Fantasyland hands and their results. It
// drives views the table made and times its steps with actions on the dialog, so stopping the
// dialog's actions stops them too. Main thread only.
class TutorialSteps {
public:
    static constexpr float POKER_TYPE_INFO_TIME = 0.5f;

    // What the steps call on the dialog.
    struct Callbacks {
        std::function<void(engine::Ref*)> next;
        std::function<void(engine::Ref*)> ok;
        std::function<void()> hideGameBackDialog;
    };

    // Not owned: the dialog runs the timed steps and holds the table and the scoring.
    void setUp(BaseDialog* dialog, TutorialTable* table, TutorialSettlement* settlement, Callbacks callbacks);
    // The placement state of a lesson's start.
    void reset();

    void showDemoBoard();
    void showSwapDemo();
    void clearDemo();
    void playTurn(int turn);
    void showCenterAnimation();
    void showFantasyAnnouncement();
    void showDetailDialog();
    void detailBtnCallback();
    void clearForFantasy();
    void dealFantasyHand();
    void dealFantasyLesson();
    void showFantasyResult();
    void fantasyShowResult();

    // The guided drag: the per-frame arming, and the touch in the dialog's content node.
    void update();
    void onTouchBegan(const engine::Vec2& local);
    void onTouchMoved(const engine::Vec2& delta);
    void onTouchEnded();

    int getNeedPlaceNum() const { return needPlaceNum_; }
    int getPlacedNum() const { return placedNum_; }
    bool getIsDragArmed() const { return isDragArmed_; }
    bool getIsDragging() const { return isDragging_; }
    PokerNode* getCurCard() const { return curCard_; }

private:
    void after(float delay, std::function<void()> step);
    void showLeftPokers(const std::vector<Poker>& cards);
    void dealToUser(const std::vector<Poker>& cards, bool firstTurn);
    void showHandCards(bool firstTurn);
    void startMoving();
    void setMovingNodePoint();
    void moveEndCallback();
    void playAbondonPokerAct();
    void closeResultDetailDialog();
    void playFantasyCompareCoin();
    void fantasyCompareCoin();

    BaseDialog* dialog_ = nullptr;
    TutorialTable* table_ = nullptr;
    TutorialSettlement* settlement_ = nullptr;
    Callbacks callbacks_;

    int needPlaceNum_ = 0;
    int placedNum_ = 0;
    bool isWaiting_ = true;
    bool isDragArmed_ = false;
    bool isDragging_ = false;
    PokerNode* curCard_ = nullptr;
    std::vector<Poker> curPokers_;
};
