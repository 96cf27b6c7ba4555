#include "gamedialog/GameSettingDialog.h"

GameSettingDialog* GameSettingDialog::create()
{
    auto* dialog = new GameSettingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GameSettingDialog::show()
{
    showImmediately();
}

void GameSettingDialog::hide()
{
    hideImmediately();
}

