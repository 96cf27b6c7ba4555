#pragma once

#include "common/BaseDialog.h"

// The back menu with stand up and lobby.
// Its contents come with the in-game dialogs; until then it opens, closes and leads to the lobby.
class GameBackDialog : public BaseDialog {
public:
    static GameBackDialog* create();

    void show() override;
    void hide() override;

    // "To Lobby": leaves when the table can do without the user, else asks for confirmation.
    void lobbyCallback(engine::Ref* sender);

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
