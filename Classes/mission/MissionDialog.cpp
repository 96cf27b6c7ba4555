#include "mission/MissionDialog.h"

MissionDialog* MissionDialog::create()
{
    auto* dialog = new MissionDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MissionDialog::show()
{
    showImmediately();
}

void MissionDialog::hide()
{
    hideImmediately();
}
