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
    // The calls into the two dialogs, which only the screens' side can make; registered at start.
    class DialogCalls {
    public:
        virtual void refreshListTab(FriendDialog& dialog, int index) const = 0;
        virtual void startSendGift(FriendDialog& dialog, int uid) const = 0;
        virtual void sendGiftSuccess(FriendDialog& dialog, int uid) const = 0;
        virtual void sendGiftFailed(FriendDialog& dialog, int uid) const = 0;
        virtual void openGiftSuccess(FriendDialog& dialog, int uid) const = 0;
        virtual void openGiftFailed(FriendDialog& dialog, int uid) const = 0;
        virtual void searchFriendSuccess(FriendDialog& dialog) const = 0;
        virtual void searchFriendFailed(FriendDialog& dialog) const = 0;
        virtual void selectFriendToDelete(FriendDialog& dialog) const = 0;
        virtual void selectMessageToDelete(FriendDialog& dialog) const = 0;
        virtual void show(MessageDialog& dialog) const = 0;
        virtual void setData(MessageDialog& dialog, int kind, int uid) const = 0;
        virtual void refreshMessages(MessageDialog& dialog) const = 0;
        virtual void sendMessagesFailed(MessageDialog& dialog, int uid, const std::string& text) const = 0;

    protected:
        ~DialogCalls() = default;
    };

    static FriendManager* getInstance();

    void setDialogCalls(const DialogCalls* calls) { calls_ = calls; }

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

    // Logs when none is registered.
    const DialogCalls* calls() const;

    const DialogCalls* calls_ = nullptr;

    FriendDialog* friendDialog_ = nullptr;
    MessageDialog* messageDialog_ = nullptr;
};
