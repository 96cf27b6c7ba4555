#pragma once

#include <vector>

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BaseButton;
class OnOffBtn;


// The lobby's settings, a panel sliding in over the right side: sound, vibration and chat-bubble
// switches stored at once, the rules and the Pineapple tutorial, and for Facebook users a logout.
// The switches show the settings as they were when the dialog was made.
class SettingDialog : public BaseDialog {
public:
    static constexpr float PANEL_WIDTH = 400;

    static SettingDialog* create();

    ~SettingDialog() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void show() override;
    void hide() override;
    void layout() override;

    void initBeforeShow();
    void initByLoginType();
    void soundCallback();
    void vibrateCallback();
    void chatCallback();
    void rulesCallback();
    void tutorialCallback();
    void logoutCallback();

    OnOffBtn* getSoundBtn() const { return soundBtn_; }
    OnOffBtn* getVibrateBtn() const { return vibrateBtn_; }
    OnOffBtn* getChatBtn() const { return chatBtn_; }
    BaseButton* getRulesBtn() const { return rulesBtn_; }
    BaseButton* getTutorialBtn() const { return tutorialBtn_; }
    BaseButton* getLogoutBtn() const { return logoutBtn_; }
    engine::Label* getAccountCaption() const { return captions_.back(); }

protected:
    SettingDialog() = default;

private:
    bool initItems();
    OnOffBtn* makeSwitch(void (SettingDialog::*action)());

    engine::Scale9Sprite* background_ = nullptr; // children of the animation node
    engine::Label* title_ = nullptr;
    engine::Sprite* titleIcon_ = nullptr;
    // Sound, vibrate, chat bubbles, rules, tutorial, account.
    std::vector<engine::Label*> captions_;
    OnOffBtn* soundBtn_ = nullptr;
    OnOffBtn* vibrateBtn_ = nullptr;
    OnOffBtn* chatBtn_ = nullptr;
    BaseButton* rulesBtn_ = nullptr;    // in the menu
    BaseButton* tutorialBtn_ = nullptr; // in the menu
    BaseButton* logoutBtn_ = nullptr;   // in the menu
    engine::Sprite* titleLine_ = nullptr;
    std::vector<engine::Sprite*> lines_;
    bool touchBeganOutside_ = false;
};
