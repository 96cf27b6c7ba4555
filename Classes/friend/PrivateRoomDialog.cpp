/*
 * Creates the dialog autoreleased, or returns null when init fails, and opens and closes it
 * through the inherited immediate calls.
 */
#include "friend/PrivateRoomDialog.h"

PrivateRoomDialog* PrivateRoomDialog::create()
{
    auto* dialog = new PrivateRoomDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PrivateRoomDialog::show()
{
    showImmediately();
}

void PrivateRoomDialog::hide()
{
    hideImmediately();
}
