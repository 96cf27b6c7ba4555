#include "gamedialog/GameBackDialog.h"

#include "engine/NotificationCenter.h"
#include "manager/GameButtonManager.h"
#include "manager/MainGameManager.h"
#include "model/GameDeskModel.h"
#include "resources/Messages.h"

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

// Opening the menu ends a running auto-ready even when the user then closes it without acting.
void GameBackDialog::show()
{
    GameButtonManager::getInstance()->cancelAutoReady();
    showImmediately();
}

void GameBackDialog::hide()
{
    hideImmediately();
}

void GameBackDialog::lobbyCallback(engine::Ref*)
{
    hide();
    if (GameDeskModel::getInstance()->enableLeave()) {
        GameButtonManager::getInstance()->cancelAutoReady();
        MainGameManager::getInstance()->clientExitMainGame();
    } else {
        engine::NotificationCenter::getInstance()->postNotification(Messages::CONFITRM_FORCE_QUIT_DESK);
    }
}
