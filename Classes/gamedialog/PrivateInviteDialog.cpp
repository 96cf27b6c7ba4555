#include "gamedialog/PrivateInviteDialog.h"

PrivateInviteDialog* PrivateInviteDialog::create()
{
    auto* dialog = new PrivateInviteDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PrivateInviteDialog::show()
{
    showImmediately();
}

void PrivateInviteDialog::hide()
{
    hideImmediately();
}

