/*
 * Creates the avatar dialog, giving nullptr when init fails, and opens and closes it at once
 * without an animation.
 */
#include "hall/HeadSelectDialog.h"

HeadSelectDialog* HeadSelectDialog::create()
{
    auto* dialog = new HeadSelectDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void HeadSelectDialog::show()
{
    showImmediately();
}

void HeadSelectDialog::hide()
{
    hideImmediately();
}
