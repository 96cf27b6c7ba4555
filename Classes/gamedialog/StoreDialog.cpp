/*
 * Creates the autoreleased store dialog and passes show and hide straight to the base's immediate
 * variants.
 */
#include "gamedialog/StoreDialog.h"

StoreDialog* StoreDialog::create()
{
    auto* dialog = new StoreDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void StoreDialog::show()
{
    showImmediately();
}

void StoreDialog::hide()
{
    hideImmediately();
}

