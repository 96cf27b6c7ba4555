#pragma once

#include "common/BaseDialog.h"

// Preset and free-text chat with its record.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class ChatDialog : public BaseDialog {
public:
    static ChatDialog* create();

    void show() override;
    void hide() override;

protected:
    ChatDialog() = default;
};
