#pragma once

#include <deque>
#include <memory>

#include "app/LayerSwitchData.h"
#include "manager/ScreenSwitch.h"

// Runs queued screen changes one at a time: a replacement of the running scene, or a 0.5 s slide of
// the new screen in beside the old one, after which the new screen gets a scene of its own.
// Main thread only.
class LayerSwitchManager {
public:
    static LayerSwitchManager* getInstance();

    void slideToLayer(MainLayer* from, MainLayer* to, int switchType, LayerSwitchData::Callback callback);
    void forceSwitchToLayer(MainLayer* to, LayerSwitchData::Callback callback);
    // Called by the frame pump.
    void update(float dt);
    bool onAnimation() const { return animating_; }

    // Makes the layer the running scene at once. A slide still running is dropped: its scene is on
    // its way out and would never reach the end of its move.
    void replaceScene(MainLayer* layer);

    LayerSwitchManager(const LayerSwitchManager&) = delete;
    LayerSwitchManager& operator=(const LayerSwitchManager&) = delete;

private:
    LayerSwitchManager() = default;

    void checkCurretTasks();
    void createAnimation();
    void layerChangeFinished(unsigned slide);
    void showInNewScene(MainLayer* layer);
    bool sceneChangePending() const;
    void dropRunningSlide();

    std::deque<std::unique_ptr<LayerSwitchData>> tasks_;
    bool animating_ = false;
    // Counts slides, so that the end of a dropped slide is told apart from the running one's.
    unsigned slide_ = 0;
    // The frame count when a scene was last handed to the director: the director swaps scenes at
    // the end of a frame, and no slide may start in the scene that is about to leave.
    bool sceneRequested_ = false;
    unsigned long long requestFrame_ = 0;
};
