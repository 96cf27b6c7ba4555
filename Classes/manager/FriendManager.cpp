/*
 * Passes friend and message events on to two dialogs it knows by pointer, through a table of
 * functions registered from outside. initFriendDialog() supplies the dialogs and quit() forgets
 * them. A forwarder returns quietly when a dialog it needs is absent, and calls() logs when the
 * table is. So events may arrive at any time, before the dialogs open or after they close.
 */
#include "manager/FriendManager.h"

#include "engine/Log.h"

FriendManager* FriendManager::getInstance()
{
    static FriendManager instance;
    return &instance;
}

// Registers the object as the receiver of friend events. This happens on the first getInstance(),
// which therefore has to run before events can arrive here.
FriendManager::FriendManager()
{
    FriendEvents::set(this);
}

// May return null, so each caller tests the result. They check their dialog first, which keeps the
// log for a missing table and not for a closed dialog.
const FriendManager::DialogCalls* FriendManager::calls() const
{
    if (calls_ == nullptr) {
        engine::Log::print("FriendManager: no friend dialog calls registered, the call does nothing");
    }
    return calls_;
}

// Replaces both pointers at once. Either may be null; the calls that need that dialog then do
// nothing.
void FriendManager::initFriendDialog(FriendDialog* friendDialog, MessageDialog* messageDialog)
{
    friendDialog_ = friendDialog;
    messageDialog_ = messageDialog;
}

// Clears the pointers without deleting the dialogs. It must run before they are destroyed, or a
// late event would reach a dead object.
void FriendManager::quit()
{
    friendDialog_ = nullptr;
    messageDialog_ = nullptr;
}

void FriendManager::showWriteMessageDialog(int kind, int uid)
{
    if (messageDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        // The dialog is shown first and then given its kind and uid; keep this order when changing
        // the table's functions.
        call->show(*messageDialog_);
        call->setData(*messageDialog_, kind, uid);
    }
}

void FriendManager::refreshListTab(int index)
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->refreshListTab(*friendDialog_, index);
    }
}

void FriendManager::startSendGift(int uid)
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->startSendGift(*friendDialog_, uid);
    }
}

void FriendManager::sendGiftSuccess(int uid)
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->sendGiftSuccess(*friendDialog_, uid);
    }
}

void FriendManager::sendGiftFailed(int uid)
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->sendGiftFailed(*friendDialog_, uid);
    }
}

void FriendManager::openGiftSuccess(int uid)
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->openGiftSuccess(*friendDialog_, uid);
    }
}

void FriendManager::openGiftFailed(int uid)
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->openGiftFailed(*friendDialog_, uid);
    }
}

void FriendManager::searchFriendSuccess()
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->searchFriendSuccess(*friendDialog_);
    }
}

void FriendManager::searchFriendFailed()
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->searchFriendFailed(*friendDialog_);
    }
}

void FriendManager::selectFriendToDelete()
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->selectFriendToDelete(*friendDialog_);
    }
}

void FriendManager::selectMessageToDelete()
{
    if (friendDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->selectMessageToDelete(*friendDialog_);
    }
}

// The message dialog is required and the friend dialog optional: without the latter the messages
// are still refreshed and just the tab update is left out.
void FriendManager::sendMessagesSuccess()
{
    if (messageDialog_ == nullptr) {
        return;
    }
    const DialogCalls* call = calls();
    if (call == nullptr) {
        return;
    }
    call->refreshMessages(*messageDialog_);
    if (friendDialog_ != nullptr) {
        call->refreshListTab(*friendDialog_, TAB_MESSAGES);
    }
}

void FriendManager::sendMessagesFailed(int uid, const std::string& text)
{
    // Needs both dialogs, although the call goes to the message dialog, which receives the uid and
    // the text.
    if (friendDialog_ == nullptr || messageDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->sendMessagesFailed(*messageDialog_, uid, text);
    }
}

void FriendManager::refreshMessages()
{
    if (messageDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->refreshMessages(*messageDialog_);
    }
}
