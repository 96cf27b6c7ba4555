#pragma once

#include "common/BaseDialog.h"
#include "model/Player.h"

// A seated player's profile and gift page.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class PlayerDialog : public BaseDialog {
public:
    static PlayerDialog* create();

    void show() override;
    void hide() override;

    void setInfo(const Player* player);
    int getPlayerId() const { return playerId_; }
    void playerChange() {}
    void setSendGiftNotEnable() {}
    // The gift page lands with the dialog's contents.
    void setGiftSelect(int, int) {}
    void changeSelectPlayer() {}

protected:
    PlayerDialog() = default;

private:
    int playerId_ = -1;
};
