#pragma once

#include "common/BaseDialog.h"

// Hand categories and royalties.
// Its contents come with the in-game dialogs; until then it only opens and closes.
class CardTypeDialog : public BaseDialog {
public:
    static CardTypeDialog* create();

    void show() override;
    void hide() override;
    virtual bool getEnableClose() const { return enableClose_; }
    // False stops the swipe-down close (the tutorial's instance).
    virtual void setEnableClose(bool enableClose) { enableClose_ = enableClose; }

protected:
    CardTypeDialog() = default;

private:
    bool enableClose_ = true;
};
