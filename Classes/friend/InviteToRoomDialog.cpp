/*
 * Hands out an autoreleased dialog, null when init fails, which opens and closes through the
 * base's immediate calls.
 */
#include "friend/InviteToRoomDialog.h"

InviteToRoomDialog* InviteToRoomDialog::create()
{
    auto* dialog = new InviteToRoomDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void InviteToRoomDialog::show()
{
    showImmediately();
}

void InviteToRoomDialog::hide()
{
    hideImmediately();
}
