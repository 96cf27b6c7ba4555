#pragma once

#include <atomic>

class MainLayer;

constexpr int LAYER_ID_LOGO = 0;
constexpr int LAYER_ID_LOGIN = 1;
constexpr int LAYER_ID_HALL = 2;
constexpr int LAYER_ID_GAME = 3;

// Knows the current screen and makes every change of screen; a return to login clears the session.
// Main thread only, except the screen id, which the change-flag polling thread reads.
class VespraManager {
public:
    static VespraManager* getInstance();

    virtual int getCurLayerId() const { return curLayerId_.load(); }
    virtual void setCurLayerId(int id) { curLayerId_.store(id); }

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

    std::atomic<int> curLayerId_{LAYER_ID_LOGO};
    MainLayer* curLayer_ = nullptr;
};
