#pragma once

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine
class OnOffBtn;

// The table's sound, vibration and chat-bubble switches, grown from its top button. Each tap is
// stored at once; the switches show the stored values of the moment the table was built.
class GameSettingDialog : public BaseDialog {
public:
    static GameSettingDialog* create();

    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    void initBeforeShow();
    void soundCallback();
    void vibrateCallback();
    void chatCallback();

    OnOffBtn* getSoundBtn() const { return soundBtn_; }
    OnOffBtn* getVibrateBtn() const { return vibrateBtn_; }
    OnOffBtn* getChatBtn() const { return chatBtn_; }

protected:
    GameSettingDialog() = default;

private:
    bool initItems();

    engine::Scale9Sprite* bgLeft_ = nullptr; // in the animation node
    engine::Scale9Sprite* bgRight_ = nullptr;
    engine::Label* soundLabel_ = nullptr;
    engine::Label* vibrateLabel_ = nullptr;
    engine::Label* chatLabel_ = nullptr;
    OnOffBtn* soundBtn_ = nullptr;
    OnOffBtn* vibrateBtn_ = nullptr;
    OnOffBtn* chatBtn_ = nullptr;
    engine::Sprite* lowerLine_ = nullptr;
    engine::Sprite* upperLine_ = nullptr;
};
