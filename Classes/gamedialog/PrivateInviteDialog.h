#pragma once

#include "common/BaseDialog.h"

// Invites friends to the private table, in a left or a right form.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class PrivateInviteDialog : public BaseDialog {
public:
    static PrivateInviteDialog* create();

    void show() override;
    void hide() override;

    void setShowLeft(bool left) { showLeft_ = left; }
    bool getShowLeft() const { return showLeft_; }

protected:
    PrivateInviteDialog() = default;

private:
    bool showLeft_ = true;
};
