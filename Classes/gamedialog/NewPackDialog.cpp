/*
 * Creates an autoreleased dialog, null when init fails, that appears and disappears without a
 * zoom.
 */
#include "gamedialog/NewPackDialog.h"

NewPackDialog* NewPackDialog::create()
{
    auto* dialog = new NewPackDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void NewPackDialog::show()
{
    showImmediately();
}

void NewPackDialog::hide()
{
    hideImmediately();
}

