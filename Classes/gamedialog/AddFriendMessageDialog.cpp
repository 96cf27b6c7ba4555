#include "gamedialog/AddFriendMessageDialog.h"

AddFriendMessageDialog* AddFriendMessageDialog::create()
{
    auto* dialog = new AddFriendMessageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void AddFriendMessageDialog::show()
{
    showImmediately();
}

void AddFriendMessageDialog::hide()
{
    hideImmediately();
}

