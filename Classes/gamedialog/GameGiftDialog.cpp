#include "gamedialog/GameGiftDialog.h"

GameGiftDialog* GameGiftDialog::create()
{
    auto* dialog = new GameGiftDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GameGiftDialog::show()
{
    showImmediately();
}

void GameGiftDialog::hide()
{
    hideImmediately();
}

