#pragma once

#include "common/BaseDialog.h"

// The monthly offer.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class MonthlyOfferDialog : public BaseDialog {
public:
    static MonthlyOfferDialog* create();

    void show() override;
    void hide() override;
    // Its countdowns follow the store model.
    virtual void refreshInfo() {}

protected:
    MonthlyOfferDialog() = default;
};
