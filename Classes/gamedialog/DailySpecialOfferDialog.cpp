/*
 * Routes show and hide to the base class's immediate variants; when init fails, create deletes the
 * dialog and returns null.
 */
#include "gamedialog/DailySpecialOfferDialog.h"

DailySpecialOfferDialog* DailySpecialOfferDialog::create()
{
    auto* dialog = new DailySpecialOfferDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void DailySpecialOfferDialog::show()
{
    showImmediately();
}

void DailySpecialOfferDialog::hide()
{
    hideImmediately();
}
