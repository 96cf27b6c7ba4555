#include "app/LifeCycle.h"

#include "app/LobbyDialogBuilders.h"
#include "app/ScreenBuilders.h"
#include "app/UpdaterManager.h"
#include "app/VespraManager.h"
#include "engine/Director.h"
#include "manager/ControllerLinks.h"
#include "manager/HallAutoShowManager.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "manager/PrivateRoomManager.h"
#include "manager/StakeSelectManager.h"
#include "model/FlagModel.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/ModelLinks.h"
#include "net/RequestController.h"
#include "resources/RUtils.h"
#include "resources/SoundFile.h"
#include "socket/DeskRequestSender.h"
#include "socket/GameConnectionRelay.h"
#include "socket/RequestResponseManager.h"
#include "stats/Stats.h"
#include "stats/StatsSettings.h"
#include "utils/AudioManager.h"
#include "utils/CurrentTimeMillis.h"
#include "utils/LocalDataManager.h"
#include "utils/OSUtil.h"

namespace {

LifeCycle::Clock& lifeClock()
{
    static LifeCycle::Clock instance;
    return instance;
}

void resumeEngine()
{
    engine::Director* director = engine::Director::getInstance();
    director->resume();
    director->startAnimation();
}

} // namespace

void LifeCycle::setClock(Clock clock)
{
    lifeClock() = std::move(clock);
}

int64_t LifeCycle::now()
{
    return lifeClock() ? lifeClock()() : CurrentTimeMillis::get();
}

bool LifeCycle::isLongPause(int64_t pauseTime, int64_t resumeTime)
{
    // A clock set back during the pause gives a negative span: a short pause.
    return pauseTime != 0 && resumeTime - pauseTime > LONG_PAUSE_MS;
}

void LifeCycle::onCreate()
{
    ScreenBuilders::install();
    ModelLinks::install();
    // What the models and controllers reach before any screen is up: the game server's sender and
    // connection, the lobby's pop-up queue, which may fill while the login screen shows, and the
    // private-room controller, whose failed joins reset the connection and queue the lobby's notices
    // with no dialog up.
    DeskRequestSender::install();
    GameConnectionRelay::install();
    // How the lobby's managers make and reach its dialogs, before any lobby is built.
    LobbyDialogBuilders::install();
    // How the smaller managers reach the controllers above them.
    ControllerLinks::install();
    HallAutoShowManager::getInstance();
    PrivateRoomManager::getInstance();
    OSUtil::mkDir();
    if (LocalDataManager::getInstance()->readDeviceID().empty()) {
        OSUtil::readSDCard();
    }
    RUtils::getInstance()->init();
    SoundFile::getInstance()->init();
    AudioManager::getInstance()->preloadAllSound();
    LoginManager::getInstance()->initManager();
    HallManager::getInstance()->initManager();
    RequestController::getInstance()->setVersion(OSUtil::getAppVersion());
    LocalDataManager::getInstance()->commonDataInit();
    StakeSelectManager::getInstance()->setDeskType(LocalDataManager::getInstance()->readDefaultDeskType());
    StakeSelectManager::getInstance()->setDeskSeat(LocalDataManager::getInstance()->readDefaultDeskSeat());
    UpdaterManager::getInstance()->start();
    VespraManager::getInstance()->startLogoAct();
    Stats::getInstance()->init(StatsSettings::getCollectorUrl(), StatsSettings::getSigningKey(), true);
    Stats::getInstance()->launch();
}

void LifeCycle::onPause()
{
    GameModel::getInstance()->setLastGamePauseTime(now());
    AudioManager::getInstance()->onPause();
    FlagModel::getInstance()->onPause();
    GameDeskModel::getInstance()->setDeskID(-1);
    RequestResponseManager::getInstance()->onPause();
    engine::Director* director = engine::Director::getInstance();
    director->pause();
    director->stopAnimation();
    Stats::getInstance()->onPause();
}

void LifeCycle::onResume()
{
    if (isLongPause(GameModel::getInstance()->getLastGamePauseTime(), now())) {
        resumeEngine();
        VespraManager::getInstance()->quitToLogin(true);
        RequestResponseManager::getInstance()->onResume();
    } else {
        AudioManager::getInstance()->onResume();
        FlagModel::getInstance()->onResume();
        RequestResponseManager::getInstance()->onResume();
        resumeEngine();
    }
    Stats::getInstance()->onResume();
}
