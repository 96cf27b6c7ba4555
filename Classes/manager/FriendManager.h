#pragma once

#include <string>

class FriendDialog;
class MessageDialog;

// The switchboard between the friend and message models and the lobby's friends and message
// dialogs. It owns neither dialog: the lobby registers them while its dialogs exist, and every
// forward is dropped while the dialog it needs is not registered.
class FriendManager {
public:
    static constexpr int TAB_FRIENDS = 0;
    static constexpr int TAB_GIFTS = 1;
    static constexpr int TAB_MESSAGES = 2;
    static constexpr int TAB_SEARCH = 3;

    static FriendManager* getInstance();

    FriendManager(const FriendManager&) = delete;
    FriendManager& operator=(const FriendManager&) = delete;

    void initFriendDialog(FriendDialog* friendDialog, MessageDialog* messageDialog);
    void quit();

    // Kinds 1 system messages, 2 a conversation with the partner, 3 unfinished hands.
    void showWriteMessageDialog(int kind, int uid);
    void refreshListTab(int index);
    void startSendGift(int uid);
    void sendGiftSuccess(int uid);
    void sendGiftFailed(int uid);
    void openGiftSuccess(int uid);
    void openGiftFailed(int uid);
    void searchFriendSuccess();
    void searchFriendFailed();
    void selectFriendToDelete();
    void selectMessageToDelete();
    void sendMessagesSuccess();
    // Hands the unsent text back only while both dialogs are registered.
    void sendMessagesFailed(int uid, const std::string& text);
    void refreshMessages();

private:
    FriendManager() = default;
    ~FriendManager() = default;

    FriendDialog* friendDialog_ = nullptr;
    MessageDialog* messageDialog_ = nullptr;
};
