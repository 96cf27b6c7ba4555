#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BankRuptcyCoinNode;
class BaseButton;

// The bankruptcy relief offer: the chances left today and the chips of one relief, Yes or No. The
// figures are read from the user record at every showing.
class BankRuptcyDialog : public BaseDialog {
public:
    static BankRuptcyDialog* create();

    bool init() override;
    // Does nothing while no chance is left.
    void show() override;
    void hide() override;
    void layout() override;
    void setBeforeShow() override;

    void setInfo();
    void yesCallback();
    void noCallback();

    engine::Label* getInfoLabel() const { return info_; }
    BankRuptcyCoinNode* getCoinNode() const { return coinNode_; }
    BaseButton* getYesButton() const { return yesButton_; }
    BaseButton* getNoButton() const { return noButton_; }

private:
    BankRuptcyDialog() = default;
    bool initItems();
    void layoutItems();

    engine::Sprite* background_ = nullptr; // in the animation node
    engine::Sprite* title_ = nullptr;
    engine::Label* info_ = nullptr;
    BankRuptcyCoinNode* coinNode_ = nullptr;
    BaseButton* yesButton_ = nullptr;      // in the menu
    BaseButton* noButton_ = nullptr;
};
