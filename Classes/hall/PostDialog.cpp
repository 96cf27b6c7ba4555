#include "hall/PostDialog.h"

PostDialog* PostDialog::create()
{
    auto* dialog = new PostDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PostDialog::show()
{
    showImmediately();
}

void PostDialog::hide()
{
    hideImmediately();
}
