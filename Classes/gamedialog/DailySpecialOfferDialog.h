#pragma once

#include "common/BaseDialog.h"

// The daily special offer.
// Its contents come with its own screens; until then it only opens and closes.
class DailySpecialOfferDialog : public BaseDialog {
public:
    static DailySpecialOfferDialog* create();

    void show() override;
    void hide() override;

protected:
    DailySpecialOfferDialog() = default;
};
