#pragma once

#include "common/BaseDialog.h"

// Sends gifts to the seated players.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class GameGiftDialog : public BaseDialog {
public:
    static GameGiftDialog* create();

    void show() override;
    void hide() override;

    void playerChange() {}
    // The gift list lands with the dialog's contents.
    void setGiftSelect(int, int) {}
    void changeSelectPlayer() {}

protected:
    GameGiftDialog() = default;
};
