/*
 * Turns a tapped stake or a quick play into a request for a game server, and passes a failed join
 * back to the stake dialog. A tap goes through the configuration lookup and the chip check before
 * the model is asked; quick play skips both. Dialog calls need two things, a registered dialog and
 * registered DialogCalls, and are dropped when either is absent.
 */
#include "manager/StakeSelectManager.h"

#include "common/NotificationDialog.h"
#include "engine/Log.h"
#include "manager/LobbyControl.h"
#include "model/ConfigModel.h"
#include "model/GameModel.h"

StakeSelectManager* StakeSelectManager::getInstance()
{
    static StakeSelectManager instance;
    return &instance;
}

StakeSelectManager::StakeSelectManager()
{
    // Runs on the first getInstance(), so StakeSelectEvents reaches this object only after
    // somebody has asked for it.
    StakeSelectEvents::set(this);
}

StakeSelectManager::~StakeSelectManager()
{
    quit();
}

const StakeSelectManager::DialogCalls* StakeSelectManager::calls() const
{
    if (calls_ == nullptr) {
        engine::Log::print("StakeSelectManager: no stake dialog calls registered, the call does nothing");
    }
    return calls_;
}

void StakeSelectManager::showDialog()
{
    if (stakeSelectDialog_ == nullptr) {
        return;
    }
    if (const DialogCalls* call = calls()) {
        call->show(*stakeSelectDialog_);
    }
}

void StakeSelectManager::selectStake(int stake)
{
    const DeskConfig* desk = ConfigModel::getInstance()->getDeskConfig(deskType_, stake, deskSeat_);
    if (desk == nullptr) {
        return;
    }
    const int deskConfigId = desk->getDeskId();
    if (!GameModel::getInstance()->enableSelect(deskConfigId)) {
        LobbyControl::get()->addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
        return;
    }
    // Without a dialog only its update is skipped; the join below still goes ahead.
    if (stakeSelectDialog_ != nullptr) {
        if (const DialogCalls* call = calls()) {
            call->selectStake(*stakeSelectDialog_, stake);
        }
    }
    GameModel::getInstance()->choseGameServer(deskConfigId, deskType_);
}

void StakeSelectManager::enterGame(int deskConfigId, int deskType)
{
    LobbyControl::get()->showPlayNowLoading(true);
    GameModel::getInstance()->choseGameServer(deskConfigId, deskType);
}

void StakeSelectManager::joinDeskFailed()
{
    if (stakeSelectDialog_ == nullptr) {
        return;
    }
    const DialogCalls* call = calls();
    // A hidden dialog is left as it is, for instance when the failed join came from quick play.
    if (call != nullptr && call->isVisible(*stakeSelectDialog_)) {
        call->joinDeskFailed(*stakeSelectDialog_);
    }
}
