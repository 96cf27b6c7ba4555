#include "manager/FriendManager.h"

#include "friend/FriendDialog.h"
#include "friend/MessageDialog.h"

FriendManager* FriendManager::getInstance()
{
    static FriendManager instance;
    return &instance;
}

FriendManager::FriendManager()
{
    FriendEvents::set(this);
}

void FriendManager::initFriendDialog(FriendDialog* friendDialog, MessageDialog* messageDialog)
{
    friendDialog_ = friendDialog;
    messageDialog_ = messageDialog;
}

void FriendManager::quit()
{
    friendDialog_ = nullptr;
    messageDialog_ = nullptr;
}

void FriendManager::showWriteMessageDialog(int kind, int uid)
{
    if (messageDialog_ != nullptr) {
        messageDialog_->show();
        messageDialog_->setData(kind, uid);
    }
}

void FriendManager::refreshListTab(int index)
{
    if (friendDialog_ != nullptr) {
        friendDialog_->refreshListTab(index);
    }
}

void FriendManager::startSendGift(int uid)
{
    if (friendDialog_ != nullptr) {
        friendDialog_->startSendGift(uid);
    }
}

void FriendManager::sendGiftSuccess(int uid)
{
    if (friendDialog_ != nullptr) {
        friendDialog_->sendGiftSuccess(uid);
    }
}

void FriendManager::sendGiftFailed(int uid)
{
    if (friendDialog_ != nullptr) {
        friendDialog_->sendGiftFailed(uid);
    }
}

void FriendManager::openGiftSuccess(int uid)
{
    if (friendDialog_ != nullptr) {
        friendDialog_->openGiftSuccess(uid);
    }
}

void FriendManager::openGiftFailed(int uid)
{
    if (friendDialog_ != nullptr) {
        friendDialog_->openGiftFailed(uid);
    }
}

void FriendManager::searchFriendSuccess()
{
    if (friendDialog_ != nullptr) {
        friendDialog_->searchFriendSuccess();
    }
}

void FriendManager::searchFriendFailed()
{
    if (friendDialog_ != nullptr) {
        friendDialog_->searchFriendFailed();
    }
}

void FriendManager::selectFriendToDelete()
{
    if (friendDialog_ != nullptr) {
        friendDialog_->selectFriendToDelete();
    }
}

void FriendManager::selectMessageToDelete()
{
    if (friendDialog_ != nullptr) {
        friendDialog_->selectMessageToDelete();
    }
}

void FriendManager::sendMessagesSuccess()
{
    if (messageDialog_ == nullptr) {
        return;
    }
    messageDialog_->refreshMessages();
    if (friendDialog_ != nullptr) {
        friendDialog_->refreshListTab(TAB_MESSAGES);
    }
}

void FriendManager::sendMessagesFailed(int uid, const std::string& text)
{
    if (friendDialog_ != nullptr && messageDialog_ != nullptr) {
        messageDialog_->sendMessagesFailed(uid, text);
    }
}

void FriendManager::refreshMessages()
{
    if (messageDialog_ != nullptr) {
        messageDialog_->refreshMessages();
    }
}
