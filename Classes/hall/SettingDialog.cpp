#include "hall/SettingDialog.h"

SettingDialog* SettingDialog::create()
{
    auto* dialog = new SettingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void SettingDialog::show()
{
    showImmediately();
}

void SettingDialog::hide()
{
    hideImmediately();
}
