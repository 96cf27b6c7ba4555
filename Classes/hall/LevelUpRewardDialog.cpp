#include "hall/LevelUpRewardDialog.h"

LevelUpRewardDialog* LevelUpRewardDialog::create()
{
    auto* dialog = new LevelUpRewardDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void LevelUpRewardDialog::show()
{
    showImmediately();
}

void LevelUpRewardDialog::hide()
{
    hideImmediately();
}
