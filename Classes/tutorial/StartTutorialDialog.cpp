#include "tutorial/StartTutorialDialog.h"

StartTutorialDialog* StartTutorialDialog::create()
{
    auto* dialog = new StartTutorialDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void StartTutorialDialog::show()
{
    showImmediately();
}

void StartTutorialDialog::hide()
{
    hideImmediately();
}
