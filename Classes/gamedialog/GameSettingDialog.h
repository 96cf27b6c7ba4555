#pragma once

#include "common/BaseDialog.h"

// Sound, vibration and chat-bubble switches.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class GameSettingDialog : public BaseDialog {
public:
    static GameSettingDialog* create();

    void show() override;
    void hide() override;

protected:
    GameSettingDialog() = default;
};
