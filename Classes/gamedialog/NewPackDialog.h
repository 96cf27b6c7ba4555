#pragma once

#include "common/BaseDialog.h"

// The new-player pack.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class NewPackDialog : public BaseDialog {
public:
    static NewPackDialog* create();

    void show() override;
    void hide() override;

protected:
    NewPackDialog() = default;
};
