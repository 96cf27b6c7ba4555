#pragma once

#include "store/PackOfferDialog.h"

// The new-player gift pack: chips at once and a daily bankruptcy protection. Its lines are filled
// once, from the catalogue and the user record as they are when the screen builds it.
class NewPackDialog : public PackOfferDialog {
public:
    static NewPackDialog* create();

    bool init() override;

    void setInfo();

    engine::Label* getProtectionLabel() const { return secondAmount(); }

protected:
    NewPackDialog();
};
