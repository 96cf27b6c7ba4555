#pragma once

#include "common/BaseDialog.h"

// The lobby's friends dialog (tabs 0 friends, 1 gifts, 2 messages, 3 search).
// Its tabs and rows come with the friends screens; until then it only opens and closes.
class FriendDialog : public BaseDialog {
public:
    static FriendDialog* create();

    void show() override;
    void hide() override;

    virtual void refreshListTab(int) {}
    virtual void startSendGift(int) {}
    virtual void sendGiftSuccess(int) {}
    virtual void sendGiftFailed(int) {}
    virtual void openGiftSuccess(int) {}
    virtual void openGiftFailed(int) {}
    virtual void searchFriendSuccess() {}
    virtual void searchFriendFailed() {}
    virtual void selectFriendToDelete() {}
    virtual void selectMessageToDelete() {}

protected:
    FriendDialog() = default;
};
