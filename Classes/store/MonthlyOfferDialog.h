#pragma once

#include "store/PackOfferDialog.h"

// The monthly offer: chips at once and extra chips every day for thirty days. Before it is bought
// it sells the offer; once bought it counts down, every frame while shown, to the next daily reward.
class MonthlyOfferDialog : public PackOfferDialog {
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
    void okCallback();

    bool isOwnedState() const;
    engine::Label* getDailyLabel() const { return secondAmount(); }
    engine::Label* getDaysLabel() const { return secondTail(); }
    engine::Label* getCountdownLabel() const { return countdown_; }
    BaseButton* getOkButton() const { return okButton_; }

protected:
    MonthlyOfferDialog();

private:
    engine::Label* countdown_ = nullptr; // in the animation node
    BaseButton* okButton_ = nullptr;     // in the dialog's menu
};
