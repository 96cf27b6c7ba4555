#pragma once

#include "store/PosterOfferDialog.h"

class PosterData;

// The daily special offer's poster: the picture alone over the shade, an invisible buy area over
// its centre and an invisible close corner at its top right.
class DailySpecialOfferDialog : public PosterOfferDialog {
public:
    static DailySpecialOfferDialog* create();

    bool init() override;

    void setData(const PosterData& poster);
    // Buys the offer the store model holds now, whichever poster is shown.
    void insideCallback();
    void closeCallback();

protected:
    DailySpecialOfferDialog() = default;
};
