#include "hall/UserInfoDialog.h"

UserInfoDialog* UserInfoDialog::create()
{
    auto* dialog = new UserInfoDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void UserInfoDialog::show()
{
    showImmediately();
}

void UserInfoDialog::hide()
{
    hideImmediately();
}
