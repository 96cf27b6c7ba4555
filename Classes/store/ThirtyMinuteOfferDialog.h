#pragma once

#include <string>

#include "store/PosterOfferDialog.h"

// The poster of the thirty-minute offer, shown once when the offer starts: a tap inside it opens
// the store, which then sells the offer's packs; the invisible top-right corner only closes it.
class MinSpecialOfferDialog : public PosterOfferDialog {
public:
    static MinSpecialOfferDialog* create();

    bool init() override;

    // The pre-downloaded picture of the URL.
    void setData(const std::string& url);
    void insideCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);

protected:
    MinSpecialOfferDialog() = default;
};
