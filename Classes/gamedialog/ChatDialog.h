#pragma once

#include "common/BaseDialog.h"

// Preset and free-text chat with its record.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class ChatDialog : public BaseDialog {
public:
    static ChatDialog* create();

    void show() override;
    void hide() override;

    // The history page lands with the dialog's contents.
    void addChatRecord() {}

protected:
    ChatDialog() = default;
};
