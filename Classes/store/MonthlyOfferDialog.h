#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BaseButton;

// The monthly offer: chips at once and extra chips every day for thirty days. Before it is bought
// it sells the offer; once bought it counts down, every frame while shown, to the next daily reward.
class MonthlyOfferDialog : public BaseDialog {
public:
    static MonthlyOfferDialog* create();

    void update(float dt) override;
    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;
    void setBeforeShow() override;

    void setInfo();
    // The store manager's forward when the offer is bought or ends.
    virtual void refreshInfo();
    void buyCallback();
    void laterCallback();
    void okCallback();

    bool isOwnedState() const;
    engine::Label* getChipsLabel() const { return chips_; }
    engine::Label* getDailyLabel() const { return daily_; }
    engine::Label* getDaysLabel() const { return days_; }
    engine::Label* getCountdownLabel() const { return countdown_; }
    BaseButton* getBuyButton() const { return buyButton_; }
    BaseButton* getLaterButton() const { return laterButton_; }
    BaseButton* getOkButton() const { return okButton_; }

protected:
    MonthlyOfferDialog() = default;

private:
    bool initItems();
    void layoutItems();

    engine::Sprite* frame_ = nullptr; // children of the animation node
    engine::Sprite* title_ = nullptr;
    engine::Sprite* bullet1_ = nullptr;
    engine::Sprite* bullet2_ = nullptr;
    engine::Label* get_ = nullptr;
    engine::Label* chips_ = nullptr;
    engine::Label* immediately_ = nullptr;
    engine::Label* loginToGet_ = nullptr;
    engine::Label* daily_ = nullptr;
    engine::Label* days_ = nullptr;
    engine::Label* countdown_ = nullptr;
    BaseButton* buyButton_ = nullptr; // in the dialog's menu
    BaseButton* laterButton_ = nullptr;
    BaseButton* okButton_ = nullptr;
};
