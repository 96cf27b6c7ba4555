#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "common/BaseDialog.h"
#include "engine/Geometry.h"
#include "model/Poker.h"
#include "tutorial/TutorialSettlement.h"

namespace engine {
class Armature;
class Menu;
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
// real table. Main thread only.
class TutorialDialog : public BaseDialog {
public:
    static constexpr float POKER_TYPE_INFO_TIME = 0.5f;
    static constexpr int USER_BOARD = 2;
    static constexpr int LEFT_BOARD = 0;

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
    int getNeedPlaceNum() const { return needPlaceNum_; }
    int getPlacedNum() const { return placedNum_; }
    bool getIsDragArmed() const { return isDragArmed_; }
    bool getIsDragging() const { return isDragging_; }
    PokerNode* getCurCard() const { return curCard_; }
    const std::deque<PokerNode*>& getHandCards() const { return handCards_; }
    PokerNode* getDemoCard() const { return demoCard_; }
    const std::vector<PokerSlotsNode*>& getBoards() const { return boards_; }
    const std::vector<PlayerNode*>& getSeats() const { return seats_; }
    AbondonPokerNode* getFoldPile() const { return foldPile_; }
    TutorialSendPokerNode* getSendNode() const { return sendNode_; }
    TutorialTipNode* getTipNode() const { return tipNode_; }
    ArrowNode* getArrow() const { return arrow_; }
    BaseButton* getOkBtn() const { return okBtn_; }
    BaseButton* getBackBtn() const { return backBtn_; }
    BaseButton* getDetailBtn() const { return detailBtn_; }
    GameBackDialog* getBackDialog() const { return backDialog_; }
    ResultDetailDialog* getResultDetailDialog() const { return resultDetailDialog_; }
    CardTypeDialog* getCardTypeDialog() const { return cardTypeDialog_; }
    CardTypeNode* getCardTypeNode() const { return cardTypeNode_; }
    engine::Scale9Sprite* getCardTypePanelBg() const { return cardTypePanelBg_; }
    TutorialFantasyLayer* getFantasyLayer() const { return fantasyLayer_; }
    GiveCoinNode* getGiveCoinNode() const { return giveCoinNode_; }
    engine::Scale9Sprite* getShade() const { return shade_; }
    engine::Sprite* getTargetFrame() const { return targetFrame_; }
    engine::Sprite* getGuidanceHand() const { return guidanceHand_; }
    engine::Armature* getFantasyArmature() const { return fantasyArmature_; }
    const std::vector<engine::Sprite*>& getRowLabels() const { return rowLabels_; }
    engine::Scale9Sprite* getCompareBgCenter() const { return compareBgCenter_; }
    engine::Scale9Sprite* getCompareBgRight() const { return compareBgRight_; }
    MainGameBgNode* getTableBg() const { return tableBg_; }
    engine::Sprite* getDealerSprite() const { return dealerSprite_; }
    DeskStakeNode* getStakeNode() const { return stakeNode_; }

protected:
    TutorialDialog() = default;

private:
    bool initItems();
    bool initPokerSlotsNode();
    bool initPlayerNode();
    bool initButtons();
    bool initFantasyAnimation();
    bool initCompareBg();
    bool initOverlays();
    bool initTopMiddleBottom();
    void add(engine::Node* node, int zOrder);
    void layoutTip();
    void after(float delay, std::function<void()> step);
    void fillUserSeat(bool finishedBefore);

    void runNextStep();
    void runOkStep();
    void showDemoBoard();
    void showSwapDemo();
    void clearDemo();
    void playTurn(int turn);
    void showLeftPokers(const std::vector<Poker>& cards);
    void dealToUser(const std::vector<Poker>& cards, bool firstTurn);
    void showHandCards(bool firstTurn);
    void startMoving();
    void setMovingNodePoint();
    void moveEndCallback();
    void playAbondonPokerAct();
    void showCenterAnimation();
    void showFantasyAnnouncement();
    void clearForFantasy();
    void dealFantasyHand();
    void dealFantasyLesson();

    void startCompare();
    void compareRow(int row);
    void markRow(int row);
    void showScoop();
    void hideCompareCoin();
    void showDetailDialog();
    void closeResultDetailDialog();
    void showFantasyResult();
    void playFantasyCompareCoin();
    void fantasyShowResult();
    void fantasyCompareCoin();
    void playScoopSettlement(int points);
    void finishLesson(int type);
    void reportCompletion();

    MainGameBgNode* tableBg_ = nullptr; // every view below: in the animation node
    engine::Sprite* dealerSprite_ = nullptr;
    engine::Sprite* targetFrame_ = nullptr;
    engine::Sprite* guidanceHand_ = nullptr;
    engine::Scale9Sprite* cardTypePanelBg_ = nullptr;
    engine::Scale9Sprite* shade_ = nullptr;
    engine::Scale9Sprite* foldShade_ = nullptr; // child of hand card 2
    engine::Menu* okMenu_ = nullptr;
    engine::Menu* topMenu_ = nullptr;
    BaseButton* okBtn_ = nullptr;     // in the OK menu
    BaseButton* backBtn_ = nullptr;   // in the top menu
    BaseButton* detailBtn_ = nullptr; // in the top menu
    DeskStakeNode* stakeNode_ = nullptr;
    std::vector<PokerSlotsNode*> boards_;
    AbondonPokerNode* foldPile_ = nullptr;
    std::vector<PlayerNode*> seats_;
    TutorialSendPokerNode* sendNode_ = nullptr;
    GiveCoinNode* giveCoinNode_ = nullptr;
    TutorialTipNode* tipNode_ = nullptr;
    ArrowNode* arrow_ = nullptr;
    CardTypeNode* cardTypeNode_ = nullptr;
    CardTypeDialog* cardTypeDialog_ = nullptr;
    GameBackDialog* backDialog_ = nullptr;
    ResultDetailDialog* resultDetailDialog_ = nullptr;
    TutorialFantasyLayer* fantasyLayer_ = nullptr;
    std::deque<PokerNode*> handCards_;
    PokerNode* demoCard_ = nullptr;
    PokerNode* curCard_ = nullptr;
    engine::Armature* fantasyArmature_ = nullptr;
    std::vector<engine::Sprite*> rowLabels_;
    engine::Scale9Sprite* compareBgCenter_ = nullptr;
    engine::Scale9Sprite* compareBgRight_ = nullptr;

    int step_ = 1;
    int needPlaceNum_ = 0;
    int placedNum_ = 0;
    bool isWaiting_ = true;
    bool isDragArmed_ = false;
    bool isDragging_ = false;
    std::vector<Poker> curPokers_;
    int tutorialType_ = 1;
    bool isFinished_ = false;
    TutorialSettlement settlement_;
};
