#pragma once

#include "common/BaseDialog.h"

// Hand categories and royalties.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class CardTypeDialog : public BaseDialog {
public:
    static CardTypeDialog* create();

    void show() override;
    void hide() override;

protected:
    CardTypeDialog() = default;
};
