#pragma once

#include "common/BaseDialog.h"

// The bankruptcy relief.
// Its contents come with its own screens; until then it only opens and closes.
class BankRuptcyDialog : public BaseDialog {
public:
    static BankRuptcyDialog* create();

    void show() override;
    void hide() override;

protected:
    BankRuptcyDialog() = default;
};
