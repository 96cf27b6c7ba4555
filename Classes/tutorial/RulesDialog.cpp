/*
 * Creates an autoreleased dialog, deleting it if init fails, and opens and closes it through
 * BaseDialog's immediate calls.
 */
#include "tutorial/RulesDialog.h"

RulesDialog* RulesDialog::create()
{
    auto* dialog = new RulesDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void RulesDialog::show()
{
    showImmediately();
}

void RulesDialog::hide()
{
    hideImmediately();
}
