#pragma once

#include "common/BaseDialog.h"

// The back menu with stand up and lobby.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class GameBackDialog : public BaseDialog {
public:
    static GameBackDialog* create();

    void show() override;
    void hide() override;

    void setStandupEnable(bool enabled) { standupEnable_ = enabled; }
    bool getStandupEnable() const { return standupEnable_; }
    void setLobbyEnable(bool enabled) { lobbyEnable_ = enabled; }
    bool getLobbyEnable() const { return lobbyEnable_; }

protected:
    GameBackDialog() = default;

private:
    bool standupEnable_ = true;
    bool lobbyEnable_ = true;
};
