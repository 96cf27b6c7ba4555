#include "friend/MessageDialog.h"

MessageDialog* MessageDialog::create()
{
    auto* dialog = new MessageDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MessageDialog::show()
{
    showImmediately();
}

void MessageDialog::hide()
{
    hideImmediately();
}
