#pragma once

#include "common/BaseDialog.h"

// The thirty-minute offer.
// Its contents come with its own screens; until then it only opens and closes.
class MinSpecialOfferDialog : public BaseDialog {
public:
    static MinSpecialOfferDialog* create();

    void show() override;
    void hide() override;

protected:
    MinSpecialOfferDialog() = default;
};
