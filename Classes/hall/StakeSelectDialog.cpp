#include "hall/StakeSelectDialog.h"

StakeSelectDialog* StakeSelectDialog::create()
{
    auto* dialog = new StakeSelectDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void StakeSelectDialog::show()
{
    showImmediately();
}

void StakeSelectDialog::hide()
{
    hideImmediately();
}
