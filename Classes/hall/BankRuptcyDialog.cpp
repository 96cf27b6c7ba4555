#include "hall/BankRuptcyDialog.h"

BankRuptcyDialog* BankRuptcyDialog::create()
{
    auto* dialog = new BankRuptcyDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BankRuptcyDialog::show()
{
    showImmediately();
}

void BankRuptcyDialog::hide()
{
    hideImmediately();
}
