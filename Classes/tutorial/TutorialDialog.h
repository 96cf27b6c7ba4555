#pragma once

#include <deque>
#include <vector>

#include "common/BaseDialog.h"
#include "engine/Geometry.h"
#include "tutorial/TutorialSettlement.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialTable.h"

namespace engine {
class Armature;
class Ref;
class Scale9Sprite;
class Sprite;
class Touch;
} // namespace engine

class ArrowNode;
class BaseButton;
class CardTypeDialog;
class CardTypeNode;
class DeskStakeNode;
class GameBackDialog;
class GiveCoinNode;
class MainGameBgNode;
class AbondonPokerNode;
class PlayerNode;
class PokerNode;
class PokerSlotsNode;
class ResultDetailDialog;
class TutorialFantasyLayer;
class TutorialSendPokerNode;
class TutorialTipNode;

// The scripted, offline lesson table over the lobby, built from the real table widgets: one int step
// runs the Pineapple lesson (0 to 24) or the Fantasyland lesson (30 to 37). Each step is a chain of
// timed actions; the user's cards go where the script says by guided drag. Nothing reaches the game
// server; the first completion of a lesson is reported to the web service and seats the user at a
// real table. It owns its table's pieces (TutorialTable), its step bodies (TutorialSteps) and its
// scoring (TutorialSettlement) by value. Main thread only.
class TutorialDialog : public BaseDialog {
public:
    static constexpr float POKER_TYPE_INFO_TIME = TutorialSteps::POKER_TYPE_INFO_TIME;
    static constexpr int USER_BOARD = TutorialTable::USER_BOARD;
    static constexpr int LEFT_BOARD = TutorialTable::LEFT_BOARD;

    static TutorialDialog* create();

    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onKeyReleased(engine::KeyCode key) override;
    void show() override;
    void hide() override;
    void layout() override;
    void hideFinished() override;
    void setBeforeShow() override;

    void setTutorialType(int type);
    void nextBtnCallback(engine::Ref* sender);
    void okCallback(engine::Ref* sender);
    void backBtnCallback(engine::Ref* sender);
    void detailBtnCallback(engine::Ref* sender);
    void playerBtnCallback(engine::Ref* sender);
    void cleanData();
    void hideGameBackDialog();
    engine::Vec2 getPokerButtomNodePosition(int board, int cell) const;

    int getStep() const { return step_; }
    int getTutorialType() const { return tutorialType_; }
    bool getIsFinished() const { return isFinished_; }
    int getNeedPlaceNum() const { return steps_.getNeedPlaceNum(); }
    int getPlacedNum() const { return steps_.getPlacedNum(); }
    bool getIsDragArmed() const { return steps_.getIsDragArmed(); }
    bool getIsDragging() const { return steps_.getIsDragging(); }
    PokerNode* getCurCard() const { return steps_.getCurCard(); }
    const std::deque<PokerNode*>& getHandCards() const { return table_.handCards; }
    PokerNode* getDemoCard() const { return table_.demoCard; }
    const std::vector<PokerSlotsNode*>& getBoards() const { return table_.boards; }
    const std::vector<PlayerNode*>& getSeats() const { return table_.seats; }
    AbondonPokerNode* getFoldPile() const { return table_.foldPile; }
    TutorialSendPokerNode* getSendNode() const { return table_.sendNode; }
    TutorialTipNode* getTipNode() const { return table_.tipNode; }
    ArrowNode* getArrow() const { return table_.arrow; }
    BaseButton* getOkBtn() const { return table_.okBtn; }
    BaseButton* getBackBtn() const { return table_.backBtn; }
    BaseButton* getDetailBtn() const { return table_.detailBtn; }
    GameBackDialog* getBackDialog() const { return table_.backDialog; }
    ResultDetailDialog* getResultDetailDialog() const { return table_.resultDetailDialog; }
    CardTypeDialog* getCardTypeDialog() const { return table_.cardTypeDialog; }
    CardTypeNode* getCardTypeNode() const { return table_.cardTypeNode; }
    engine::Scale9Sprite* getCardTypePanelBg() const { return table_.cardTypePanelBg; }
    TutorialFantasyLayer* getFantasyLayer() const { return table_.fantasyLayer; }
    GiveCoinNode* getGiveCoinNode() const { return table_.giveCoinNode; }
    engine::Scale9Sprite* getShade() const { return table_.shade; }
    engine::Sprite* getTargetFrame() const { return table_.targetFrame; }
    engine::Sprite* getGuidanceHand() const { return table_.guidanceHand; }
    engine::Armature* getFantasyArmature() const { return table_.fantasyArmature; }
    const std::vector<engine::Sprite*>& getRowLabels() const { return table_.rowLabels; }
    engine::Scale9Sprite* getCompareBgCenter() const { return table_.compareBgCenter; }
    engine::Scale9Sprite* getCompareBgRight() const { return table_.compareBgRight; }
    MainGameBgNode* getTableBg() const { return table_.tableBg; }
    engine::Sprite* getDealerSprite() const { return table_.dealerSprite; }
    DeskStakeNode* getStakeNode() const { return table_.stakeNode; }

protected:
    TutorialDialog() = default;

private:
    bool initItems();
    bool initTopMiddleBottom();
    void layoutTip();
    void fillUserSeat(bool finishedBefore);

    void runNextStep();
    void runOkStep();
    void showDemoBoard();
    void showSwapDemo();
    void clearDemo();
    void playTurn(int turn);
    void showCenterAnimation();
    void compareRow(int row);
    void markRow(int row);
    void showScoop();
    void hideCompareCoin();
    void showFantasyAnnouncement();
    void showDetailDialog();
    void clearForFantasy();
    void dealFantasyHand();
    void dealFantasyLesson();
    void showFantasyResult();
    void fantasyShowResult();
    void finishLesson(int type);
    void reportCompletion();

    int step_ = 1;
    int tutorialType_ = 1;
    bool isFinished_ = false;
    // The views, then what the steps and the scoring do with them; the steps point at the other two.
    TutorialTable table_;
    TutorialSettlement settlement_;
    TutorialSteps steps_;
};
