#pragma once

#include "model/CurrentScreen.h"

class MainLayer;

// Knows the current screen and makes every change of screen; a return to login clears the session.
// Main thread only; the screen id is kept in CurrentScreen, which the change-flag polling thread reads.
class VespraManager {
public:
    static VespraManager* getInstance();

    virtual int getCurLayerId() const { return CurrentScreen::get(); }
    virtual void setCurLayerId(int id) { CurrentScreen::set(id); }

    void startLogoAct();
    void enterLogin();
    void enterHall(int switchType);
    void startGame();
    void quitToLogin(bool force);
    void clearAllGameData();
    void layerSwitchCallback();

    // Not retained: the running scene keeps it alive.
    MainLayer* getCurLayer() const { return curLayer_; }

    VespraManager(const VespraManager&) = delete;
    VespraManager& operator=(const VespraManager&) = delete;

protected:
    VespraManager();
    virtual ~VespraManager() = default;

private:
    void switchTo(MainLayer* layer, int switchType);

    MainLayer* curLayer_ = nullptr;
};
