#include "hall/LoginRewardDialog.h"

LoginRewardDialog* LoginRewardDialog::create()
{
    auto* dialog = new LoginRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void LoginRewardDialog::show()
{
    showImmediately();
}

void LoginRewardDialog::hide()
{
    hideImmediately();
}
