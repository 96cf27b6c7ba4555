#pragma once

#include <string>

#include "model/FriendEvents.h"

class FriendDialog;
class MessageDialog;

// The switchboard between the friend and message models and the lobby's friends and message
// dialogs. It owns neither dialog: the lobby registers them while its dialogs exist, and every
// forward is dropped while the dialog it needs is not registered.
class FriendManager : public FriendEvents {
public:
    static FriendManager* getInstance();

    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;

    void initFriendDialog(FriendDialog* friendDialog, MessageDialog* messageDialog);
    void quit();

    // Kinds 1 system messages, 2 a conversation with the partner, 3 unfinished hands.
    void showWriteMessageDialog(int kind, int uid);
    void refreshListTab(int index) override;
    void startSendGift(int uid);
    void sendGiftSuccess(int uid) override;
    void sendGiftFailed(int uid) override;
    void openGiftSuccess(int uid) override;
    void openGiftFailed(int uid) override;
    void searchFriendSuccess() override;
    void searchFriendFailed() override;
    void selectFriendToDelete();
    void selectMessageToDelete();
    void sendMessagesSuccess() override;
    // Hands the unsent text back only while both dialogs are registered.
    void sendMessagesFailed(int uid, const std::string& text) override;
    void refreshMessages();

private:
    FriendManager();
    ~FriendManager() override = default;

    FriendDialog* friendDialog_ = nullptr;
    MessageDialog* messageDialog_ = nullptr;
};
