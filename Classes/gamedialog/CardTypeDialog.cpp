#include "gamedialog/CardTypeDialog.h"

CardTypeDialog* CardTypeDialog::create()
{
    auto* dialog = new CardTypeDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void CardTypeDialog::show()
{
    showImmediately();
}

void CardTypeDialog::hide()
{
    hideImmediately();
}

