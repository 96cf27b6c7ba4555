#pragma once

#include "common/BaseDialog.h"

// The back menu with stand up and lobby.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class GameBackDialog : public BaseDialog {
public:
    static GameBackDialog* create();

    void show() override;
    void hide() override;

protected:
    GameBackDialog() = default;
};
