/*
 * Creates an autoreleased dialog, or returns null if init fails, and opens and closes it without a
 * zoom.
 */
#include "gamedialog/MinSpecialOfferDialog.h"

MinSpecialOfferDialog* MinSpecialOfferDialog::create()
{
    auto* dialog = new MinSpecialOfferDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MinSpecialOfferDialog::show()
{
    showImmediately();
}

void MinSpecialOfferDialog::hide()
{
    hideImmediately();
}
