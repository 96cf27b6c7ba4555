#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class ClippingNode;
class Label;
class Sprite;
} // namespace engine

class BaseButton;
class OnOffBtn;
class SelectStakeBtn;
class SelectedButton;
class StoreBtnNode;

// The lobby's stake choice (lobby dialog 4): the game type, the seat count when the server offers
// two-seat tables, and six stakes of the standard tables. A stake starts the join; the chosen
// button spins until the table opens or the join fails and the dialog is restored.
class StakeSelectDialog : public BaseDialog {
public:
    static constexpr int STAKE_COUNT = 6;

    static StakeSelectDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void showFinished() override;
    void setBeforeShow() override;
    void onKeyReleased(engine::KeyCode key) override;

    // The join animation of the chosen stake.
    void selectStake(int stake);
    void joinDeskFailed();
    void changeUserCoinNum();
    void setCoinNum();

    BaseButton* getBackBtn() const { return backBtn_; }
    StoreBtnNode* getStoreBtn() const { return storeBtn_; }
    SelectedButton* getTypeBtn() const { return typeBtn_; }
    const std::vector<SelectStakeBtn*>& getStakeBtns() const { return stakeBtns_; }
    OnOffBtn* getSeatBtn() const { return seatBtn_; }
    engine::Label* getLoadingLabel() const { return loadingLabel_; }

protected:
    StakeSelectDialog() = default;

private:
    bool initItems();
    void layoutStakeBtns();
    void setStakeBtnData();
    void setSelectBtnState();
    void setControlsEnabled(bool enabled);
    // Left of the centre by this while the seat switch is shown.
    float seatShift() const;
    void chooseDeskType(int deskType);
    void seatSwitched();

    engine::Sprite* background_ = nullptr;    // in the clipping node
    engine::ClippingNode* clipping_ = nullptr; // in the animation node, z 0
    BaseButton* backBtn_ = nullptr;           // in the dialog's menu
    StoreBtnNode* storeBtn_ = nullptr;        // in the animation node from here on, z 1
    SelectedButton* typeBtn_ = nullptr;
    std::vector<SelectStakeBtn*> stakeBtns_;
    OnOffBtn* seatBtn_ = nullptr;
    engine::Label* loadingLabel_ = nullptr;
    bool enableSelectSeat_ = false;
};
