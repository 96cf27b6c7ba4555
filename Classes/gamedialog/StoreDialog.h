#pragma once

#include "common/BaseDialog.h"

// The chip store.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class StoreDialog : public BaseDialog {
public:
    static StoreDialog* create();

    void show() override;
    void hide() override;

    void changeUserCoinNum() {}
    // The daily-offer row, the monthly row, and the gift-pack row with the pack rows.
    virtual void refreshSpecialOfferData() {}
    virtual void refreshMonthOfferData() {}
    virtual void refreshNewGiftAndNormalData() {}

protected:
    StoreDialog() = default;
};
