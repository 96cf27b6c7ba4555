#include "gamedialog/PlayerDialog.h"

PlayerDialog* PlayerDialog::create()
{
    auto* dialog = new PlayerDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PlayerDialog::show()
{
    showImmediately();
}

void PlayerDialog::hide()
{
    hideImmediately();
}

void PlayerDialog::setInfo(const Player* player)
{
    // A player who has left leaves nothing to show.
    if (player == nullptr) {
        hide();
        return;
    }
    playerId_ = player->getPlayerID();
}
