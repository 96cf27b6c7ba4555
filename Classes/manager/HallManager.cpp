/*
 * Holds the lobby screen and stands between it and the rest of the game. getHallLayer() builds the
 * screen on demand and retains it; quit() releases it and empties the pop-up queue and the dialog
 * list. In between, model events arriving through LobbyEvents are forwarded to the screen, and
 * without a screen they are mostly ignored. Notices wait in the notifications_ queue, which is
 * read with getFrontNotification() and advanced with frontNotificationProceed(). What the screens'
 * side must supply comes through hooks set beforehand.
 */
#include "manager/HallManager.h"

#include <cstdint>

#include "common/BaseDialog.h"
#include "common/NotificationDialog.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "facebook/FacebookUtil.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallDialogManager.h"
#include "manager/LobbyScreen.h"
#include "manager/PrivateRoomManager.h"
#include "manager/ScreenSwitch.h"
#include "manager/StakeSelectManager.h"
#include "model/GameConnection.h"
#include "model/GameModel.h"
#include "model/LevelUpData.h"
#include "model/PosterData.h"
#include "net/RequestController.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"
#include "utils/StopAllActUtil.h"

namespace {

constexpr int kLoginTypeNone = 0;

struct Hooks {
    HallManager::ScreenBuilder screenBuilder;
    HallManager::QuitHook onQuit;
    HallManager::LevelUpFiller levelUpFiller;
    HallManager::PosterFiller posterFiller;
};

// Kept apart from the manager, so the static setters can run without creating it and triggering
// its registrations. The hooks outlast quit() and serve the next lobby too.
Hooks& hooks()
{
    static Hooks instance;
    return instance;
}

} // namespace

HallManager* HallManager::getInstance()
{
    static HallManager instance;
    return &instance;
}

void HallManager::setScreenBuilder(ScreenBuilder builder)
{
    hooks().screenBuilder = std::move(builder);
}

void HallManager::setOnQuit(QuitHook hook)
{
    hooks().onQuit = std::move(hook);
}

void HallManager::setLevelUpFiller(LevelUpFiller filler)
{
    hooks().levelUpFiller = std::move(filler);
}

void HallManager::setPosterFiller(PosterFiller filler)
{
    hooks().posterFiller = std::move(filler);
}

HallManager::HallManager()
{
    // A dialog's back key waits while the lobby's message box is up.
    BaseDialog::setBackKeyBlocker([this] { return notificationIsVisible(); });
    LobbyEvents::set(this);
}

// Without this listener a logout ends through the timeout in logout() alone. The listener also
// runs for a session closed without a call to logout().
void HallManager::initManager()
{
    FacebookUtil::getInstance()->registerOnSessionClosedListener([this] { facebookLogoutSucceed(); });
}

// A failed build leaves hallLayer_ null, so the next call tries again.
HallLayer* HallManager::getHallLayer()
{
    if (hallLayer_ == nullptr) {
        if (!hooks().screenBuilder) {
            engine::Log::print("HallManager: no lobby screen builder is set; no lobby screen");
            return nullptr;
        }
        hallLayer_ = hooks().screenBuilder();
        if (hallLayer_ != nullptr) {
            // This reference keeps the layer alive whether or not it is in a scene; quit() gives
            // it back.
            hallLayer_->retain();
        }
    }
    return hallLayer_ != nullptr ? hallLayer_->asHallLayer() : nullptr;
}

void HallManager::quit()
{
    needTipEditUserInfo_ = false;
    if (hallLayer_ != nullptr) {
        // Actions are stopped while the layer is still held. The pointer is nulled right after
        // release(), so the calls below and later events see no lobby.
        StopAllActUtil::stopAllAct(hallLayer_);
        hallLayer_->release();
        hallLayer_ = nullptr;
    }
    HallAutoShowManager::getInstance()->leaveHall();
    HallDialogManager::getInstance()->quit();
    if (hooks().onQuit) {
        hooks().onQuit();
    } else {
        engine::Log::print("HallManager: no lobby-quit hook is set; the lessons keep their state");
    }
}

void HallManager::refreshUserInfo()
{
    // This and the forwarders below test hallLayer_ and do not call getHallLayer(), so an event
    // cannot build a lobby while the player is elsewhere.
    if (hallLayer_ != nullptr) {
        hallLayer_->refreshUserInfo();
    }
}

void HallManager::changeUserCoinNum()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->changeUserCoinNum();
    }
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

void HallManager::checkShining()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->checkShining();
    }
}

void HallManager::refresh30MinOfferShining()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->refresh30MinOfferShining();
    }
}

void HallManager::setPromotionBtn()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->setPromotionBtn();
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

bool HallManager::notificationIsVisible() const
{
    // False without a lobby, so the back-key blocker set in the constructor does not hold back
    // dialogs at the table.
    return hallLayer_ != nullptr && hallLayer_->notificationIsVisible();
}

void HallManager::guideFantasyland()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->guideFantasyland();
    }
}

void HallManager::leaveGuideFantasyland()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->leaveGuideFantasyland();
    }
}

// Notices are accepted without a lobby too, and quit() leaves them queued, so they can wait for
// the next lobby screen.
void HallManager::addNotification(int type)
{
    notifications_.push_back(type);
}

int HallManager::getFrontNotification() const
{
    // Peeks without removing; -1 means the queue is empty. The same notice comes back until
    // frontNotificationProceed() drops it.
    return notifications_.empty() ? -1 : notifications_.front();
}

void HallManager::frontNotificationProceed()
{
    if (!notifications_.empty()) {
        notifications_.pop_front();
    }
}

void HallManager::suggestUpdate()
{
    addNotification(NOTICE_SUGGEST_UPDATE);
}

// Resets the connection, then lets the screen and the stake dialog's manager react. Reasons other
// than the two tested here add no notice.
void HallManager::joinDeskFailed(int reason)
{
    if (hallLayer_ == nullptr) {
        return;
    }
    GameConnection::get()->reset();
    hallLayer_->joinDeskFailed();
    StakeSelectManager::getInstance()->joinDeskFailed();
    if (reason == JOIN_FAILED_IN_DESK) {
        addNotification(NOTICE_BACK_TO_DESK);
    } else if (reason == JOIN_FAILED_MONEY) {
        addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
    }
}

// Sends the failure to whichever flow was entering a desk, chosen by the current game mode; other
// modes need no clean-up here.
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
    // In quick play enterDeskFailed() passes JOIN_FAILED_OTHER, which queues nothing, so the coin
    // notice is added once, here.
    addNotification(NOTICE_COIN_NOT_ENOUGH_ENTER_DESK);
}

// The flag stays set: the avatar dialog clears it.
void HallManager::checkNeedTipEditUserInfo()
{
    if (needTipEditUserInfo_ && hallLayer_ != nullptr) {
        HallDialogManager::getInstance()->showDialog(HALL_DIALOG_USER_INFO);
    }
}

// The level-up is read from the front of the model's queue and not removed here.
void HallManager::checkLevelUpReward()
{
    if (hallLayer_ == nullptr) {
        return;
    }
    const LevelUpData* levelUp = GameModel::getInstance()->getFrontLevelUp();
    if (levelUp == nullptr) {
        return;
    }
    HallDialogManager* dialogs = HallDialogManager::getInstance();
    if (hooks().levelUpFiller) {
        // The dialog is null when it could not be built, so the filler has to accept null. It runs
        // before showDialog(), so the dialog opens with its new data.
        hooks().levelUpFiller(dialogs->getDialog(HALL_DIALOG_LEVEL_UP_REWARD), levelUp);
    } else {
        engine::Log::print("HallManager: no level-up filler is set; the reward dialog keeps its data");
    }
    dialogs->showDialog(HALL_DIALOG_LEVEL_UP_REWARD);
}

void HallManager::showRateNotification()
{
    LocalDataManager* settings = LocalDataManager::getInstance();
    if (settings->readHaveRated()) {
        return;
    }
    const int64_t last = settings->readRateShowTime();
    const int64_t now = RequestController::getInstance()->getServerTime();
    // Asks again once strictly more than RATE_INTERVAL has passed: with an interval of 500 and a
    // last time of 1000, 1500 is too early and 1501 asks. The time is saved just when the notice
    // is shown, so a call without a lobby does not use up the turn.
    if (now - last - RATE_INTERVAL > 0 && hallLayer_ != nullptr) {
        hallLayer_->showNotification(NOTICE_RATE_NOW);
        settings->saveRateShowTime(now);
    }
}

void HallManager::rate()
{
    OSUtil::rate();
    LocalDataManager::getInstance()->saveHaveRated();
}

// One poster per process run, shown through the pop-up queue once its picture is there.
void HallManager::checkPoster()
{
    if (hasShowPoster_) {
        return;
    }
    GameModel* game = GameModel::getInstance();
    const PosterData* poster = game->getFrontPoster();
    // hasShowPoster_ is still false here, so a later call tries again when a poster has arrived.
    if (poster == nullptr) {
        return;
    }
    const int type = poster->getType();
    if (hooks().posterFiller) {
        hooks().posterFiller(HallDialogManager::getInstance()->getDialog(HALL_DIALOG_POST), *poster);
    } else {
        engine::Log::print("HallManager: no poster filler is set; the poster dialog keeps its data");
    }
    // Saved per poster type, and before the poster is removed from the model; poster must not be
    // used after deleteFrontPoster().
    LocalDataManager::getInstance()->savePosterShowTime(CurrentTimeMillis::get(), type);
    game->deleteFrontPoster();
    hasShowPoster_ = true;
}

void HallManager::showLogoutNotification()
{
    if (hallLayer_ != nullptr) {
        hallLayer_->showNotification(NOTICE_LOGOUT_CONFIRM);
    }
}

// The overlay ignores the back key, so the bridge gets a bounded time to report the closed
// session; without that report the logout finishes here.
void HallManager::logout()
{
    showPlayNowLoading(true);
    if (hallLayer_ != nullptr) {
        // The wait starts before the logout request, so it is already in place if the answer comes
        // from inside logout(). It runs on the lobby layer, so without a lobby there is no
        // timeout.
        hallLayer_->runAction(engine::Sequence::create(
            engine::DelayTime::create(LOGOUT_WAIT_SECONDS), engine::CallFunc::create([this] {
                engine::Log::print("Facebook logout got no answer: logging out locally");
                facebookLogoutSucceed();
            })));
    }
    FacebookUtil::getInstance()->logout();
}

// The common end of both logout routes, the session listener and the timeout. The login type is
// cleared before the switch, so the login screen finds no stored login.
void HallManager::facebookLogoutSucceed()
{
    LocalDataManager::getInstance()->saveLoginType(kLoginTypeNone);
    OSUtil::saveSDCard();
    ScreenSwitch::quitToLogin(false);
}
