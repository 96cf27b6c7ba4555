#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BaseButton;

// The new-player gift pack: chips at once and a daily bankruptcy protection. Its lines are filled
// once, from the catalogue and the user record as they are when the screen builds it.
class NewPackDialog : public BaseDialog {
public:
    static NewPackDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    void setInfo();
    void buyCallback();
    void laterCallback();

    engine::Label* getChipsLabel() const { return chips_; }
    engine::Label* getProtectionLabel() const { return protection_; }
    BaseButton* getBuyButton() const { return buyButton_; }
    BaseButton* getLaterButton() const { return laterButton_; }

protected:
    NewPackDialog() = default;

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
    engine::Label* protectionText_ = nullptr;
    engine::Label* protection_ = nullptr;
    engine::Label* oncePerDay_ = nullptr;
    BaseButton* buyButton_ = nullptr; // in the dialog's menu
    BaseButton* laterButton_ = nullptr;
};
