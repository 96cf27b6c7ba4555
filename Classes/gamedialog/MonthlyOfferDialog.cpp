/*
 * Creates an autoreleased dialog, or null after a failed init, and shows or hides it with no zoom.
 */
#include "gamedialog/MonthlyOfferDialog.h"

MonthlyOfferDialog* MonthlyOfferDialog::create()
{
    auto* dialog = new MonthlyOfferDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MonthlyOfferDialog::show()
{
    showImmediately();
}

void MonthlyOfferDialog::hide()
{
    hideImmediately();
}

