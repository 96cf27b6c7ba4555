#pragma once

#include <vector>

#include "engine/Layer.h"
#include "gamescene/FantasyArrangement.h"

namespace engine {
class Menu;
class Ref;
class Touch;
} // namespace engine

class BaseButton;
class FantasyFoulTipDialog;
class MainGameBgNode;
class OnOffBtn;
class PokerNode;
class PokerSlotsNode;
class PokerTypeBtnBar;

// The full-screen layer on which the user arranges a fourteen-card hand into a board of thirteen and
// sends it. The table screen makes it once, keeps it hidden above the table, loads each
// fourteen-card hand into it and shows it. Main thread only.
class FantasyLayer : public engine::Layer {
public:
    static FantasyLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void setFantasyData();
    void resetFantasy();
    void show();
    void hide();
    void setUserhasSubmitResult(bool submitted);
    bool foulTipDialogIsVisible() const;
    void closeFoulTipDialog();

    void switchCallback(engine::Ref* sender);
    void okCallback(engine::Ref* sender);
    void putPokerCallback(engine::Ref* sender);
    void reSelectCallback(engine::Ref* sender);
    void pokerBtnCallback(engine::Ref* sender);
    void pokerTypeCallback(int type);
    void changeSortTypeCallback();
    void autoSubmitResuit(engine::Ref* sender);
    void switchMiddleBottom();

    // For the table screen's tests and this layer's.
    const FantasyArrangement& getArrangement() const { return arrangement_; }
    bool isReady() const { return ready_; }
    BaseButton* getOkButton() const { return okBtn_; }
    BaseButton* getSwitchButton() const { return switchBtn_; }
    const std::vector<BaseButton*>& getPutButtons() const { return putBtns_; }
    const std::vector<BaseButton*>& getReSelectButtons() const { return reSelectBtns_; }
    const std::vector<BaseButton*>& getPokerButtons() const { return pokerBtns_; }
    const std::vector<PokerNode*>& getPokerNodes() const { return pokerNodes_; }
    OnOffBtn* getSortButton() const { return sortBtn_; }
    PokerTypeBtnBar* getTypeBar() const { return typeBar_; }
    PokerSlotsNode* getBoard() const { return board_; }
    FantasyFoulTipDialog* getFoulTip() const { return foulTip_; }

private:
    FantasyLayer() = default;

    void registerTouch();
    bool initItems();
    bool initBtn();
    bool initDialog();
    void layout();

    bool beginInput();
    void pokerChange();
    void showRaised();
    bool putRow(int row);
    void showRow(int row);
    bool checkFoul();
    void submitResuit(bool isTimeOut);
    void setPoker();
    void layoutPoker();
    void setAllBtnEnable();
    void setOkBtnEbable();
    void setPutPokerBtnEnable();
    void setReSelectBtnEnable();
    void setPokerTypeBtnEnable();
    void showTypeScore(int row);

    MainGameBgNode* bg_ = nullptr;            // children of the layer, or of its menu
    BaseButton* okBtn_ = nullptr;
    BaseButton* switchBtn_ = nullptr;
    std::vector<BaseButton*> putBtns_;
    std::vector<BaseButton*> reSelectBtns_;
    std::vector<BaseButton*> pokerBtns_;
    OnOffBtn* sortBtn_ = nullptr;
    engine::Menu* menu_ = nullptr;
    PokerTypeBtnBar* typeBar_ = nullptr;
    PokerSlotsNode* board_ = nullptr;
    std::vector<PokerNode*> pokerNodes_;
    FantasyFoulTipDialog* foulTip_ = nullptr;
    FantasyArrangement arrangement_;
    bool ready_ = true;
};
