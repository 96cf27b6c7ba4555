#include "gamedialog/GameBackDialog.h"

GameBackDialog* GameBackDialog::create()
{
    auto* dialog = new GameBackDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GameBackDialog::show()
{
    showImmediately();
}

void GameBackDialog::hide()
{
    hideImmediately();
}

