#include "friend/FriendDialog.h"

FriendDialog* FriendDialog::create()
{
    auto* dialog = new FriendDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void FriendDialog::show()
{
    showImmediately();
}

void FriendDialog::hide()
{
    hideImmediately();
}
