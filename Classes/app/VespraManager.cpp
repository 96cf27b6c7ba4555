/*
 * Moves the program between the logo, login, lobby and table screens. Each move records the id of
 * the new screen and then goes through LayerSwitchManager, either as a queued slide by way of
 * switchTo or as an immediate replaceScene. curLayer_ names the latest target and serves as the
 * outgoing layer of the next slide, so every path that changes the screen has to update it.
 */
#include "app/VespraManager.h"

#include "app/LayerSwitchManager.h"
#include "common/NotificationDialog.h"
#include "engine/Log.h"
#include "gamescene/MainGameLayer.h"
#include "hall/HallLayer.h"
#include "login/LoginLayer.h"
#include "login/LogoLayer.h"
#include "manager/HallManager.h"
#include "manager/LoginManager.h"
#include "manager/MainGameManager.h"
#include "model/FlagModel.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "net/RequestController.h"
#include "socket/RequestResponseManager.h"

VespraManager* VespraManager::getInstance()
{
    static VespraManager instance;
    return &instance;
}

// Runs on the first getInstance() call; until then the message box has no quit-to-login action
// from here.
VespraManager::VespraManager()
{
    NotificationDialog::setQuitToLogin([] { VespraManager::getInstance()->quitToLogin(false); });
}

void VespraManager::startLogoAct()
{
    setCurLayerId(LAYER_ID_LOGO);
    LogoLayer* logo = LogoLayer::create();
    if (logo == nullptr) {
        return;
    }
    logo->setLogoFinished([] { VespraManager::getInstance()->enterLogin(); });
    // There is no earlier screen to slide away from, so the logo replaces the scene directly.
    LayerSwitchManager::getInstance()->replaceScene(logo);
    curLayer_ = logo;
}

void VespraManager::enterLogin()
{
    setCurLayerId(LAYER_ID_LOGIN);
    switchTo(LoginManager::getInstance()->createLoginLayer(), SWITCH_TYPE_FROM_RIGHT);
}

void VespraManager::enterHall(int switchType)
{
    setCurLayerId(LAYER_ID_HALL);
    switchTo(HallManager::getInstance()->getHallLayer(), switchType);
}

void VespraManager::startGame()
{
    // Checked before the id is set, so that a failed start leaves the current screen and its id
    // unchanged.
    MainGameLayer* game = MainGameManager::getInstance()->getGameLayer();
    if (game == nullptr) {
        engine::Log::print("startGame: the table screen could not be made");
        return;
    }
    setCurLayerId(LAYER_ID_GAME);
    game->showSnapShotResult();
    switchTo(game, SWITCH_TYPE_FROM_RIGHT);
}

void VespraManager::quitToLogin(bool force)
{
    clearAllGameData();
    // A slide needs two different screens, so a user already at login gets a replacement instead.
    // Force does the same from any screen, as after a long pause, and also drops a slide that is
    // still running.
    if (getCurLayerId() == LAYER_ID_LOGIN || force) {
        LoginLayer* login = LoginManager::getInstance()->createLoginLayer();
        if (login != nullptr) {
            LayerSwitchManager::getInstance()->replaceScene(login);
            curLayer_ = login;
        }
    } else {
        switchTo(LoginManager::getInstance()->getLoginLayer(), SWITCH_TYPE_FROM_LEFT);
    }
    // Set last, because the test above needs the id of the screen being left.
    setCurLayerId(LAYER_ID_LOGIN);
}

// The models are cleared last, after the managers have quit, so that nothing written while
// quitting is left in them.
void VespraManager::clearAllGameData()
{
    FlagModel::getInstance()->onPause();
    RequestController::getInstance()->reset();
    RequestResponseManager::getInstance()->reset();
    HallManager::getInstance()->quit();
    MainGameManager::getInstance()->quit();
    // Leaving for the lobby clears the desk when the table is left; returning to login must too.
    GameDeskModel::getInstance()->clearAllDeskData();
    GameModel::getInstance()->clearAllGameData();
}

void VespraManager::layerSwitchCallback() {}

void VespraManager::switchTo(MainLayer* layer, int switchType)
{
    if (layer == nullptr) {
        return;
    }
    // On the first switch curLayer_ may still be null, which LayerSwitchManager treats as a
    // replacement.
    LayerSwitchManager::getInstance()->slideToLayer(curLayer_, layer, switchType, [this] { layerSwitchCallback(); });
    // Updated when the switch is queued, not when it ends: if the lobby and then the table are
    // requested in quick succession, the second slide correctly starts from the lobby.
    curLayer_ = layer;
}
