#pragma once

#include "common/BaseDialog.h"

// A seated player asks to be friends.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class AddFriendMessageDialog : public BaseDialog {
public:
    static AddFriendMessageDialog* create();

    void show() override;
    void hide() override;

    void setPlayerId(int playerId) { playerId_ = playerId; }
    int getPlayerId() const { return playerId_; }

protected:
    AddFriendMessageDialog() = default;

private:
    int playerId_ = -1;
};
