// The part of the lobby controller that makes, drives and forgets the lobby screen: it stands on the
// screens and the game-server connection, so it is built with them.
#include "manager/HallManager.h"

#include "common/NotificationDialog.h"
#include "hall/HallLayer.h"
#include "hall/UserInfoDialog.h"
#include "manager/HallDialogManager.h"
#include "manager/PrivateRoomManager.h"
#include "model/GameModel.h"
#include "socket/RequestResponseManager.h"
#include "utils/StopAllActUtil.h"

// The layer is made on the first call and held with one retain(), which quit() balances. A failed
// create leaves the pointer null, so the next call tries again.
HallLayer* HallManager::getHallLayer()
{
    if (hallLayer_ == nullptr) {
        hallLayer_ = HallLayer::create();
        if (hallLayer_ != nullptr) {
            hallLayer_->retain();
            HallLayer* layer = hallLayer_;
            // The lambda holds the bare layer pointer, which stays valid only while the layer is
            // retained. That is why quit() drops the lambda before it releases the layer.
            lobbyNotificationVisible_ = [layer] { return layer->notificationIsVisible(); };
        }
    }
    return hallLayer_;
}

void HallManager::quit()
{
    // Cleared ahead of the null check, so the name prompt is forgotten even when no lobby layer
    // was ever made.
    needTipEditUserInfo_ = false;
    if (hallLayer_ == nullptr) {
        return;
    }
    // Must go before the release below, or a later visibility check could call into a destroyed
    // layer.
    lobbyNotificationVisible_ = nullptr;
    StopAllActUtil::stopAllAct(hallLayer_);
    hallLayer_->release();
    hallLayer_ = nullptr;
    HallDialogManager::getInstance()->quit();
}

void HallManager::changeUserName()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->changeUserName();
    }
}

void HallManager::changeUserIcon()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->changeUserIcon();
    }
}

void HallManager::checkNeedTipEditUserInfo()
{
    // The flag stays set after the dialog is shown, so each further call shows it again until
    // quit() or the setter clears it.
    if (needTipEditUserInfo_ && hallLayer_ != nullptr) {
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_USER_INFO);
    }
}

void HallManager::setPromotionBtn()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->setPromotionBtn();
    }
}

void HallManager::showLogoutNotification()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->showNotification(NOTICE_LOGOUT_CONFIRM);
    }
}

void HallManager::showPlayNowLoading(bool show)
{
    if (hallLayer_ != nullptr) {
        hallLayer_->showPlayNowLoading(show);
    }
}

bool HallManager::isPlayNowLoadingVisible() const
{
    return hallLayer_ != nullptr && hallLayer_->isPlayNowLoadingVisible();
}

// Without a lobby screen nothing happens here: no connection reset and no queued notice.
void HallManager::joinDeskFailed(int reason)
{
    if (hallLayer_ == nullptr) {
        return;
    }
    RequestResponseManager::getInstance()->reset();
    hallLayer_->joinDeskFailed();
    // Only these two reasons queue a notice. JOIN_FAILED_OTHER, which enterDeskFailed() passes for
    // quick play, undoes the join silently.
    if (reason == JOIN_FAILED_IN_DESK) {
        addNotification(NOTICE_BACK_TO_DESK);
    } else if (reason == JOIN_FAILED_MONEY) {
        addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
    }
}

void HallManager::enterDeskFailed()
{
    if (hallLayer_ == nullptr) {
        return;
    }
    // The game mode tells which join is pending, so a private room attempt is undone by its own
    // manager. Any other mode has nothing to undo here.
    switch (GameModel::getInstance()->getCurGameModel()) {
    case GAME_MODE_QUICK_PLAY:
        joinDeskFailed(JOIN_FAILED_OTHER);
        break;
    case GAME_MODE_CREATE_PRIVATE:
        PrivateRoomManager::getInstance()->createDeskFailed(PrivateRoomManager::CREATE_FAILED_OTHER);
        break;
    case GAME_MODE_JOIN_PRIVATE:
        PrivateRoomManager::getInstance()->joinPrivateDeskFailed(PrivateRoomManager::JOIN_FAILED_OTHER);
        break;
    default:
        break;
    }
}

void HallManager::moneyNotEnouthEnterGame()
{
    if (hallLayer_ == nullptr) {
        return;
    }
    // The undo runs with an OTHER reason, so for quick play it queues no notice of its own and the
    // chips notice below is added just once.
    enterDeskFailed();
    addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
}
