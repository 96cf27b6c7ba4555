#pragma once

#include "common/BaseDialog.h"

// The lobby's private-room dialog (friends' tables, room creation).
// Its contents come with its own screens; until then it only opens and closes.
class PrivateRoomDialog : public BaseDialog {
public:
    static PrivateRoomDialog* create();

    void show() override;
    void hide() override;

    void changeUserCoinNum() {}
    // The room-creation panel's select-all mark; the panel comes with the room page.
    virtual void setAllFriendsSelectedBtn(bool /*selected*/) {}

protected:
    PrivateRoomDialog() = default;
};
