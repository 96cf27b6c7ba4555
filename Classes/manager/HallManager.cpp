#include "manager/HallManager.h"

#include "app/VespraManager.h"
#include "common/NotificationDialog.h"
#include "facebook/FacebookUtil.h"
#include "hall/HallLayer.h"
#include "manager/HallAutoShowManager.h"
#include "manager/PrivateRoomManager.h"
#include "model/GameModel.h"
#include "socket/RequestResponseManager.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"
#include "utils/StopAllActUtil.h"

HallManager* HallManager::getInstance()
{
    static HallManager instance;
    return &instance;
}

// The lobby layer is not part of this build yet, and without it there is nothing to redraw.
void HallManager::changeUserName() {}

void HallManager::changeUserIcon() {}

void HallManager::changeUserCoinNum() {}

void HallManager::refreshUserInfo() {}

void HallManager::showRateNotification() {}

void HallManager::checkLevelUpReward() {}
// The lobby screen has no badges yet.
void HallManager::checkShining() {}

// The lobby screen has no offer light or promotion button yet.
void HallManager::refresh30MinOfferShining() {}

void HallManager::setPromotionBtn() {}

void HallManager::addNotification(int type)
{
    notifications_.push_back(type);
}

int HallManager::getFrontNotification() const
{
    return notifications_.empty() ? -1 : notifications_.front();
}

void HallManager::frontNotificationProceed()
{
    if (!notifications_.empty()) {
        notifications_.pop_front();
    }
}

// Without a lobby layer there is no lobby message box to be visible.
bool HallManager::notificationIsVisible() const {
    return hallLayer_ != nullptr && hallLayer_->notificationIsVisible();
}

void HallManager::initManager()
{
    FacebookUtil::getInstance()->registerOnSessionClosedListener([this] { facebookLogoutSucceed(); });
}

void HallManager::facebookLogoutSucceed()
{
    LocalDataManager::getInstance()->saveLoginType(0);
    OSUtil::saveSDCard();
    VespraManager::getInstance()->quitToLogin(false);
}

void HallManager::rate()
{
    OSUtil::rate();
    LocalDataManager::getInstance()->saveHaveRated();
}

// The bridge's session-closed callback is what returns the app to the login screen.
void HallManager::logout()
{
    FacebookUtil::getInstance()->logout();
}

// Making, driving and forgetting the lobby screen.
HallLayer* HallManager::getHallLayer()
{
    if (hallLayer_ == nullptr) {
        hallLayer_ = HallLayer::create();
        if (hallLayer_ != nullptr) {
            hallLayer_->retain();
        }
    }
    return hallLayer_;
}

void HallManager::quit()
{
    HallAutoShowManager::getInstance()->leaveHall();
    if (hallLayer_ == nullptr) {
        return;
    }
    StopAllActUtil::stopAllAct(hallLayer_);
    hallLayer_->release();
    hallLayer_ = nullptr;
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

void HallManager::joinDeskFailed(int reason)
{
    if (hallLayer_ == nullptr) {
        return;
    }
    RequestResponseManager::getInstance()->reset();
    hallLayer_->joinDeskFailed();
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
    enterDeskFailed();
    addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
}
