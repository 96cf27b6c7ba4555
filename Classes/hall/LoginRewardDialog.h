#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class Sprite;
}

class BaseButton;
class LoginRewardItem;

// The daily login reward: five day cards of the login streak, today's lit, and one OK that
// claims today's chips. The days and amounts are read once, when the dialog is made.
class LoginRewardDialog : public BaseDialog {
public:
    static LoginRewardDialog* create();

    ~LoginRewardDialog() override;

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    void okCallback();

    const std::vector<LoginRewardItem*>& getItems() const { return items_; }
    BaseButton* getOkButton() const { return okButton_; }
    // The card of today, or nullptr when the login day names none.
    LoginRewardItem* getTodayItem() const;

private:
    LoginRewardDialog() = default;

    bool initItems();
    // The server's answer to the claim.
    void claimAnswered(bool granted);

    engine::Sprite* background_ = nullptr; // in the animation node
    engine::Sprite* title_ = nullptr;
    BaseButton* okButton_ = nullptr;       // in the menu
    std::vector<LoginRewardItem*> items_;  // in the animation node, day 1 first
    int todayIndex_ = -1;
    bool claimPending_ = false; // the model holds our listener
};
