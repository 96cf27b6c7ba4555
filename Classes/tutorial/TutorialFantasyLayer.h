#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "gamescene/FantasyArrangement.h"
#include "model/Poker.h"

namespace engine {
class Menu;
class Ref;
class Touch;
} // namespace engine

class ArrowNode;
class BaseButton;
class MainGameBgNode;
class OnOffBtn;
class PlayerNode;
class PokerNode;
class PokerSlotsNode;
class PokerTypeBtnBar;

// The lesson's fourteen-card arranging screen: one of two scripted hands arranged by the table's own
// arrangement rules, only the control the current sub-step allows enabled, the bouncing arrow over
// it, and OK calling the lesson driver back. It sends nothing, checks no foul and never submits on
// time. Main thread only.
class TutorialFantasyLayer : public engine::Layer {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static constexpr int HAND_SIZE = 14;
    static constexpr int ROW_COUNT = 3;
    static constexpr int STAGE_HIDDEN = 0;
    static constexpr int STAGE_DOWN = 1;
    static constexpr int STAGE_UP = 2;

    static TutorialFantasyLayer* create();
    // The scripted hand of a lesson, in the order of the board it leads to; empty for another type.
    static std::vector<Poker> getTutorialData(int lessonType);

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // What closes the lesson's back menu, handed in by the table that holds this layer.
    void setHideBackMenu(std::function<void()> hideBackMenu);
    void initFantasyTutorial(int lessonType, Callback okCallback);
    void startFantasyTutorial(int lessonType);
    void enterFantasyTutorialStep(int subStep);

    void putPokerCallback(engine::Ref* sender);
    void pokerTypeCallback(int type);
    void changeSortTypeCallback();
    void nullCallback(engine::Ref* sender);

    // For the lesson driver's tests and this layer's.
    BaseButton* getOkButton() const { return okBtn_; }
    const std::vector<BaseButton*>& getPutButtons() const { return putBtns_; }
    const std::vector<BaseButton*>& getReSelectButtons() const { return reSelectBtns_; }
    OnOffBtn* getSortButton() const { return sortBtn_; }
    PokerTypeBtnBar* getTypeBar() const { return typeBar_; }
    PokerSlotsNode* getBoard() const { return board_; }
    PlayerNode* getSeat() const { return seat_; }
    ArrowNode* getArrow() const { return arrow_; }
    const std::vector<PokerNode*>& getPokerNodes() const { return pokerNodes_; }
    const std::vector<std::vector<Poker>>& getRows() const { return arrangement_.getRows(); }
    const std::vector<int>& getPokerStages() const { return arrangement_.getStages(); }
    const std::vector<Poker>& getHand() const { return arrangement_.getHand(); }
    int getSortType() const { return arrangement_.getSortType(); }
    int getSubStep() const { return subStep_; }

private:
    TutorialFantasyLayer() = default;

    void registerTouch();
    void hideBackMenu();
    bool initItems();
    void layout();

    void resetFantasy();
    void pokerChange();
    void setPoker();
    void layoutPoker();
    // Lays the hand out again with the raised cards lifted.
    void showRaised();
    void showTypeScore(int row);
    void setPutPokerBtnEnable();
    void setPutBtnEnable(int row);
    void setReSelectBtnEnable();
    void setPokerTypeBtnEnable();
    void closeAllBtn();
    void fillSeat(int lessonType);

    // Where the arrow goes: over a control, or beside the Top put button pointing right.
    engine::Vec2 inLayer(engine::Node* node, float x, float y) const;
    void pointAbove(const engine::Vec2& topCentre);
    void pointAbove(engine::Node* control);
    void pointAtTypeButton(int type);
    void pointAtTopFromLeft();

    MainGameBgNode* bg_ = nullptr; // children of the layer, or of its menu
    BaseButton* okBtn_ = nullptr;
    std::vector<BaseButton*> putBtns_;
    std::vector<BaseButton*> reSelectBtns_;
    OnOffBtn* sortBtn_ = nullptr;
    engine::Menu* menu_ = nullptr;
    PokerTypeBtnBar* typeBar_ = nullptr;
    PokerSlotsNode* board_ = nullptr;
    std::vector<PokerNode*> pokerNodes_;
    PlayerNode* seat_ = nullptr;
    ArrowNode* arrow_ = nullptr;
    FantasyArrangement arrangement_;
    bool busy_ = false;
    int lessonType_ = 1;
    bool firstFullHousePending_ = true;
    int subStep_ = 0;
    Callback okCallback_;
    std::function<void()> hideBackMenu_;
};
