#include "gamedialog/ChatDialog.h"

ChatDialog* ChatDialog::create()
{
    auto* dialog = new ChatDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ChatDialog::show()
{
    showImmediately();
}

void ChatDialog::hide()
{
    hideImmediately();
}

