#pragma once

#include "common/BaseDialog.h"

// A friend's invitation to a private room, at the lobby's bottom-left corner.
// Its contents come with its own screens; until then it only opens and closes.
class InviteToRoomDialog : public BaseDialog {
public:
    static InviteToRoomDialog* create();

    void show() override;
    void hide() override;

protected:
    InviteToRoomDialog() = default;
};
